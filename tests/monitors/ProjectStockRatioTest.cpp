/*
 * Drives the project holding ratio window, opened as 661, which asks 6828 with a date and the
 * ticked projects. One test follows the conditions into the request and the rows onto the grid;
 * the other tries the dialog that saves a minimum and maximum through 6901 and then looks at the
 * effect on the colours.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

using ProjectStockRatioTest = MonitorTest;

TEST_F(ProjectStockRatioTest, ItMarksLowAndHighAndKeepsItsRowsOverAFailure) {
    Client.Answer(6828, ReplyLike("l_query_date=1 l_project_id=2 vc_project_name=甲 en_sz=4000 "
                                  "en_balance=500 en_ratio=88.885 status=0",
                                  {"", "status=1", "status=5", "status=3"}));
    TForm& window = Open(661);
    Tick(window, "cboProject", "11,21");
    Tick(window, "cboBranch", "2,3");
    // Leaving the branch box applies it to the projects: 11 is dropped from the ticked ones, 21
    // stays, and 21 and 31 are what is offered.
    Press("Tab");
    EXPECT_EQ(Find<TKvCheckCombo>(window, "cboProject").Text(), "21");
    Tick(window, "cboProject", "21,31");
    EXPECT_THAT(Find<TKvCheckCombo>(window, "cboProject").Items(),
                ElementsAre("21|砚池稳健", "31|衡岫对冲"));
    Click(window, "btnQuery");
    EXPECT_THAT(FieldsAfterHead(Client.Last(6828)),
                ElementsAre("l_query_date=20240617", "vc_project_id=21,31"));

    Client.Answer(6828, ServerError(3, "忙"));
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("项目持仓比例查询出错：忙[3]"));
    TdxTreeList& grid = Grid(window, "dxlProjectStockRatio");
    // The total is worked out as en_sz plus en_balance, 4000 + 500 = 4,500.00. The rows are still
    // those of the first query, since the failed one leaves the grid as it was.
    EXPECT_EQ(CaptionedRow(grid), "日 期=1 项目编号=2 项目名称=甲 当前市值=4,000.00 "
                                  "资产总额=4,500.00 持仓比例=88.89 状 态=正常");
    // Status 1 is low and 5 is high; 3 has no meaning here and shows as unknown in black.
    EXPECT_THAT(ShownColumn(grid, "状 态"), ElementsAre("正常", "偏低", "偏高", "未知"));
    EXPECT_THAT(RowColors(grid), ElementsAre(clBlack, clFuchsia, clRed, clBlack));

    Click(window, "KvBitBtn4");
    EXPECT_THAT(Application().MDIChildren(), IsEmpty());
}

TEST_F(ProjectStockRatioTest, OnlyARisingPairWithinAHundredIsSaved) {
    const TStringList others = RowsBut("l_key = 20");
    TForm& window = Open(661);
    InDialog(window, "KvBitBtn2", [&](TForm& editor) {
        EXPECT_EQ(Find<TEdit>(editor, "kvedtRatioMin").Text(), "60");
        // Tries one pair and returns the texts of the boxes it caused, so a refused pair leaves
        // the editor open for the next.
        const auto save = [&](const char* minimum, const char* maximum) {
            Find<TEdit>(editor, "kvedtRatioMin").SetText(minimum);
            Type(editor, "kvedtRatioMax", maximum);
            Click(editor, "btnSave");
            return Join(TakeBoxes(), ";");
        };
        EXPECT_EQ(save("", "10"), "阀值不能为空");
        EXPECT_EQ(save("0", "101"), "阀值必须在0～100之间");
        EXPECT_EQ(save("-5", "-1"), "阀值必须在0～100之间");
        EXPECT_EQ(save("10", "10"), "最小值必须小于最大值");
        // The order of the pair is checked before its range: this minimum is far above 100, yet
        // the complaint is that it is not below the maximum.
        EXPECT_EQ(save("99999999999", "10"), "最小值必须小于最大值");
        EXPECT_THAT(Client.SentTo(6901), IsEmpty());
        Client.AnswerOnce(6901, ServerError(3, "忙"));
        // Both limits are allowed, as 0 and 100 get as far as the server. Its refusal is shown and
        // the editor stays open for another try.
        EXPECT_EQ(save("0", "100"), "忙");
        save("0", "1");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    // The minimum is stored under l_value 1 and the maximum under 5.
    EXPECT_EQ(Stored("l_key = 20 and l_value in (1, 5)"), "0,1");
    EXPECT_EQ(RowsBut("l_key = 20"), others);
    Click(window, "btnQuery");
    // With the maximum at 1 all projects on the grid lie above it.
    EXPECT_THAT(RowColors(Grid(window, "dxlProjectStockRatio")), testing::Each(clRed));
}
