/*
 * Scripted answers to request 6809 feed window 644, and the tests read back its request fields,
 * cells, row colours and boxes. The first test goes from a good reply to an unreadable one and
 * then to a clerk's login. The second saves thresholds for two contracts through the dialog, then
 * queries again to see the new levels in the grid.
 */
#include "tests/support/MonitorTest.h"

using ContractAssetTest = MonitorTest;

TEST_F(ContractAssetTest, ItAsksAtOpeningAndAFailureEmptiesTheGrid) {
    const char* contract = "vc_contract_id=A1 vc_contract_name=甲|乙 contract_cur_asset=1234.5 "
                           "contract_begin_asset=2000 asset_ratio=1234.565 status=3";
    Client.Answer(6809, ReplyLike(contract));
    TForm& window = Open(644);
    TdxTreeList& grid = Grid(window, "dxlContractAsset");
    EXPECT_THAT(FieldsAfterHead(Client.Last(6809)), ElementsAre("l_start_date=0", "l_end_date=0"));
    EXPECT_EQ(CaptionedRow(grid), "合同编号=A1 合同名称=甲|乙 当前总资产=1234.5 委托总资产=2000 "
                                  "资产比例=1234.57 状 态=警戒");
    EXPECT_EQ(RowColor(grid, 0), clPurple);

    // The first row is still good; the bad status in the second empties the whole grid.
    Client.Answer(6809, ReplyLike(contract, {"", "status=x"}));
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("合同资产查询出错：")));
    EXPECT_EQ(grid.Count(), 0);

    Client.Answer(6809, ReplyLike(contract));
    LogInAsClerk();
    EXPECT_FALSE(Find(Open(644), "btnSet").Enabled());
}

TEST_F(ContractAssetTest, ThresholdsAreKeptPerContractAndChangeTheLevels) {
    // The quote must survive being ticked, saved and read back; SQL doubles it, while the dialog
    // shows A'2.
    Server.Execute("update contract set vc_contract_id = 'A''2' where vc_contract_id = '7002'");
    const char* written = "l_key = 5 and vc_contract_id in ('7001', 'A''2')";
    const TStringList others = RowsBut(written);
    TForm& window = Open(644);
    InDialog(window, "btnSet", [&](TForm& editor) {
        EXPECT_EQ(ShownLevels(editor, "kvedtRatio#"), "98,95,92,88,84");
        Tick(editor, "cboContract", "7001,A'2");
        TypeLevels(editor, "kvedtRatio#", {"500", "400", "300", "200", "150"});
        // Only the first save fails, so the second click must send the same edits again from the
        // open dialog.
        Client.AnswerOnce(6901, ServerError(3, "忙"));
        Click(editor, "btnSave");
        Click(editor, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("忙", "阀值设置成功！"));
        EXPECT_TRUE(editor.Showing());
    });
    InDialog(window, "btnSet", [&](TForm& editor) {
        Tick(editor, "cboContract", "A'2");
        Press("Tab");
        EXPECT_EQ(ShownLevels(editor, "kvedtRatio#"), "500,400,300,200,150");
    });
    EXPECT_EQ(RowsBut(written), others);
    Click(window, "btnQuery");
    EXPECT_EQ(RowColor(Grid(window, "dxlContractAsset"), 0), clRed);
}
