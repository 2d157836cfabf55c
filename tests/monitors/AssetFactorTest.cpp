/*
 * Queries the three pages of window 645, each through a call of its own: accounts with 6812,
 * departments with 6810 and projects with 6811. The shared fixture turns to a page, runs its query
 * and returns the sent fields, which the tests compare before they look at captions and figures in
 * the grids.
 */
#include "tests/monitors/LevelPagesTest.h"

using AssetFactorTest = LevelPagesTest;

TEST_F(AssetFactorTest, EachPageAsksForAPeriodOfItsChosenObject) {
    const std::string month = "l_start_date=20240518 l_end_date=20240617 ";
    TForm& window = Open(645);
    EXPECT_EQ(QueryPage(window, "TabSheet1", 6812), month + "l_workgroup_id=101");
    EXPECT_EQ(QueryPage(window, "TabSheet3", 6810), month + "l_branch_id=1");
    TurnTo(window, "TabSheet2");
    // With no project chosen this click just opens a box, the first of the two taken at the end.
    Click(window, "btnQuery");
    Choose(window, "cboBranch", "2");
    EXPECT_EQ(QueryPage(window, "TabSheet2", 6811), month + "l_branch_id=2 l_project_id=21");

    // The period ends on 20240617 too, and an equal start is already refused.
    Type(window, "edtStartDate", "20240617");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择项目", "起始日期必须小于终止日期！"));
}

TEST_F(AssetFactorTest, EveryFigureStandsUnderItsCaptionAndAnyFailureEmptiesTheGrid) {
    // The empty price_factor must show as 0.00, and 1012.345 is rounded to 1012.35.
    const std::string factors = "l_start_date=1 l_end_date=2 vc_stock_code=3 vc_stock_name=甲 "
                                "price_factor= amount_factor=1012.345 c_bs=1";
    Reply(6812, factors + " start_amount=5 end_amount=6 start_price=7 end_price=8 start_profit=9 "
                          "end_profit=10");
    Reply(6810, factors);
    TForm& window = Open(645);
    QueryPage(window, "TabSheet1", 6812);
    QueryPage(window, "TabSheet3", 6810);
    const char* front = "起始日期=1 终止日期=2 证券代码=3 证券名称=甲 ";
    const char* back = "价格变动因素(%)=0.00 仓位变动因素(%)=1012.35 买卖方向=买入";
    EXPECT_EQ(CaptionedRow(Grid(window, "dxlGroupFactor")),
              Concat(front,
                     "期初数量=5 期末数量=6 期初价格=7 期末价格=8 期初总盈亏=9 期末总盈亏=10 ",
                     back));
    EXPECT_EQ(CaptionedRow(Grid(window, "dxlBranchFactor")), Concat(front, back));

    // The first row is good, yet the bad second one leaves the grid empty, without the rows shown
    // before.
    Reply(6810, factors, {"", "price_factor=x"});
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("部门市值波动因素查询出错：")));
    EXPECT_EQ(Grid(window, "dxlBranchFactor").Count(), 0);
}
