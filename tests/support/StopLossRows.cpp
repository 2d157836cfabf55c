#include "tests/support/StopLossRows.h"

TScriptedReply StopLossReply(const std::vector<TFieldValues>& holdings) {
    TFieldValues plain{
        {"l_branch_id", "1"},         {"vc_branch_name", "部"},
        {"l_project_id", "11"},       {"vc_project_name", "项"},
        {"l_workgroup_id", "101"},    {"vc_workgroup_name", "帐"},
        {"l_assetgroup_id", "51"},    {"vc_assetgroup_name", "组"},
        {"c_exchange_type", "1"},     {"c_bs", "1"},
        {"vc_stock_type", "1"},       {"vc_stocktype_caption", "股票"},
        {"vc_stock_code", "609101"},  {"vc_stock_name", "澜川电力"},
        {"l_current_amount", "1000"}, {"en_last_price", "10"},
    };
    for (const std::string& field :
         Split("en_estimate_price,en_cost_price,en_loss_percent,en_profit_percent,en_loss_price,"
               "en_profit_price,en_alert_loss_percent,en_alert_profit_percent,en_alert_loss_price,"
               "en_alert_profit_price,en_pre_loss_percent,en_pre_profit_percent,en_pre_loss_price,"
               "en_pre_profit_price,en_loss_price_set,en_profit_price_set,en_percent,"
               "en_close_price,en_max_last_price,en_loss_price_1,en_pre_loss_price_1,"
               "en_absolute_balance,en_fxed",
               ','))
        plain[field] = "0";

    TStringList names;
    for (const auto& [name, value] : plain)
        names.push_back(name);
    std::vector<TStringList> rows;
    for (const TFieldValues& given : holdings) {
        TStringList& row = rows.emplace_back();
        for (const auto& [name, value] : plain)
            row.push_back(given.contains(name) ? given.at(name) : value);
    }
    return ReplyRows(names, rows);
}
