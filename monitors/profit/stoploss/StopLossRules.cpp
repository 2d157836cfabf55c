/*
 * Finds the first stop-loss or take-profit rule that a holding meets and words the alert for it.
 * The rules are rows of the table Rules; FirstRuleMet walks them in order, with InForce and Holds
 * deciding on each. StopLossLevel and StopLossAlert both start from that function, so with the
 * same row and switches they speak of the same rule. Holdings of asset groups bypass the table and
 * have a single test of their own.
 */
#include "monitors/profit/stoploss/StopLossRules.h"

#include "platform/system/Numbers.h"

namespace {

// The comparisons are strict: a price equal to its limit meets no rule. BelowPrice and ClosedBelow
// take the limit as it is, so a limit of 0 is met only by a price below 0.
enum TTest {
    AboveSetPrice, ///< the last price is above a limit that is above 0
    BelowSetPrice, ///< the last price is below a limit that is above 0
    BelowPrice,    ///< the last price is below the limit
    ClosedBelow,   ///< the previous close is below the limit
    LostMore,      ///< the holding has lost more money than a limit that is above 0
};

enum TCondition { Always, WithAlertPrices, WithDayRules, WithAbsolute };

/// A text for projects, and those for accounts and departments where they differ from it.
struct TWording {
    // Account and Branch fall back to Project through their initializers, so an entry in Rules
    // with one text serves all holders, and one that names .Branch alone leaves the account with
    // the project's text.
    const char* Project;
    const char* Account = Project;
    const char* Branch = Project;

    // Whatever is neither a project nor an account gets the department's text.
    const char* For(const TObjectLevel& holder) const {
        return holder == ProjectLevel ? Project : holder == AccountLevel ? Account : Branch;
    }
};

// Code becomes part of the alert's key, and LimitField names the column that is both compared and
// shown.
struct TRule {
    std::string_view Code;
    // In the table 1 to 3 stand for take-profit rules and 6 to 8 for stop-loss rules.
    const char* Level;
    TCondition Condition;
    TTest Test;
    const char* LimitField;
    TWording Heading;
    TWording LimitLabel;
    // Null where a first purchase has no heading of its own; StopLossAlert then uses Heading.
    const char* FirstBuyHeading = nullptr;
};

// The first rule that holds wins.
// clang-format off
constexpr TRule Rules[] = {
    {"zyjg",   "1", Always,          AboveSetPrice, "en_profit_price",
     {"您有证券触发了止盈比例的警示："},
     {"止盈价格："}},
    {"zybl",   "1", Always,          AboveSetPrice, "en_profit_price_set",
     {"您有证券触发了止盈设置价格的警示：", "您有证券触发了止盈价格的警示：",
      "您有证券触发了止盈价格的警示："},
     {"设定止盈价格：", "设置止盈价格：", "设置止盈价格："}},
    {"zyyj",   "2", Always,          AboveSetPrice, "en_pre_profit_price",
     {"您有证券触发了止盈预警的警示："},
     {.Project = "止盈预警价格：", .Branch = "止盈预警的价格："}},
    {"zyjj",   "3", WithAlertPrices, AboveSetPrice, "en_alert_profit_price",
     {"您有证券触发了止盈警戒的警示："},
     {.Project = "止盈警戒价格：", .Branch = "止盈警戒的价格："}},
    {"zsjg",   "8", Always,          BelowPrice,    "en_loss_price",
     {.Project = "您有证券触发了止损比例的警示：", .Branch = "您有证券触发了止损价格的警示："},
     {"止损价格："}},
    {"Trzsbl", "8", WithDayRules,    ClosedBelow,   "en_loss_price_1",
     {"您有证券触发了T日止损比例的警示："},
     {"T日止损比例的价格："},
     "您有证券触发了首次买入止损比例的警示："},
    {"szzsj",  "8", Always,          BelowSetPrice, "en_loss_price_set",
     {"您有证券触发了设置止损价的警示："},
     {"设置止损价："}},
    {"zsjdz",  "8", WithAbsolute,    LostMore,      "en_absolute_balance",
     {"您有证券触发了止损绝对值的警示："},
     {"止损绝对值(盈亏金额)："}},
    {"Trzsyj", "7", WithDayRules,    ClosedBelow,   "en_pre_loss_price_1",
     {"您有证券触发了T日止损预警的警示："},
     {"止损预警价△："},
     "您有证券触发了首次买入止损预警的警示："},
    {"zsyj",   "7", Always,          BelowPrice,    "en_pre_loss_price",
     {"您有证券触发了止损预警的警示："},
     {.Project = "止损预警价格：", .Branch = "止损预警："}},
    {"zsjj",   "6", WithAlertPrices, BelowSetPrice, "en_alert_loss_price",
     {"您有证券触发了止损警戒的警示："},
     {"止损警戒价格："}},
};
// clang-format on

double Number(const TRow& holding, std::string_view field) {
    return StrToFloat(holding.Text(field));
}

/// Rounded well below a cent: binary noise must not lift a loss over a limit that it equals.
double Loss(const TRow& holding) {
    // At a cost of 10.3 and a last price of 10.2 the plain difference is about
    // 0.10000000000000142, and 1000 shares would lose slightly more than 100. Rounded to nine
    // decimals it is 0.1, the loss is 100, and a limit of 100 is not exceeded.
    const double perShare = Number(holding, "en_cost_price") - Number(holding, "en_last_price");
    const double exact = StrToFloat(FormatFixed(perShare, 9));
    // The product goes through text as well, so the amount that is compared is the one that
    // Figures prints.
    return StrToFloat(FloatToStr(exact * Number(holding, "l_current_amount")));
}

// The rules of the previous close need either of two switches; FirstBuy then also changes their
// heading.
bool InForce(TCondition condition, const TRuleSwitches& switches) {
    return condition == Always || (condition == WithAlertPrices && switches.AlertPrices) ||
           (condition == WithDayRules && (switches.DayRules || switches.FirstBuy)) ||
           (condition == WithAbsolute && switches.Absolute);
}

bool Holds(const TRule& rule, const TRow& holding, double last) {
    const double limit = Number(holding, rule.LimitField);
    switch (rule.Test) {
    case AboveSetPrice:
        return last > limit && limit > 0;
    case BelowSetPrice:
        return last < limit && limit > 0;
    case BelowPrice:
        return last < limit;
    case ClosedBelow:
        return Number(holding, "en_close_price") < limit;
    case LostMore:
        // The price test is not covered by the loss test: with a negative amount, a cost of 8 and
        // a last price of 10 would give a positive product. It also spares the calculation when
        // the price has not fallen.
        return limit > 0 && Number(holding, "en_cost_price") > last && Loss(holding) > limit;
    }
    return false;
}

// The order of Rules settles ties, with the limits of level 8 before the warnings of 7 and 6. At a
// last price of 9, a loss price of 9.5 and a warning price of 10, both zsjg and zsyj hold, and
// zsjg gives level 8.
const TRule* FirstRuleMet(const TRow& holding, const TRuleSwitches& switches) {
    const double last = Number(holding, "en_last_price");
    // InForce must be asked first: the limit of a rule that is switched off is then never parsed,
    // and a bad text in it raises nothing.
    for (const TRule& rule : Rules)
        if (InForce(rule.Condition, switches) && Holds(rule, holding, last))
            return &rule;
    return nullptr;
}

/// The two lines that set the figure against its limit.
std::string Figures(const TRule& rule, const TRow& holding, const TObjectLevel& holder) {
    // The limit is shown as the server's own text. The figure beside it is the one that the test
    // used: the loss, the previous close or the last price.
    const std::string limit = Concat(rule.LimitLabel.For(holder), holding.Text(rule.LimitField));
    if (rule.Test == LostMore)
        return Concat(limit, "\r\n止损绝对值：", FloatToStr(Loss(holding)));
    if (rule.Test == ClosedBelow)
        return Concat("昨收盘价：", holding.Text("en_close_price"), "\r\n", limit);
    return Concat("最新价格：", holding.Text("en_last_price"), "\r\n", limit);
}

} // namespace

