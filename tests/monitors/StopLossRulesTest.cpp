/*
 * Checks the stop-loss and section rules on single holdings, without opening a window. The tests
 * of the first group name a few fields, let Holding fill in the rest from the support reply, and
 * compare the key, level or text that comes out. RuleCases stands in the order in which the rules
 * are tried, and the tests of precedence and of rule numbers both rest on it. The section rules
 * read a row through a function from field name to text, which Cells builds.
 */
#include "monitors/profit/stoploss/StopLossRules.h"

#include "monitors/profit/stoploss/SectionRules.h"
#include "platform/system/Numbers.h"
#include "tests/support/StopLossRows.h"

#include <gmock/gmock.h>

namespace {

constexpr TRuleSwitches AllOn{.DayRules = true, .AlertPrices = true, .Absolute = true};

TRow Holding(const TFieldValues& fields) {
    return TReply(StopLossReply({fields}).Data).Front();
}

// No alert comes back as an empty TStopLossAlert, so a test can ask for an empty Key where no rule
// may hold.
TStopLossAlert AlertOf(const TFieldValues& fields, const TRuleSwitches& switches = AllOn,
                       const TObjectLevel& holder = ProjectLevel) {
    return StopLossAlert(Holding(fields), switches, holder, "[T]").value_or(TStopLossAlert{});
}

/// In the order of the rules. The last price is 10, the previous close 9 and the loss 300.
const struct TRuleCase {
    // At Limit the rule must not hold yet; Crossed lies just beyond it, below for take-profit
    // prices and the absolute loss (299.99 against 300), above for loss prices (10.001 against
    // 10). Crossed goes in as a field value and must come out unchanged in Figures.
    std::string Code, Level, Field, Limit, Crossed, Heading, Figures;
} RuleCases[] = {
    // clang-format off
    {"zyjg",   "1", "en_profit_price",       "10",  "9.999",  "止盈比例",
     "最新价格：10\r\n止盈价格：9.999"},
    {"zybl",   "1", "en_profit_price_set",   "10",  "9.999",  "止盈设置价格",
     "最新价格：10\r\n设定止盈价格：9.999"},
    {"zyyj",   "2", "en_pre_profit_price",   "10",  "9.999",  "止盈预警",
     "最新价格：10\r\n止盈预警价格：9.999"},
    {"zyjj",   "3", "en_alert_profit_price", "10",  "9.999",  "止盈警戒",
     "最新价格：10\r\n止盈警戒价格：9.999"},
    {"zsjg",   "8", "en_loss_price",         "10",  "10.001", "止损比例",
     "最新价格：10\r\n止损价格：10.001"},
    {"Trzsbl", "8", "en_loss_price_1",       "9",   "9.001",  "T日止损比例",
     "昨收盘价：9\r\nT日止损比例的价格：9.001"},
    {"szzsj",  "8", "en_loss_price_set",     "10",  "10.001", "设置止损价",
     "最新价格：10\r\n设置止损价：10.001"},
    {"zsjdz",  "8", "en_absolute_balance",   "300", "299.99", "止损绝对值",
     "止损绝对值(盈亏金额)：299.99\r\n止损绝对值：300"},
    {"Trzsyj", "7", "en_pre_loss_price_1",   "9",   "9.001",  "T日止损预警",
     "昨收盘价：9\r\n止损预警价△：9.001"},
    {"zsyj",   "7", "en_pre_loss_price",     "10",  "10.001", "止损预警",
     "最新价格：10\r\n止损预警价格：10.001"},
    {"zsjj",   "6", "en_alert_loss_price",   "10",  "10.001", "止损警戒",
     "最新价格：10\r\n止损警戒价格：10.001"},
    // clang-format on
};

/// In binary, 10.3 - 10 is a little more than 0.3.
TFieldValues With(const std::string& field, const std::string& value) {
    // The loss of 300 is a price gap of 0.3 on 1000 units. A plain product gives about
    // 300.0000000000007, which already passes the limit of 300, so the zsjdz case at its limit
    // fails unless that remainder is dropped.
    return {{"en_close_price", "9"}, {"en_cost_price", "10.3"}, {field, value}};
}

TCells Cells(TFieldValues fields) {
    // The lambda owns a copy of the fields. It is mutable because operator[] inserts a key it does
    // not find, and such a field then reads as empty text.
    return [fields](std::string_view field) mutable { return fields[std::string(field)]; };
}

} // namespace

