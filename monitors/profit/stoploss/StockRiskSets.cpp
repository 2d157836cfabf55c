#include "monitors/profit/stoploss/StockRiskSets.h"

#include "platform/system/Numbers.h"
#include "services/server/Sql.h"

namespace {

constexpr int SetStockRisk = 6861;

enum TAction { AddTier = 1, DeleteSet = 3 };

void SaveThreshold(const TStockRiskSet& set, TAction action, const TRiskTier& tier) {
    Request request(SetStockRisk);
    request.Operator()
        .Add("c_type", static_cast<char>(set.Type))
        .Add("l_branch_id", set.BranchId)
        .Add("l_project_id", set.ProjectId)
        .Add("l_workgroup_id", set.WorkgroupId)
        .Add("vc_stock_type", set.StockTypes)
        .Add("c_exchange_type", set.ExchangeType)
        .Add("vc_stock_code", set.StockCode)
        .Add("c_check_type", '0');
    for (std::size_t i = LossFields.size(); i-- > 0;)
        request.Add(LossFields[i], tier.LossPercents[i], 3);
    for (std::size_t i = 0; i < ProfitFields.size(); ++i)
        request.Add(ProfitFields[i], tier.ProfitPercents[i], 3);
    request.Add("en_balance", tier.Bound, 2)
        .Add("c_flag", tier.Kind ? static_cast<char>(*tier.Kind) : '\0')
        .Add("l_level", tier.Level)
        .Add("l_action_in", int{action})
        .Add("en_base_price", tier.BasePrice, 2)
        .Add("en_max_close_price", tier.MaxClosePrice, 2)
        .Add("l_base_date", tier.BaseDate)
        .Call();
}

} // namespace

TReply TStockRiskSet::Read(TTierKind kind) const {
    std::string columns = "en_balance";
    for (std::size_t i = 0; i < LossFields.size(); ++i)
        columns += Concat(", ", LossFields[i], ", ", ProfitFields[i]);
    // charindex finds an empty text nowhere, and a set may be saved without a stock type.
    const std::string types = StrToSQLStr(StockTypes);
    // clang-format off
    return ReadSql(Concat(
        "select ", columns, " from kvdatrun2..stockriskset",
        " where c_type = '", static_cast<char>(Type), "'",
        " and l_branch_id = ", IntToStr(BranchId),
        " and l_project_id = ", IntToStr(ProjectId),
        " and l_workgroup_id = ", IntToStr(WorkgroupId),
        " and (vc_stock_type = ", types, " or charindex(vc_stock_type, ", types, ") > 0)",
        " and c_exchange_type = ", StrToSQLStr(ExchangeType),
        " and vc_stock_code = ", StrToSQLStr(StockCode),
        " and charindex(c_flag, '", static_cast<char>(kind), "') > 0"));
    // clang-format on
}

void TStockRiskSet::Delete() const {
    SaveThreshold(*this, DeleteSet, {});
}

void TStockRiskSet::Replace(const std::vector<TRiskTier>& tiers) const {
    try {
        Delete();
    } catch (const ECallError& failure) {
        // A refusal may only mean that there was nothing to delete; the adds will tell.
        const bool refused = failure.ErrorNo > 0;
        if (!refused || tiers.empty())
            throw;
    }
    for (const TRiskTier& tier : tiers)
        SaveThreshold(*this, AddTier, tier);
}
