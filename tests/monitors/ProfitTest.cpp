/*
 * Drives the stock profit window, opened as 660, whose three pages ask 6827 by account, 6826 by
 * project and 6825 by branch. Requests are compared through QueryPage from the shared fixture,
 * rows through canned replies, and thresholds by saving them in the dialog and querying again.
 */
#include "platform/system/Registry.h"
#include "tests/monitors/LevelPagesTest.h"

using ProfitTest = LevelPagesTest;

TEST_F(ProfitTest, EachPageAsksForItsChosenObject) {
    TForm& window = Open(660);
    EXPECT_EQ(QueryPage(window, "TabSheet1", 6827), Today + "l_workgroup_id=101");
    TurnTo(window, "TabSheet2");
    // No project is chosen yet, so the page answers with a box.
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择项目"));

    TurnTo(window, "TabSheet3");
    // Choosing branch 3 also settles the project: the project page, refused above, then sends 31
    // without a choice of its own.
    Choose(window, "cboBranch", "3");
    EXPECT_EQ(QueryPage(window, "TabSheet3", 6825), Today + "l_branch_id=3");
    EXPECT_EQ(QueryPage(window, "TabSheet2", 6826), Today + "l_project_id=31");

    Type(window, "edtStartDate", "20240618");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期不能大于终止日期！"));

    Click(window, "KvBitBtn4");
    EXPECT_THAT(Application().MDIChildren(), IsEmpty());
    EXPECT_TRUE(TRegistryKey(RegistryRoot + "frmProfit\\dxlGroupProfit").Exists());
}

TEST_F(ProfitTest, TheRowsBeforeAFailureShowWithTheirLevels) {
    // A status of 7 is a number, so its row is shown, in black. The x ends the reading, so neither
    // that row nor the one after it appears.
    Reply(6827,
          "l_start_date=1 l_end_date=2 l_workgroup_id=3 vc_workgroup_name=甲 vc_stock_code=5 "
          "vc_stock_name=乙 avgprice=1007.005 curprice=8 en_ratio=-9 status=3 c_bs=1",
          {"", "status=7", "status=x", ""});
    TForm& window = Open(660);
    Click(window, "btnQuery");
    const TdxTreeList& grid = Grid(window, "dxlGroupStock");
    EXPECT_EQ(CaptionedRow(grid),
              "起始日期=1 终止日期=2 资金帐号=3 帐号名称=甲 股票代码=5 股票名称=乙 "
              "成本价=1007.01 市价=8.00 盈亏比例=-9.00 状态=警戒 买卖方向=买入");
    EXPECT_THAT(RowColors(grid), ElementsAre(clPurple, clBlack));
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("帐号股票盈亏查询出错：")));
}

TEST_F(ProfitTest, APageOfTheDialogReplacesItsOwnSetAlone) {
    // Taken before the dialog saves, so that the comparison afterwards reveals a change to other
    // pages' thresholds.
    const TStringList others = RowsBut("l_key = 100 and l_workgroup_id = 0");
    TForm& window = Open(660);
    InDialog(window, "KvBitBtn2", [](TForm& dialog) {
        // The # stands for the level number in the names of the edit boxes, as in
        // kvedtRatio5Group.
        TypeLevels(dialog, "kvedtRatio#Group", {"25", "20", "15", "10", "5"});
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    EXPECT_EQ(RowsBut("l_key = 100 and l_workgroup_id = 0"), others);
    InDialog(window, "KvBitBtn2", [](TForm& dialog) {
        EXPECT_EQ(ShownLevels(dialog, "kvedtRatio#Group"), "25,20,15,10,5");
        EXPECT_EQ(ShownLevels(dialog, "kvedtRatio#Branch"), "-2,-6,-10,-15,-20");
    });
    Click(window, "btnQuery");
    EXPECT_THAT(ShownColumn(Grid(window, "dxlGroupStock"), "状态"),
                ElementsAre("严重关注", "客户通知", "严重警戒", "严重关注"));
}