TEST(StopLossRulesTest, EachRuleHoldsOnlyBeyondItsLimit) {
    for (const TRuleCase& rule : RuleCases) {
        SCOPED_TRACE(rule.Code);
        EXPECT_EQ(AlertOf(With(rule.Field, rule.Limit)).Key, "");
        const TStopLossAlert alert = AlertOf(With(rule.Field, rule.Crossed));
        EXPECT_EQ(alert.Key, rule.Code + "|11|609101");
        EXPECT_EQ(alert.Level, rule.Level);
        EXPECT_EQ(alert.Message, Concat("[T]您有证券触发了", rule.Heading,
                                        "的警示：\r\n项目编号：11\r\n证券代码：609101\r\n"
                                        "证券名称：澜川电力\r\n",
                                        rule.Figures, "\r\n"));
    }
}

TEST(StopLossRulesTest, TheFirstRuleThatHoldsWins) {
    TFieldValues fields;
    for (auto rule = std::rbegin(RuleCases); rule != std::rend(RuleCases); ++rule) {
        // merge adds the new field and keeps those already there, so the later rules of the table
        // go on holding. With zsjj and zsyj both crossed, the earlier one, zsyj, must win.
        fields.merge(With(rule->Field, rule->Crossed));
        EXPECT_EQ(AlertOf(fields).Key, rule->Code + "|11|609101");
    }
}

TEST(StopLossRulesTest, SwitchesTurnOnTheirOwnRules) {
    const auto optionalRules = [](const TRuleSwitches& switches) {
        std::string codes;
        for (const TRuleCase& rule : RuleCases) {
            const TRow holding = Holding(With(rule.Field, rule.Crossed));
            // A rule belongs to a switch if its crossed holding gets another level than with no
            // switch set; rules that hold anyway drop out.
            if (StopLossLevel(holding, switches) != StopLossLevel(holding, {}))
                codes += rule.Code + ' ';
        }
        return codes;
    };
    EXPECT_EQ(optionalRules({.DayRules = true}), "Trzsbl Trzsyj ");
    EXPECT_EQ(optionalRules({.FirstBuy = true}), "Trzsbl Trzsyj ");
    EXPECT_EQ(optionalRules({.AlertPrices = true}), "zyjj zsjj ");
    EXPECT_EQ(optionalRules({.Absolute = true}), "zsjdz ");
}

TEST(StopLossRulesTest, AnUntradedSecurityIsBelowItsPriceAndGarbageRaises) {
    EXPECT_EQ(AlertOf({{"en_last_price", "0"}, {"en_loss_price", "1"}}).Key, "zsjg|11|609101");
    // Read as 0, such a limit would merely silence the rule, as a price of 10 is not below it.
    EXPECT_THROW(AlertOf({{"en_loss_price", "无"}}), EConvertError);
}

TEST(StopLossRulesTest, AccountsAndDepartmentsHaveTheirOwnKeysAndWordings) {
    using testing::HasSubstr;
    const struct {
        // Rule counts from 1 in RuleCases, so moving a row there shifts these cases. The key
        // follows the level: zybl becomes zybl1 with the account number, or bmzybl with the branch
        // number.
        int Rule;
        const TObjectLevel& Holder;
        const char *Key, *Text;
    } cases[] = {
        {2, AccountLevel, "zybl1|101|609101", "止盈价格的警示：\r\n资金帐号：101"},
        {2, BranchLevel, "bmzybl|1|609101", "设置止盈价格：9.999"},
        {3, AccountLevel, "zyyj1|101|609101", "止盈预警价格：9.999"},
        {3, BranchLevel, "bmzyyj|1|609101", "止盈预警的价格：9.999"},
        {4, BranchLevel, "bmzyjj|1|609101", "止盈警戒的价格：9.999"},
        {5, BranchLevel, "bmzsjg|1|609101", "止损价格的警示：\r\n部门编号：1"},
        {6, AccountLevel, "Trzsbl1|101|609101", "首次买入止损比例的警示：\r\n[T]资金帐号：101"},
        {9, AccountLevel, "Trzsyj1|101|609101", "[T]您有证券触发了首次买入止损预警的警示："},
        {10, BranchLevel, "bmzsyj|1|609101", "\r\n止损预警：10.001"},
    };
    for (const auto& [number, holder, key, text] : cases) {
        const TRuleCase& rule = RuleCases[number - 1];
        const TStopLossAlert alert = AlertOf(With(rule.Field, rule.Crossed),
                                             {.FirstBuy = true, .AlertPrices = true}, holder);
        EXPECT_EQ(alert.Key, key);
        EXPECT_THAT(alert.Message, HasSubstr(text));
    }
}