std::string_view StopLossLevel(const TRow& holding, const TRuleSwitches& switches) {
    const TRule* rule = FirstRuleMet(holding, switches);
    // The view points to a string literal of the table, so it outlives the row.
    return rule ? rule->Level : "";
}

std::optional<TStopLossAlert> StopLossAlert(const TRow& holding, const TRuleSwitches& switches,
                                            const TObjectLevel& holder,
                                            std::string_view timeStamp) {
    const TRule* rule = FirstRuleMet(holding, switches);
    if (!rule)
        return std::nullopt;

    const std::string_view id = holding.Text(holder.IdField);
    const std::string_view stock = holding.Text("vc_stock_code");
    const char* heading = switches.FirstBuy && rule->FirstBuyHeading ? rule->FirstBuyHeading
                                                                     : rule->Heading.For(holder);
    // An account's Trzsbl alert has its heading before the time stamp; in the others the time
    // stamp comes first.
    const bool headingFirst = holder == AccountLevel && rule->Code == "Trzsbl";
    // For rule zsjg, id 12 and stock 600000 the key is "zsjg|12|600000" for a project,
    // "zsjg1|12|600000" for an account and "bmzsjg|12|600000" for a department. Without these
    // marks, holders of different levels with the same number would share a key.
    return TStopLossAlert{.Key = Concat(holder == BranchLevel ? "bm" : "", rule->Code,
                                        holder == AccountLevel ? "1" : "", '|', id, '|', stock),
                          .Message = Concat(headingFirst ? Concat(heading, "\r\n", timeStamp)
                                                         : Concat(timeStamp, heading, "\r\n"),
                                            holder.IdCaption, "：", id, "\r\n证券代码：", stock,
                                            "\r\n证券名称：", holding.Text("vc_stock_name"), "\r\n",
                                            Figures(*rule, holding, holder), "\r\n"),
                          .Level = rule->Level};
}

std::string_view AssetGroupLossLevel(const TRow& holding) {
    // A loss percentage of 0 switches the test off, whatever the loss price says. The level "3"
    // returned here is separate from the "3" in Rules, which marks a take-profit rule.
    const bool below = Number(holding, "en_loss_percent") != 0 &&
                       Number(holding, "en_loss_price") > Number(holding, "en_last_price");
    return below ? BelowLossPrice : "";
}
