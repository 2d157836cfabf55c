/*
 * Checks window 664, whose three pages share function 6837 and differ in l_action_id and in the
 * one id field they fill. Rows are scripted with Reply or come from the fixture, and the tests
 * read requests, captions and row colours back through the grids.
 */
#include "tests/monitors/LevelPagesTest.h"

using StockHoldTest = LevelPagesTest;

TEST_F(StockHoldTest, OneFunctionServesAllPages) {
    TForm& window = Open(664);
    const auto request = [](const char* action, const char* ids, const char* groupType) {
        return Concat("l_action_id=", action, " l_query_date=20240617 ", ids,
                      " l_group_type=", groupType);
    };
    EXPECT_EQ(QueryPage(window, "TabSheet1", 6837),
              request("3", "vc_branch_id= vc_project_id= vc_workgroup_id=101", "1"));
    TurnTo(window, "TabSheet2");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择项目"));
    // Choosing branch 2 also selects project 21. TabSheet2 sends the project with the branch left
    // blank, and TabSheet3 the reverse.
    Choose(window, "cboBranch", "2");
    EXPECT_EQ(QueryPage(window, "TabSheet2", 6837),
              request("2", "vc_branch_id= vc_project_id=21 vc_workgroup_id=", "1"));
    Click(window, "rdoGb");
    EXPECT_EQ(QueryPage(window, "TabSheet3", 6837),
              request("1", "vc_branch_id=2 vc_project_id= vc_workgroup_id=", "2"));
}

TEST_F(StockHoldTest, TheStatusColumnFollowsTheGroupingAndAFailureKeepsTheRows) {
    const char* group = "l_workgroup_id=1 vc_workgroup_name=甲 vc_hy=乙 vc_gb=丙 en_sz=1005 "
                        "en_sz_all=1006 en_ratio=7 status=4";
    Reply(6837, group);
    TForm* window = &Open(664);
    const TdxTreeList& grid = Grid(*window, "dxlGroupStockHold");
    Click(*window, "btnQuery");
    EXPECT_EQ(CaptionedRow(grid),
              "资金帐号=1 帐号名称=甲 行业=乙 股本=丙 市值=1,005.00 总市值=1,006.00 "
              "占总市值比例(%)=7.00 状态=严重警戒");

    // The level x in the second row cannot be read and fails the whole reply, so the maroon row of
    // the first query stays and not even the valid first row is taken over.
    Reply(6837, group, {"status=1", "status=x"});
    Click(*window, "rdoGb");
    Click(*window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("股票持仓比例查询出错：")));
    EXPECT_THAT(RowColors(grid), ElementsAre(clMaroon));
    EXPECT_EQ(ShownCaptions(Grid(*window, "dxlBranchStockHold")).back(), "占总市值比例(%)");

    // The grouping is not remembered: a reopened window is back at the one that has a status
    // column.
    Close(*window);
    EXPECT_EQ(ShownCaptions(Grid(Open(664), "dxlGroupStockHold")).back(), "状态");
}

TEST_F(StockHoldTest, SavedThresholdsChangeTheLevels) {
    TForm& window = Open(664);
    InDialog(window, "btnSet", [](TForm& dialog) {
        Type(dialog, "kvedtRatio5Group", "34");
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    Click(window, "btnQuery");
    EXPECT_THAT(RowColors(Grid(window, "dxlGroupStockHold")),
                ElementsAre(clRed, clPurple, clFuchsia));
}