TEST(StopLossRulesTest, AnAssetGroupNeedsAPercentageAndALowerPrice) {
    const auto level = [](const char* percent, const char* price) {
        return AssetGroupLossLevel(
            Holding({{"en_loss_percent", percent}, {"en_loss_price", price}}));
    };
    EXPECT_EQ(level("5", "10.001"), "3");
    EXPECT_EQ(level("5", "10"), "");
    // A loss price of 12 is crossed, so the percentage alone must stop the alert: 0.00 counts as
    // zero, not as a filled-in text.
    EXPECT_EQ(level("0.00", "12"), "");
}

TEST(SectionRulesTest, APriceThatTouchesALimitReachesIt) {
    // Meeting a limit is enough here, unlike in the rules above. Take-profit goes first when both
    // are met (10, 10, 10). A limit of 0 is none, so 9.01 takes no profit at 0, while an empty
    // price reads as 0 and falls under the loss limit of 9.
    const struct {
        const char *Latest, *Profit, *Loss;
        std::optional<TLimit> Reached;
    } cases[] = {
        {"1,200.00", "1,200.00", "9", TLimit::TakeProfit},
        {"1,199.99", "1,200.00", "9", {}},
        {"9.00", "12", "9.000", TLimit::StopLoss},
        {"9.01", "0", "9.000", {}},
        {"10", "10", "10", TLimit::TakeProfit},
        {"", "", "9", TLimit::StopLoss},
        {"0", "无", "0", {}},
    };
    for (const auto& [latest, profit, loss, reached] : cases)
        EXPECT_EQ(LimitReached(Cells({{"en_last_price", latest},
                                      {"en_effect_profit", profit},
                                      {"en_effect_loss", loss},
                                      {"vc_status", "止盈预警"}}),
                               TAlgorithm::Sectional),
                  reached)
            << latest;
}

TEST(SectionRulesTest, BaseDriftGoesByTheStatusAlone) {
    const auto reached = [](const char* status) {
        // Under Sectional this row would reach its stop-loss, since the absent price reads as 0
        // against 9. BaseDrift must still find nothing when the status is 正常.
        return LimitReached(Cells({{"vc_status", status}, {"en_effect_loss", "9"}}),
                            TAlgorithm::BaseDrift);
    };
    EXPECT_EQ(reached("止盈后止盈预警"), TLimit::TakeProfit);
    EXPECT_EQ(reached("止损预警"), TLimit::StopLoss);
    // Both limits are named, and the one after 后 decides.
    EXPECT_EQ(reached("1级止盈后止损"), TLimit::StopLoss);
    EXPECT_EQ(reached("正常"), std::nullopt);
}

TEST(SectionRulesTest, AnAlertNamesItsHoldingAndFigures) {
    const TCells row = Cells({{"l_branch_id", "1"},
                              {"l_project_id", "11"},
                              {"l_workgroup_id", "101"},
                              {"vc_stock_code", "S"},
                              {"en_last_price", "1,200.50"},
                              {"en_effect_loss", "1,300.000"},
                              {"en_zhd_percent", "15.00"},
                              {"vc_status", "止盈预警"}});
    // The caller hands in the limit, so the same row can serve for a stop-loss and a take-profit
    // alert. Separators and closing zeros go: 1,300.000 is written as 1300.
    TStopLossAlert alert =
        SectionAlert(row, TLimit::StopLoss, TAlgorithm::Sectional, AccountLevel, "[T]");
    EXPECT_EQ(alert.Key, "zhzs|1|11|101|S|");
    EXPECT_EQ(alert.Message, "[T]您有证券触发了止损价格的警示：\r\n部门编号：1\r\n项目编号：11\r\n"
                             "资金账号：101\r\n证券代码：S\r\n最新价格：1200.5\r\n止损价格：1300");
    alert = SectionAlert(row, TLimit::TakeProfit, TAlgorithm::BaseDrift, ProjectLevel, "[T]");
    EXPECT_EQ(alert.Key, "xmzy|1|11|S|");
    EXPECT_EQ(alert.Message, "[T]您有证券触发了止盈价格的警示：\r\n部门编号：1\r\n项目编号：11\r\n"
                             "证券代码：S\r\n涨跌比例：15.00\r\n预警状态：止盈预警");
}
