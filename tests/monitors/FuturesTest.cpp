/*
 * Window 670 gathers the futures warnings. Five of its pages query through 6844 and differ in the
 * action, the choices they send and the status that colours a row. The margin watch goes another
 * way: 6886 brings index rates, their standard deviation goes into 6887, and the reply fills a
 * grid and a log. Department choice, timer and query button are shared by the pages, and closing
 * the window stores layouts and settings that the next one reads. PopnStdDev is also tested by
 * itself.
 */
#include "framework/thresholds/LevelNames.h"
#include "monitors/assets/instruments/URiskRatioWatch.h"
#include "tests/support/Files.h"
#include "tests/support/MonitorTest.h"

#include <cstring>

namespace {

// Three pages read this row, each with its own status field. The values 0, 1, 3 and 2 differ, so a
// page that took the wrong field would show the wrong level. 5.555 must appear as 5.56.
constexpr const char* AccountRow =
    "l_project_id=1 l_workgroup_id=2 en_untransfered_invest=3000.5 en_current_rights=4000.5 "
    "en_bzjbl=5.555 status=0 l_margin_status=1 en_cash_asset=6000 l_margin_status_cash=3 "
    "en_project_total_asset=7000 en_right_bl=8 l_right_bl_status=2";

constexpr const char* ProductRow =
    "l_assetgroup_id=1 vc_assetgroup_name=甲 en_net_value=2 en_current_rights=3 en_equity_ratio=4 "
    "en_net_ratio=5 en_over_sz1=6 c_net_value_status=0 en_actuals_ratio=7 en_over_sz2=8 "
    "c_actuals_status=1 en_qy_ratio=9 c_qy_status=4 en_account_ratio=10 c_account_status=2";

constexpr const char* EstimateRow =
    "l_date=1 l_project_id=2 vc_project_name=甲 l_workgroup_id=3 en_begin_right=4000 "
    "en_available_balance=5 l_buy_amount=6 l_sale_amount=7 l_total_amount=8 en_begin_margin=9 "
    "en_fy=10 en_close_profit=11 en_current_profit=12 en_fare=13 en_end_margin=14 en_end_right=15 "
    "en_current_balance=16 en_loss=17 en_add_margin=18 en_risk_ratio=19";

// The sigma and the two rise ratios are fractions, so 0.15 is shown as 15.000000% and 0.21 as
// 21.00%. The other ratios are percentages already: 11 is shown as 11.00%.
constexpr const char* WatchRow =
    "l_project_id=1 vc_project_name=甲 l_workgroup_id=2 vc_workgroup_name=乙 en_current_balance=3 "
    "en_enable_balance=4 en_market_value=5 en_rights_balance=6 en_begin_margin=7 "
    "en_current_margin=8 en_net_balance=9 en_static_risk_ratio=10 c_static_risk_status=0 "
    "en_risk_ratio=11 c_risk_ratio_status=0 en_cost_balance=12 en_profit=13 en_profit_ratio=14 "
    "c_profit_loss_status=0 c_profit_status=0 en_idx_sigma=0.15 en_single_market_value=16 "
    "en_single_fare=17 en_single_balance=18 en_reserve_margin=19 l_group_open_amount=2000 "
    "en_group_rise_ratio=0.21 en_pro_enable_balance=22 l_project_open_amount=23 "
    "en_pro_rise_ratio=0.24 en_add_margin=25";

const std::string AccountsHeader = "以下资金帐号达到设置值：\n\r\n\r";

using FuturesTest = MonitorTest;

// The watch needs its page in front: its buttons are there, and its timer rests when another page
// is shown.
class MarginWatchTest : public MonitorTest {
protected:
    TForm& OpenWatch() {
        TForm& window = Open(670);
        TurnTo(window, "tsProductMargin");
        return window;
    }

    // Each rate becomes a row of the 6886 reply; the text is not checked, so unreadable and empty
    // rates can be given too.
    void AnswerRates(const TStringList& rates) {
        TStringList rows;
        for (const std::string& rate : rates)
            rows.push_back("en_stock_rate=" + rate);
        Client.Answer(6886, ReplyLike("l_date=1 en_idx_rate=9 en_stock_rate= l_flag=0", rows));
    }
};

} // namespace

