/*
 * Drives window 691, which lists suspended securities, and looks at the requests it sends as
 * function 6884, the rows it shows and the notices it raises. The answers come from the test
 * server's data unless a test sets its own through Reply. The conditions are entered in a dialog,
 * go into the next request and are stored for the next window. Time passes only through
 * Time.Advance, so the counts of timed requests are exact.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

#include <set>

namespace {

class SuspensionAlertTest : public MonitorTest {
protected:
    // The long text is the pattern row. Each entry of rows makes one row and names just the fields
    // that differ, so status=-1 alone is still security A.
    void Reply(const TStringList& rows) {
        Client.Answer(6884, ReplyLike("l_assetgroup_id=51 vc_assetgroup_name=甲 c_exchange_type=2 "
                                      "vc_stock_code=A vc_stock_name=乙 l_current_amount=1000 "
                                      "en_sz=2 en_untransfered_invest=3 en_fdyk=4 en_ljyk=5 "
                                      "en_zyk=6 vc_stock_status=停 l_suspension_days=7 "
                                      "en_next_value=8 status=0",
                                      rows));
    }
    std::string LastRequest() const { return Join(Client.Last(6884).Fields(), " "); }
};

} // namespace

TEST_F(SuspensionAlertTest, TheConditionsAreSentAndKept) {
    TForm* window = &Open(691);
    EXPECT_THAT(Client.SentTo(6884), IsEmpty());
    Click(*window, "hbtnPopulate");
    EXPECT_EQ(Client.Last(6884).Form, TPutForm::Call);
    EXPECT_EQ(LastRequest(),
              "version=1 vc_assetgroup_id=51,52,53,54 vc_exchange_type= vc_stock_code= l_N_days=0 "
              "c_stop=3");
    EXPECT_THAT(RowColors(Grid(*window, "dxStockStatus")),
                testing::IsSupersetOf({clBlack, clOlive, clFuchsia, clPurple, clMaroon, clRed}));

    InDialog(*window, "hbtnCondition", [&](TForm& dialog) {
        Tick(dialog, "hccmcboAssetGroup", "51,52");
        Tick(dialog, "KvcboExchType", "2");
        Choose(dialog, "KvcboStop", "0");
        Type(dialog, "hedDays", "90");
        Type(dialog, "KvedtInterCode", "999999");
        Click(dialog, "KvbtnSave");
        // The unknown code must leave the dialog open, since the correction and the second save
        // happen in the same one.
        EXPECT_THAT(TakeBoxes(), ElementsAre("股票代码不存在！"));
        Type(dialog, "KvedtInterCode", "009206");
        Click(dialog, "KvbtnSave");
    });
    const std::string chosen = "version=1 vc_assetgroup_id=51,52 vc_exchange_type=2 "
                               "vc_stock_code=009206 l_N_days=90 c_stop=0";
    // Saving queries at once: hbtnPopulate has not been clicked again since the dialog.
    EXPECT_EQ(LastRequest(), chosen);

    Close(*window);
    window = &Open(691);
    Close(Open(691)); // a second window takes nothing of the first with it
    // Without this the check below could be met by the request of the first window.
    Client.Requests.clear();
    Click(*window, "hbtnPopulate");
    EXPECT_EQ(LastRequest(), chosen);
}

TEST_F(SuspensionAlertTest, WithNoGroupTickedTheOperatorSeesHisOwnGroupsAlone) {
    // The request names no operator, and the server reads an empty list as every group.
    const auto groupsShown = [&] {
        TForm& window = Open(691);
        Click(window, "hbtnPopulate");
        std::set<std::string> groups;
        for (const std::string& group : ShownColumn(Grid(window, "dxStockStatus"), "资产组编号"))
            groups.insert(group);
        Close(window);
        return std::pair(Client.Last(6884).Value("vc_assetgroup_id"), groups);
    };
    Server.Execute("insert into groupstock (l_workgroup_id, vc_stock_code, l_current_amount,"
                   " en_untransfered_invest) values (201, '609103', 1000, 27400)");
    LogInAsClerk();
    EXPECT_EQ(groupsShown(), std::pair(std::string("53"), std::set<std::string>{"53"}));
    Server.Execute("delete from vopassetgroup where l_op_code = 1002");
    // An operator without groups must send -1. An empty list would bring him the rows of every
    // group.
    EXPECT_EQ(groupsShown(), std::pair(std::string("-1"), std::set<std::string>{}));
}

TEST_F(SuspensionAlertTest, TheNoticeListsFourRowsAsShownButNoneThatAFailureLeft) {
    // Seven rows, A to G, with statuses -1, 1, 2, 9, 3, 4 and 5. The notice is to hold C, E, F and
    // G, whose statuses are 2 to 5; D with 9 counts as unknown, although the number is higher.
    Reply({"status=-1", "vc_stock_code=B status=1", "vc_stock_code=C status=2",
           "vc_stock_code=D status=9", "vc_stock_code=E status=3", "vc_stock_code=F status=4",
           "vc_stock_code=G status=5"});
    TForm& window = Open(691);
    TdxTreeList& grid = Grid(window, "dxStockStatus");
    Click(window, "hbtnPopulate");
    EXPECT_EQ(
        CaptionedRow(grid),
        "资产组编号=51 资产组名称=甲 交易类别=深圳A股 证券代码=A 证券名称=乙 持仓数量=1,000.00 "
        "市值=2.00 成本=3.00 浮动盈亏=4.00 累计盈亏=5.00 总盈亏=6.00 证券状态=停 已停牌天数=7 "
        "即将触发阀值=8 状态=未知");
    EXPECT_THAT(NoticeTexts(window), IsEmpty());

    Click(window, "hcbxMsnAlert");
    // Sorting by code downwards makes the grid's order differ from that of the reply, so G, F, E,
    // C shows that the notice follows the grid.
    grid.SetSortedColumn({{ColumnOf(grid, "证券代码"), true}});
    Click(window, "hbtnPopulate");
    EXPECT_THAT(NoticeTexts(window), ElementsAre("以下证券状态已超过设置值：\n\r\n\r"
                                                 "51  G\n\r51  F\n\r51  E\n\r51  C\n\r"));

    // The earlier notice has to be gone first, or the check after the failed query would find it
    // and take it for a new one.
    Time.Advance(12s); // the notice closes
    Client.Answer(6884, ServerError(3, "忙"));
    Click(window, "hbtnPopulate");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("查询股票异常状态出错")));
    EXPECT_EQ(grid.Count(), 7);
    EXPECT_THAT(NoticeTexts(window), IsEmpty()) << "the rows kept are those of the query before";
}

TEST_F(SuspensionAlertTest, AStatusWithDecimalsIsItsLevel) {
    // The level has to be compared as a number: 3.0000 must give the name and the notice of level
    // 3, and -1.0000 must stay unknown.
    Reply({"vc_stock_code=E status=3.0000", "vc_stock_code=F status=-1.0000"});
    TForm& window = Open(691);
    Click(window, "hcbxMsnAlert");
    Click(window, "hbtnPopulate");
    EXPECT_THAT(ShownColumn(Grid(window, "dxStockStatus"), "状态"), ElementsAre("警戒", "未知"));
    EXPECT_THAT(NoticeTexts(window), ElementsAre("以下证券状态已超过设置值：\n\r\n\r51  E\n\r"));
}

TEST_F(SuspensionAlertTest, TheTimerRefreshesWhileItsBoxIsTickedAndRestsInTheThresholds) {
    TForm& window = Open(691);
    Time.Advance(60s);
    EXPECT_THAT(Client.SentTo(6884), IsEmpty());
    Click(window, "hbtnPopulate");
    Time.Advance(40s);
    EXPECT_EQ(Client.SentTo(6884).size(), 1u);

    Click(window, "chkAutoRefresh");
    Time.Advance(40s);
    // One request came from the button. Three more within 40 seconds fit a query at the moment of
    // ticking and one every 20 seconds after it.
    EXPECT_EQ(Client.SentTo(6884).size(), 4u);
    InDialog(window, "hbtnAlertSet", [&](TForm&) { Time.Advance(60s); });
    EXPECT_EQ(Client.SentTo(6884).size(), 4u);
    Time.Advance(20s);
    // Requests missed during the 60 seconds in the dialog are not made up: 20 seconds after it
    // closes there is one more, not four.
    EXPECT_EQ(Client.SentTo(6884).size(), 5u);
    Click(window, "chkAutoRefresh");
    Time.Advance(40s);
    EXPECT_EQ(Client.SentTo(6884).size(), 5u);
}

TEST_F(SuspensionAlertTest, LeavingTheConditionsWithoutOkKeepsThoseLastConfirmed) {
    TForm* window = &Open(691);
    InDialog(*window, "hbtnCondition", [](TForm& dialog) {
        Tick(dialog, "hccmcboAssetGroup", "51");
        Type(dialog, "hedDays", "9");
        Click(dialog, "KvbtnSave");
    });
    // The save has already sent its query, so this is the confirmed state that both later requests
    // are measured against.
    const std::string confirmed = LastRequest();
    EXPECT_THAT(confirmed, HasSubstr("vc_assetgroup_id=51 vc_exchange_type= vc_stock_code= "
                                     "l_N_days=9 c_stop=3"));

    InDialog(*window, "hbtnCondition", [](TForm& dialog) {
        // Each condition gets another value than the confirmed one, so a single control that took
        // effect despite BtnExit would show in the request.
        Tick(dialog, "hccmcboAssetGroup", "52");
        Tick(dialog, "KvcboExchType", "2");
        Choose(dialog, "KvcboStop", "0");
        Type(dialog, "hedDays", "90");
        Type(dialog, "KvedtInterCode", "009206");
        Click(dialog, "BtnExit");
    });
    Click(*window, "hbtnPopulate");
    EXPECT_EQ(LastRequest(), confirmed);

    Close(*window);
    window = &Open(691);
    // A new window has just the stored conditions to go by, which tells whether the abandoned
    // dialog wrote to the store.
    Click(*window, "hbtnPopulate");
    EXPECT_EQ(LastRequest(), confirmed) << "what is stored is what was confirmed";
}
