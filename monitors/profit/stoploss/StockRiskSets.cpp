/*
 * Reads, deletes and replaces one threshold set in the server's table stockriskset, with the
 * fields of TStockRiskSet as its key. Reads go out as SQL built on Where, while changes go through
 * SaveThreshold, which sends one request for a tier or for a delete. Replace ties them together:
 * it takes a copy with Stored, deletes the set, adds the new tiers and, when that fails, writes
 * the copy back.
 */
#include "monitors/profit/stoploss/StockRiskSets.h"

#include "framework/thresholds/StepwiseWrite.h"
#include "platform/system/Numbers.h"
#include "services/server/Sql.h"

namespace {

constexpr int SetStockRisk = 6861;

// The value goes out as l_action_in and tells the server what to do with the request.
enum TAction { AddTier = 1, DeleteSet = 3 };

// Both actions send the same full list of fields. For DeleteSet the tier is a default one, so its
// level, bound and percentages go out as zeros.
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
        .Add("c_check_type", tier.CheckType);
    for (std::size_t i = LossFields.size(); i-- > 0;)
        request.Add(LossFields[i], tier.LossPercents[i], 3);
    for (std::size_t i = 0; i < ProfitFields.size(); ++i)
        request.Add(ProfitFields[i], tier.ProfitPercents[i], 3);
    // A tier without a kind sends a zero character. Stored turns that back into no kind, so such a
    // row keeps its state when Replace puts it back.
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

/// The rows of the set; `types` tells how its stock types are matched.
std::string TStockRiskSet::Where(std::string_view types) const {
    // clang-format off
    return Concat(
        " where c_type = '", static_cast<char>(Type), "'",
        " and l_branch_id = ", IntToStr(BranchId),
        " and l_project_id = ", IntToStr(ProjectId),
        " and l_workgroup_id = ", IntToStr(WorkgroupId),
        " and ", types,
        " and c_exchange_type = ", StrToSQLStr(ExchangeType),
        " and vc_stock_code = ", StrToSQLStr(StockCode));
    // clang-format on
}

// Matches stock types more widely than Stored does: a row also counts when its own vc_stock_type
// occurs inside the set's text. A set with the types "ab" reads rows stored under "a" as well as
// those under "ab".
TReply TStockRiskSet::Read(TTierKind kind) const {
    std::string columns = "en_balance";
    for (std::size_t i = 0; i < LossFields.size(); ++i)
        columns += Concat(", ", LossFields[i], ", ", ProfitFields[i]);
    // charindex finds an empty text nowhere, and a set may be saved without a stock type.
    const std::string types = StrToSQLStr(StockTypes);
    return ReadSql(Concat(
        "select ", columns, " from kvdatrun2..stockriskset",
        Where(Concat("(vc_stock_type = ", types, " or charindex(vc_stock_type, ", types, ") > 0)")),
        " and charindex(c_flag, '", static_cast<char>(kind), "') > 0"));
}

std::vector<TRiskTier> TStockRiskSet::Stored() const {
    std::string columns = "c_flag, l_level, c_check_type, en_balance";
    for (std::size_t i = 0; i < LossFields.size(); ++i)
        columns += Concat(", ", LossFields[i], ", ", ProfitFields[i]);
    std::vector<TRiskTier> tiers;
    // Exactly the rows that a delete of the set removes.
    for (const TRow& row :
         ReadSql(Concat("select ", columns, ", en_base_price, en_max_close_price, l_base_date",
                        " from kvdatrun2..stockriskset",
                        Where(Concat("vc_stock_type = ", StrToSQLStr(StockTypes)))))) {
        TRiskTier tier{.Level = row.Int("l_level"),
                       .Bound = row.Float("en_balance"),
                       .BasePrice = row.Float("en_base_price"),
                       .MaxClosePrice = row.Float("en_max_close_price"),
                       .BaseDate = row.Int("l_base_date"),
                       .CheckType = row.Char("c_check_type")};
        // A zero flag must stay an empty Kind, because no TTierKind has that value.
        if (const char flag = row.Char("c_flag"))
            tier.Kind = static_cast<TTierKind>(flag);
        for (std::size_t i = 0; i < LossFields.size(); ++i) {
            tier.LossPercents[i] = row.Float(LossFields[i]);
            tier.ProfitPercents[i] = row.Float(ProfitFields[i]);
        }
        tiers.push_back(tier);
    }
    return tiers;
}

void TStockRiskSet::Delete() const {
    SaveThreshold(*this, DeleteSet, {});
}

void TStockRiskSet::Replace(const std::vector<TRiskTier>& tiers) const {
    // Must come before the delete, since putting the set back relies on this copy. If this read
    // fails, nothing has been changed yet.
    const std::vector<TRiskTier> before = Stored();
    WriteOrPutBack(
        [&](TWriteSteps& steps) {
            DeleteWhereStored([&] { steps.Send([&] { Delete(); }); },
                              [&] { return before.empty(); });
            // With no tiers the loop sends nothing, and the set stays deleted.
            for (const TRiskTier& tier : tiers)
                steps.Send([&] { SaveThreshold(*this, AddTier, tier); });
        },
        [&] {
            // Whatever was stored meanwhile goes, and the set before comes back.
            DeleteWhereStored([&] { Delete(); }, [&] { return Stored().empty(); });
            for (const TRiskTier& tier : before)
                SaveThreshold(*this, AddTier, tier);
        });
}