TEST_F(FuturesTest, EachPageSendsItsChoiceAndShowsEveryFigureUnderItsCaption) {
    TForm& window = Open(670);
    // The ticks are made before the loop, so the cases below also prove that the choices outlast
    // the turns between pages.
    TurnTo(window, "tsFutureNetValue");
    Tick(window, "kvchckAsset", "51,54");
    TurnTo(window, "tsRiskEstimate");
    Tick(window, "kvchckProject", "11");
    EXPECT_FALSE(OnView(Find(window, "btnSet")));

    // The leading 0 completes l_action_in; the net value page sends 1 there and the estimate page
    // 2.
    const char* perBranch = "0 l_begin_date=0 l_end_date=0 l_branch_id=1 vc_project_id= "
                            "vc_workgroup_id=";
    // A row with several states takes the colour of the gravest: 1 and 3 give the colour of 3, and
    // 0, 1, 4 and 2 that of 4. A row that is normal throughout raises no notice.
    const struct {
        const char *Page, *Grid, *Reply, *Fields, *Cells;
        TColor Color;
        TStringList Notices;
    } cases[] = {
        {"tsFXRatio", "dxtlFutures", AccountRow, perBranch,
         "项目编号=1 资金帐号=2 保证金占用=3000.5 期末权益=4000.5 风险率%=5.56 状态=正常", clBlack},
        {"tsMargin",
         "dxtlMargin",
         AccountRow,
         perBranch,
         "项目编号=1 资金帐号=2 保证金占用=3000.5 状态(保证金)=关注 帐号现金资产=6000 "
         "状态(保证金/现金资产)=警戒",
         clPurple,
         {AccountsHeader + "2\n\r"}},
        {"tsProjectright",
         "dxProjectRight",
         AccountRow,
         perBranch,
         "项目编号=1 资金帐号=2 期货权益=4,000.50 项目总资产=7,000.00 期货权益占总资产比例%=8.00 "
         "状态=严重关注",
         clFuchsia,
         {AccountsHeader + "2\n\r"}},
        {"tsFutureNetValue",
         "dxtlNetValue",
         ProductRow,
         "1 l_begin_date=0 l_end_date=0 l_branch_id=-1 vc_project_id= vc_workgroup_id=51,54",
         "资产组编号=1 资产组名称=甲 产品净值=2.00 产品权益市值=3.00 期货市值占产品权益类市值%=4.00% "
         "期货市值占产品净值%=5.00% 超出比例期货市值(期货市值占产品净值)=6.00 "
         "状态(期货市值占产品净值)=正常 期货市值占现货市值%=7.00% "
         "超出比例期货市值(期货市值占现货市值)=8.00 状态(期货市值占现货市值)=关注 "
         "期货权益占产品总资产%=9.00% 状态(期货权益占产品总资产)=严重警戒 "
         "现货帐户总资产占产品总资产%=10.00% 状态(现货帐户总资产占产品总资产)=严重关注",
         clMaroon,
         {"以下资产组状态不正常：\n\r\n\r1(甲)\n\r"}},
        {"tsRiskEstimate", "dxtlEstimate", EstimateRow,
         "2 l_begin_date=0 l_end_date=0 l_branch_id=-1 vc_project_id=11 vc_workgroup_id=10",
         "日期=1 项目编号=2 项目名称=甲 资金帐号=3 期初权益=4,000.00 可用资金=5.00 多头手数=6.00 "
         "空头手数=7.00 合计=8.00 期初保证金=9.00 持仓盈亏=10.00 平仓盈亏=11.00 当日盈亏=12.00 "
         "手续费=13.00 期末保证金=14.00 期末权益=15.00 资金余额=16.00 下日最大亏损=17.00 "
         "追加保证金=18.00 风险率%=19.00%",
         clBlack},
    };
    for (const auto& [page, grid, reply, fields, cells, color, notices] : cases) {
        SCOPED_TRACE(page);
        Client.Answer(6844, ReplyLike(reply));
        TurnTo(window, page);
        Click(window, "btnQuery");
        EXPECT_EQ(Client.Last(6844).Form, TPutForm::Inline);
        EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6844)), " "),
                  Concat("l_menu_id=0 l_action_in=", fields));
        EXPECT_EQ(CaptionedRow(Grid(window, grid)), cells);
        EXPECT_EQ(RowColor(Grid(window, grid), 0), color);
        EXPECT_EQ(NoticeTexts(window), notices);
        // Open notices would otherwise be counted again for the next page.
        for (TForm* notice : NoticesOf(window))
            notice->Close();
    }
    EXPECT_EQ(ShownFooter(Grid(window, "dxtlEstimate")).at(4), "4,000.00");
}

