/*
 * Decides from the texts of one grid row whether a take-profit or stop-loss limit is reached, and
 * words the alert for it. LimitReached comes first; its result picks the wording in SectionAlert,
 * which puts HoldingKey into the alert's key. Both must be given the same algorithm, as it decides
 * which fields are read.
 */
#include "monitors/profit/stoploss/SectionRules.h"

#include "platform/system/Numbers.h"

namespace {

struct TWording {
    const char* Code;
    const char* Heading;
    const char* PriceLabel;
    const char* PriceField;
};

// clang-format off
constexpr TWording
    Profit{"zy", "您有证券触发了止盈价格的警示：", "止盈价格：", "en_effect_profit"},
    Loss  {"zs", "您有证券触发了止损价格的警示：", "止损价格：", "en_effect_loss"};
// clang-format on

double Number(const TCells& cell, std::string_view field) {
    return StrToFloatDef(cell(field), 0);
}

} // namespace

std::optional<TLimit> LimitReached(const TCells& cell, TAlgorithm algorithm) {
    if (algorithm == TAlgorithm::BaseDrift) {
        const std::string status = cell("vc_status");
        if (Contains(status, "止盈预警"))
            return TLimit::TakeProfit;
        // Tested after "止盈预警", so a status that contains both texts counts as take-profit.
        if (Contains(status, "止损预警") || Contains(status, "止盈后"))
            return TLimit::StopLoss;
        return std::nullopt;
    }
    const double latest = Number(cell, "en_last_price");
    // A missing or unreadable price reads as 0, and `price > 0` keeps such a limit from firing.
    // With limits 10 and 9, a latest price of 10.5 gives TakeProfit, 9 gives StopLoss and 9.5
    // neither.
    if (const double price = Number(cell, Profit.PriceField); latest >= price && price > 0)
        return TLimit::TakeProfit;
    if (const double price = Number(cell, Loss.PriceField); latest <= price && price > 0)
        return TLimit::StopLoss;
    return std::nullopt;
}

// The separators keep ids apart: 1 and 23 give "1|23|", 12 and 3 give "12|3|".
std::string HoldingKey(const TCells& cell, const TObjectLevel& holder) {
    std::string key = Concat(cell("l_branch_id"), '|', cell("l_project_id"), '|');
    if (holder == AccountLevel)
        key += cell("l_workgroup_id") + '|';
    return Concat(key, cell("vc_stock_code"), '|', cell("c_bs"));
}

TStopLossAlert SectionAlert(const TCells& cell, TLimit limit, TAlgorithm algorithm,
                            const TObjectLevel& holder, std::string_view timeStamp) {
    const TWording& wording = limit == TLimit::TakeProfit ? Profit : Loss;
    std::string message = Concat(timeStamp, wording.Heading);
    const auto addLine = [&](const char* label, const std::string& value) {
        message += Concat("\r\n", label, value);
    };
    addLine("部门编号：", cell("l_branch_id"));
    addLine("项目编号：", cell("l_project_id"));
    if (holder == AccountLevel)
        addLine("资金账号：", cell("l_workgroup_id"));
    addLine("证券代码：", cell("vc_stock_code"));
    if (algorithm == TAlgorithm::BaseDrift) {
        addLine("涨跌比例：", cell("en_zhd_percent"));
        addLine("预警状态：", cell("vc_status"));
    } else {
        addLine("最新价格：", FloatToStr(Number(cell, "en_last_price")));
        addLine(wording.PriceLabel, FloatToStr(Number(cell, wording.PriceField)));
    }
    // The time stamp is in the message but not in the key, so a later repeat counts as the same
    // alert. The prefix lets one holding alert once for each limit.
    return {
        Concat(holder == AccountLevel ? "zh" : "xm", wording.Code, '|', HoldingKey(cell, holder)),
        message};
}
