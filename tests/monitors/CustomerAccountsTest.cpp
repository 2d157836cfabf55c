// The two monitors of customer total accounts: their sum (648), and their two parts (649).

#include "tests/support/MonitorTest.h"

using CustomerAccountsTest = MonitorTest;

TEST_F(CustomerAccountsTest, TheSumIsAskedForTheMonitoringDate) {
    const char* customer = "l_date=20240617 l_id=9 vc_name=甲 en_total_asset=1234.5 "
                           "en_entrust_asset=1000 en_ratio=123.45 status=1";
    // The rows of the reply are built on this one text; each string in a list after it replaces
    // some of its fields in one more row, and an empty string leaves the row as it is.
    Client.Answer(6817, ReplyLike(customer));
    TForm& window = Open(648);
    EXPECT_THAT(FieldsAfterHead(Client.Last(6817)), ElementsAre("l_qry_date=20240617"));
    EXPECT_EQ(
        CaptionedRow(Grid(window, "dxlAsset")),
        "日期=20240617 客户总帐号=9 总帐号名称=甲 总资产=1234.5 平仓线=1000 比例=123.45 状态=关注");

    // The blank status in the second row fails the reply, and the good row before it goes too.
    Client.Answer(6817, ReplyLike(customer, {"", "status="}));
    Type(window, "edtStartDate", "20240603");
    Click(window, "btnQuery");
    EXPECT_EQ(Client.Last(6817).Value("l_qry_date"), "20240603");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("客户帐号总市值监控出错：")));
    EXPECT_EQ(Grid(window, "dxlAsset").Count(), 0);
}

TEST_F(CustomerAccountsTest, SavingTheSumsThresholdsSparesThoseOfTheNetValueMonitor) {
    // The ifnull matches a global row stored either as -1 or as null. The update below makes it
    // null, so the save has to find that form as well.
    const char* global = "l_key = 7 and ifnull(l_assetgroup_id, -1) = -1";
    Server.Execute(Concat("update alertset set l_assetgroup_id = null where ", global));
    const TStringList others = RowsBut(global);
    // Without these rows of the same key, comparing the others afterwards would prove nothing
    // about them.
    ASSERT_NE(Stored("l_key = 7 and l_assetgroup_id = 0"), "");

    TForm& window = Open(648);
    InDialog(window, "btnSet", [&](TForm& editor) {
        EXPECT_EQ(ShownLevels(editor, "kvedtRatio#"), "150,130,120,110,105");
        Type(editor, "kvedtRatio5", "900");
        // The failed save leaves the dialog open with 900 still typed; the second click stores it
        // and closes the dialog.
        Client.AnswerOnce(6901, ClientFailure("断线"));
        Click(editor, "btnSave");
        Click(editor, "btnSave");
        EXPECT_TRUE(editor.Closed());
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("断线", "阀值设置成功！"));
    EXPECT_EQ(Stored(global), "150,130,120,110,900");
    EXPECT_EQ(RowsBut(global), others);
    Click(window, "btnQuery");
    EXPECT_THAT(RowColors(Grid(window, "dxlAsset")), testing::Each(clRed));
}

TEST_F(CustomerAccountsTest, ThePartsOpenOnTheSecondPageAndTheFinancingLevelWins) {
    // Here the row read before the bad status stays in the grid, unlike in window 648.
    Client.Answer(6831, ReplyLike("l_date=1 vc_name=甲 l_workgroup_id=3 vc_workgroup_name=乙 "
                                  "en_sz=5000 en_low_balance=6000 en_ratio=7000 status=5",
                                  {"", "status=x"}));
    Client.Answer(6818, ReplyLike("l_date=1 l_id=2 vc_name=甲 en_pz_asset=4000 en_pz_ratio=5000 "
                                  "pz_status=2 en_db_asset=7000 en_db_ratio=8000 db_status=4",
                                  {"", "pz_status=0"}));
    TForm& window = Open(649);
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("单个配资帐号市值查询：")));
    EXPECT_EQ(CaptionedRow(Grid(window, "dxlGroupAsset")),
              "日期=1 客户总帐号=甲 资金帐号=3 帐号名称=乙 总市值=5,000.00 配资总额=6,000.00 "
              "比例=7000.00 状态=客户通知");

    TurnTo(window, "TabSheet1");
    TdxTreeList& grid = Grid(window, "dxlAsset");
    EXPECT_EQ(grid.Count(), 0);
    // The page in front had asked for nothing that filled its grid; the timer alone brings its
    // rows.
    Time.Advance(20s);
    EXPECT_THAT(FieldsAfterHead(Client.Last(6818)), ElementsAre("l_qry_date=20240617"));
    EXPECT_EQ(
        CaptionedRow(grid),
        "日期=1 客户总帐号=2 总帐号名称=甲 配资总市值=4,000.00 配资比例=5000.00 状态=严重关注 "
        "担保总市值=7,000.00 担保比例=8000.00 状态=严重警戒");
    // The first row has pz_status 2 and db_status 4 and takes the colour of 2, though 4 is the
    // graver. The second has pz_status 0, so db_status 4 colours it.
    EXPECT_THAT(RowColors(grid), ElementsAre(clFuchsia, clMaroon));
}

TEST_F(CustomerAccountsTest, OnlyThePartInFrontIsSaved) {
    // The fifth level is null, and the editor then shows zeros for all five instead of 4, 3, 2, 1
    // and a gap.
    Given("(8, 'global', -1, 4, 3, 2, 1, null)");
    const TStringList others = RowsBut("l_key = 9");
    TForm& window = Open(649);
    InDialog(window, "btnSet", [&](TForm& editor) {
        EXPECT_EQ(ShownLevels(editor, "edtPZRatio#"), "0,0,0,0,0");
        // This edit stays on the page that is not in front when saving, so 77 must not reach the
        // table.
        Type(editor, "edtPZRatio1", "77");
        TurnTo(editor, "ts2");
        Type(editor, "edtDBRatio5", "900");
        Click(editor, "btnSave");
        EXPECT_TRUE(editor.Closed());
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    EXPECT_EQ(Stored("l_key = 9"), "160,140,130,120,900");
    EXPECT_EQ(RowsBut("l_key = 9"), others);
    TurnTo(window, "TabSheet1");
    Click(window, "btnQuery");
    EXPECT_THAT(RowColors(Grid(window, "dxlAsset")), testing::Each(clRed));
}