TEST_F(FuturesTest, TheRiskPageUsesTheCompanysNamesAndKeepsItsRowsOnAFailure) {
    Server.Execute(
        "update dictionary set vc_caption = '追保' where l_key = 700001 and c_value = 3");
    TForm& window = Open(670);
    const TdxTreeList& grid = Grid(window, "dxtlFutures");
    Time.Advance(60s);
    EXPECT_THAT(Client.SentTo(6844), IsEmpty()) << "the timer waits for the first query";

    // The unnamed status 9 becomes 未知 and stays black. The notice lists three accounts, repeats
    // included, and puts dots for the rest.
    Client.Answer(6844,
                  ReplyLike(AccountRow, {"status=3", "status=9", "", "status=1", "status=5"}));
    Click(window, "btnQuery");
    EXPECT_THAT(ShownColumn(grid, "状态"), ElementsAre("追保", "未知", "正常", "关注", "客户通知"));
    EXPECT_THAT(RowColors(grid), ElementsAre(clPurple, clBlack, clBlack, clOlive, clRed));
    EXPECT_THAT(NoticeTexts(window), ElementsAre(AccountsHeader + "2\n\r2\n\r2\n\r......"));

    // The first row is readable and would be worth a notice. Rows and notices change together, so
    // a reply that fails later changes neither.
    Client.Answer(6844, ReplyLike(AccountRow, {"l_workgroup_id=7 status=1", "status=x"}));
    Time.Advance(30s);
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("预警查询出错：")));
    EXPECT_EQ(grid.Count(), 5);
    EXPECT_THAT(NoticeTexts(window), IsEmpty()) << "7 was read, but the grid shows the rows before";

    InDialog(window, "btnSet", [](TForm& list) {
        EXPECT_EQ(Grid(list, "dxtlAlertSet").ColumnAt(3).Caption, "追保");
    });
    EXPECT_EQ(CurrentAlertKinds, "");
}

TEST_F(FuturesTest, LevelsThatTheCompanyHasNotNamedKeepTheirStandardNameAndColour) {
    Server.Execute("delete from dictionary where l_key = 700001");
    TForm& window = Open(670);
    Client.Answer(6844, ReplyLike(AccountRow, {"status=5", "status=1"}));
    Click(window, "btnQuery");
    EXPECT_THAT(ShownColumn(Grid(window, "dxtlFutures"), "状态"), ElementsAre("客户通知", "关注"));
    EXPECT_THAT(RowColors(Grid(window, "dxtlFutures")), ElementsAre(clRed, clOlive));
}

TEST_F(FuturesTest, PagesRememberTheirDepartmentAndGridsTheirLayout) {
    TForm* window = &Open(670);
    Choose(*window, "cboBranch", "3");
    Click(*window, "btnQuery");
    TurnTo(*window, "tsMargin");
    // The box is one control for all pages; turning a page puts that page's own department into
    // it.
    EXPECT_EQ(Find<TKvComboBox>(*window, "cboBranch").GetAsString(), "1");
    TurnTo(*window, "tsFXRatio");
    EXPECT_EQ(Find<TKvComboBox>(*window, "cboBranch").GetAsString(), "3");

    TurnTo(*window, "tsRiskEstimate");
    DragColumn(Grid(*window, "dxtlEstimate"), 2, 0);
    Close(*window);
    window = &Open(670);
    EXPECT_EQ(ShownCaptions(Grid(*window, "dxtlEstimate")).front(), "项目名称");
    // The layout is stored, but the department starts from the first one again.
    EXPECT_EQ(Find<TKvComboBox>(*window, "cboBranch").GetAsString(), "1");
}

TEST_F(FuturesTest, SettingsThatCannotBeWrittenGiveOneBoxAndKeepWhatWasStored) {
    // Called twice, this undoes itself: the second call moves the column back and clears the box,
    // which makes the settings differ from those stored.
    const auto change = [](TForm& window, int from, int to) {
        TurnTo(window, "tsRiskEstimate");
        DragColumn(Grid(window, "dxtlEstimate"), from, to);
        TurnTo(window, "tsProductMargin");
        Click(window, "chkConfidence99");
    };
    TForm* window = &Open(670);
    change(*window, 2, 0);
    Close(*window);
    window = &Open(670);
    change(*window, 0, 2);
    {
        // The disk is full only while the window closes, so the later opening reads normally.
        const TFullDisk full;
        Close(*window);
    }
    EXPECT_THAT(TakeBoxes(),
                ElementsAre(testing::AllOf(StartsWith("期货预警的设置未能保存：无法写入文件"),
                                           testing::EndsWith(std::strerror(EFBIG)))));

    // Both the layout and the tick come from the first closing; the failed write has not damaged
    // the stored settings.
    window = &Open(670);
    EXPECT_EQ(ShownCaptions(Grid(*window, "dxtlEstimate")).front(), "项目名称");
    EXPECT_TRUE(Find<TKvCheckBox>(*window, "chkConfidence99").Checked());
}

