/*
 * Drives window 643 by control names and compares the requests it sends, the rows and colours it
 * shows and the pace of its timer. A test scripts a reply or sets boxes, queries a page, then
 * reads back the request or the grid. The pages send 6808, 6807 and 6806, and the boxes keep their
 * state while the test turns from page to page.
 */
#include "tests/monitors/LevelPagesTest.h"

using StockAssetTest = LevelPagesTest;

TEST_F(StockAssetTest, EachPageSendsItsOwnRequest) {
    TForm& window = Open(643);
    const auto& projects = Find<TKvCheckCombo>(window, "cboProject");
    Tick(window, "cboGroup", "101,103");
    EXPECT_EQ(QueryPage(window, "TabSheet1", 6808),
              Today + "vc_workgroup_id=101,103 l_action_in=0 vc_check=0, vc_status=");

    TurnTo(window, "TabSheet2");
    EXPECT_EQ(projects.Items().size(), 5u);
    // Ticking branch 3 cuts the five projects to one. mniShowAll lifts that cut, so 32 can be
    // ticked though it is not in the shortened list, while the branch tick itself stays and
    // reaches the request of TabSheet3.
    Tick(window, "cboBranch", "3");
    EXPECT_THAT(projects.Items(), ElementsAre("31|衡岫对冲"));
    Choose(window, "hcmbType", "2");
    Click(window, "mniShowAll");
    Tick(window, "cboProject", "32");
    EXPECT_EQ(QueryPage(window, "TabSheet2", 6807),
              Today + "l_branch_id=0 vc_project_id=32 l_action_in=2 vc_check=1, vc_status=");
    EXPECT_EQ(Grid(window, "dxlProjectStockAsset").Count(), 3);

    Tick(window, "cboStatus", "4,5");
    EXPECT_EQ(QueryPage(window, "TabSheet3", 6806),
              Today + "vc_branch_id=3 l_action_in=2 vc_check=1, vc_status=4,5");
}

TEST_F(StockAssetTest, RowsAreFilteredAndColouredByTheGraverLevel) {
    Reply(6808,
          "l_workgroup_id=1 vc_workgroup_name=甲 l_date=3 vc_stock_code=4 vc_stock_name=乙 "
          "stockasset=1006 stockratio=1007 status=0 c_bs=2 en_untransfered_invest=1010 cbratio=11 "
          "stockasset_5=1012 stockratio_5=13 status_5=0 en_invest_ratio=15",
          {"status=1 status_5=3", "stockasset=0.00 status=5", "vc_stock_code=ALL"});
    TForm& window = Open(643);
    const TdxTreeList& grid = Grid(window, "dxlGroupStockAsset");
    Click(window, "btnQuery");
    EXPECT_EQ(CaptionedRow(grid),
              "资金帐号=1 帐号名称=甲 日期=3 股票代码=4 股票名称=乙 市值资产=1,006.00 "
              "占总资产比例%=1007.00 状态=关注 买卖方向=卖出 资金占用=1,010.00 "
              "成本占总资产比例%=11.00 市值资产(五日均价)=1,012.00 占总资产比例(五日均价)%=13.00 "
              "状态(五日均价)=警戒 成本占净资产比例%=15.00");
    // The first row has levels 1 and 3 and takes purple, the colour of 3. The clicks below trade
    // the black ALL row, at level 0, for the zero-asset row at level 5, which is red.
    EXPECT_THAT(RowColors(grid), ElementsAre(clPurple, clBlack));
    for (const char* control : {"chkAssetZero", "chkShowSingle", "hbbRefresh"})
        Click(window, control);
    EXPECT_THAT(RowColors(grid), ElementsAre(clPurple, clRed));

    Client.Answer(6808, ServerError(3, "忙"));
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("帐号股票资产查询出错：忙[3]"));
    EXPECT_EQ(grid.Count(), 0);
}

TEST_F(StockAssetTest, TheTimerRunsFromTheStartWithThePeriodInTheEdit) {
    TForm* window = &Open(643);
    const auto ticksIn = [&](std::chrono::seconds time) {
        Client.Requests.clear();
        Time.Advance(time);
        return Client.SentTo(6808).size();
    };
    EXPECT_EQ(ticksIn(40s), 2u);
    InDialog(*window, "KvBitBtn2", [&](TForm&) { EXPECT_EQ(ticksIn(40s), 0u); });
    Type(*window, "hedSecond", "5");
    EXPECT_EQ(ticksIn(15s), 3u);
    // An empty period stops the timer. Reopened, the window sends two queries in 120 seconds
    // instead of two in 40, so it does not return with the period it first had.
    Type(*window, "hedSecond", "");
    EXPECT_EQ(ticksIn(120s), 0u);

    Close(*window);
    Open(643);
    EXPECT_EQ(ticksIn(120s), 2u);
}

TEST_F(StockAssetTest, SavedThresholdsChangeTheLevels) {
    TForm& window = Open(643);
    InDialog(window, "KvBitBtn2", [](TForm& list) {
        InDialog(list, "hbtnAdd", [](TForm& editor) {
            Tick(editor, "cboGroup", "101");
            Type(editor, "kvedtRatio5Group", "1");
            Click(editor, "btnSave");
        });
    });
    EXPECT_EQ(TakeBoxes().back(), "阀值设置成功！");
    Click(window, "btnQuery");
    EXPECT_EQ(RowColor(Grid(window, "dxlGroupStockAsset"), 0), clRed);

    LogInAsClerk();
    EXPECT_FALSE(Find(Open(643), "KvBitBtn2").Enabled());
}