TEST_F(FuturesTest, TheTimerRefreshesAtThePeriodShown) {
    TForm& first = Open(670);
    Type(first, "hedSecond", "90");
    Press("Tab");
    Close(first);
    TForm& window = Open(670);
    EXPECT_EQ(Find<TEdit>(window, "hedSecond").Text(), "90");
    Click(window, "btnQuery");
    // The click is the first request. Nothing may follow at 89 seconds, and exactly one at 90.
    Time.Advance(89s);
    EXPECT_EQ(Client.SentTo(6844).size(), 1u);
    Time.Advance(1s);
    EXPECT_EQ(Client.SentTo(6844).size(), 2u);
}

TEST_F(FuturesTest, WithoutADepartmentOrTheConfigurationNothingIsAskedFor) {
    // Without departments no page can ask; without the configuration row the margin watch page is
    // hidden.
    Server.Execute("delete from opbranchs; delete from sysconfig where config_type = '8'");
    TForm& window = Open(670);
    EXPECT_FALSE(Find(window, "tsProductMargin").Visible());
    Client.Requests.clear();
    Click(window, "btnQuery");
    // Only the click is allowed a box. Ticks for two minutes must not add more.
    Time.Advance(120s);
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_THAT(Client.Requests, IsEmpty());
}

TEST(Volatility, IsThePopulationsAndExactlyZeroForEqualRates) {
    // The mean is 5 and the squared deviations add up to 32. Divided by all 8 values that is 4,
    // whose root is 2; dividing by 7 would give about 2.14.
    EXPECT_DOUBLE_EQ(PopnStdDev(std::vector{2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}), 2);
    EXPECT_EQ(PopnStdDev({}), 0);
    // These rates have no exact binary form, so a mean taken from their sum can miss them by a
    // rounding error. The result must still be exactly 0.
    for (const double rate : {0.1, 0.0123, 0.7, 1.1})
        for (const std::size_t count : {1, 5, 7, 83})
            EXPECT_EQ(PopnStdDev(std::vector(count, rate)), 0) << rate << " x " << count;
    // Nearly equal rates must not turn the variance negative through rounding: its root would be
    // NaN, and that fails this comparison too.
    EXPECT_GE(PopnStdDev(std::vector{0.7, 0.7, 0.7, 0.7, 0.7000000000000001}), 0);
}

TEST_F(MarginWatchTest, TheTicksAndTheVolatilityReachTheEvaluation) {
    TForm& window = OpenWatch();
    // Account 301 is ticked before project 11 narrows the list to 101 and 103, so it drops out and
    // only 101 is sent.
    Tick(window, "cmbWorkGroup", "101,301");
    Tick(window, "cmbProject", "11");
    Click(window, "chkConfidence95");
    EXPECT_THAT(Find<TKvCheckCombo>(window, "cmbWorkGroup").Items(),
                ElementsAre("101|青岚一号", "103|青岚三号"));
    // Unreadable and empty rates count as 0. The five values 0, 0, 0, 0, 5 have the mean 1 and the
    // variance 20 / 5 = 4, hence the sigma of 2 sent below.
    AnswerRates({"x", "", "0", "0", "5"});
    Click(window, "btnRefresh");
    // The rates cover the 120 days up to the monitoring date.
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6886)), " "),
              "l_action_in=0 l_begin_date=20240218 l_end_date=20240617 c_exchange_type=1 "
              "vc_stock_code=000300 c_idx_type=1 vc_idx_code=000300 l_source_flag=0");
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6887)), " "),
              "l_action_in=1 vc_project_id=11 vc_workgroup_id=101 en_idx_sigma=2 "
              "en_confidence=2.33");
    EXPECT_EQ(Client.Last(6886).Form, TPutForm::Call);
    EXPECT_EQ(Client.Last(6887).Form, TPutForm::Call);
}

TEST_F(MarginWatchTest, EveryLevelIsLoggedNewestFirstAndEachRowAnnouncedOnce) {
    TForm& window = OpenWatch();
    // All four states of the first row are raised, each to another level, so every log line can be
    // told by its colour.
    Client.Answer(6887, ReplyLike(WatchRow, {"c_risk_ratio_status=1 c_static_risk_status=2 "
                                             "c_profit_loss_status=4 c_profit_status=3",
                                             ""}));
    Click(window, "btnRefresh");
    const TdxTreeList& grid = Grid(window, "dxtlRiskRatioWatch");
    EXPECT_EQ(CaptionedRow(grid),
              "项目编号=1 项目简称=甲 资金帐号=2 帐号简称=乙 资金余额=3.00 可用资金=4.00 "
              "期货市值=5.00 客户权益=6.00 期初保证金=7.00 当前保证金=8.00 期货净头寸=9.00 "
              "静态风险率(%)=10.00% 静态风险率状态=严重关注 风险率(%)=11.00% 风险率状态=关注 "
              "期货成本=12.00 浮动盈亏=13.00 浮盈率(%)=14.00% 止损浮盈率状态=严重警戒 "
              "止盈浮盈率状态=警戒 指数波动率(%)=15.000000% 一手期货市值=16.00 一手期货费用=17.00 "
              "一手期货资金投入=18.00 预留保证金=19.00 帐号可开仓空头手数=2000 "
              "帐号能承受的涨幅(%)=21.00% 项目可用资金=22.00 项目可开仓空头手数=23 "
              "项目能承受的涨幅(%)=24.00% 追加保证金=25.00");
    EXPECT_THAT(RowColors(grid), ElementsAre(clMaroon, clBlack));
    EXPECT_THAT(NoticeTexts(window), ElementsAre("以下项目编号达到设置值：\n\r\n\r1(甲)\n\r"));

    const TdxTreeList& log = Grid(window, "dxtlRiskLog");
    // The newest line is on top. Read upwards, the order of writing is risk ratio 1, static risk
    // 2, stop loss 4 and take profit 3.
    EXPECT_THAT(RowColors(log), ElementsAre(clPurple, clMaroon, clFuchsia, clOlive));
    EXPECT_THAT(
        ShownRow(log, 2),
        ElementsAre("20240617", "10:00:00", "静态风险率监控", "严重关注",
                    "静态风险率预警超出阀值,项目编号：1,当前静态风险率:10.00%,预警状态:严重关注"));
    // In 60 seconds two refreshes each log the same four states again, which gives 8 lines.
    Click(window, "btnClearLog");
    Time.Advance(60s);
    EXPECT_EQ(log.Count(), 8);
    EXPECT_EQ(ShownRow(log, 0).at(1), "10:01:00");
    EXPECT_EQ(log.PositionOf(log.FocusedRow()), 0);

    TurnTo(window, "tsFXRatio");
    Time.Advance(60s);
    EXPECT_EQ(log.Count(), 8) << "a watch that is not in front rests";
}

TEST_F(MarginWatchTest, OnlyAnUnreadableReplyTakesTheRowsAway) {
    TForm& window = OpenWatch();
    const TdxTreeList& grid = Grid(window, "dxtlRiskRatioWatch");
    Client.Answer(6887, ReplyLike(WatchRow));
    Click(window, "btnRefresh");

    // A refused evaluation is reported, and the rows from the last good one stay.
    Client.AnswerOnce(6887, ServerError(3, "忙"));
    Click(window, "btnRefresh");
    // Four rates are one too few. The refresh ends before the evaluation, so 6887 has still been
    // sent only twice.
    AnswerRates({"1", "2", "3", "4"});
    Click(window, "btnRefresh");
    EXPECT_EQ(Boxes.at(0).Type, mtWarning);
    EXPECT_THAT(TakeBoxes(), ElementsAre("执行6887:[3]忙", "收益率序列数据太少，无法计算！"));
    EXPECT_EQ(Client.SentTo(6887).size(), 2u);
    EXPECT_EQ(grid.Count(), 1);

    AnswerRates({"1", "2", "3", "4", "5"});
    Client.Answer(6887, ReplyLike(WatchRow, {"c_profit_status=1", "c_profit_status=x"}));
    Click(window, "btnRefresh");
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_EQ(grid.Count(), 0);
    // The first row was logged before the second proved unreadable. Its line stays although the
    // grid is emptied.
    EXPECT_EQ(Grid(window, "dxtlRiskLog").Count(), 1);
}
