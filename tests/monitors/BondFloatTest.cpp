/*
 * Tests the bond yield monitor, window 667, together with the dialog that sets its bands. Call
 * 6841 fetches the rows and 6842 saves a band. A row's colour tells where its yield lies against
 * the band, and a yield outside can also sound. The dialog starts from the department and the
 * selected row of the monitor, and a successful save makes the monitor query again, so that the
 * colours follow the new band.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

// The yield of 3.01 lies inside the band from 2.95 to 3.05; tests override it to reach the limits
// or leave them.
constexpr const char* Bond =
    "c_exchange_type=1 vc_stock_code=019903 vc_stock_name=甲 c_stock_type=C l_current_amount=1000 "
    "en_last_price=2 en_begin_date=3 en_end_date=4 en_left_days=5 en_interest_per_hundred=6 "
    "en_left_interest=7 en_net_price=8 en_interest_attach=9 en_all_price=10 "
    "en_dq_syl_estimate=3.01 en_syl_estimate=3 en_syl_fdsx=3.05 en_syl_fdxx=2.95";

class BondFloatTest : public MonitorTest {
protected:
    static TdxTreeList& Bonds(const TForm& window) { return Grid(window, "dxtlBondFloat"); }
    std::string Saved() { return Join(FieldsAfterHead(Client.Last(6842)), " "); }
};

} // namespace

TEST_F(BondFloatTest, YieldsOutsideTheirBandAreColouredAndSound) {
    TForm& window = Open(667);
    Click(window, "chkZYZS");
    // The second row sits exactly on the upper limit of 3.05, which still counts as inside, so no
    // sound follows.
    Client.Answer(6841, ReplyLike(Bond, {"", "en_dq_syl_estimate=3.05"}));
    Click(window, "btnQuery");
    EXPECT_EQ(Client.Last(6841).Form, TPutForm::Inline);
    EXPECT_THAT(FieldsAfterHead(Client.Last(6841)), ElementsAre("l_branch_id=1"));
    EXPECT_EQ(CaptionedRow(Bonds(window)),
              "交易类别=上海A股 股票代码=019903 股票名称=甲 证券类别=C浮息国债 持仓量=1,000 "
              "最新价=2.00 发行日期=3 结束日期=4 剩余天数=5 国债年利率=6.000 到期剩余利息=7.000000 "
              "国债净价=8.000 当前国债利息=9.00000000 国债全价=10.00000000 "
              "当前国债年收益率%=3.0100 目标收益率%=3.000 目标收益率浮动上限%=3.050 "
              "目标收益率浮动下限%=2.950");
    EXPECT_THAT(Sounds, IsEmpty());

    // 2.5 lies below 2.95 and turns blue, 1200 lies above 3.05 and turns red. Two such rows in one
    // reply make a single sound.
    Client.Answer(6841, ReplyLike(Bond, {"en_dq_syl_estimate=2.5", "", "en_dq_syl_estimate=1200"}));
    Time.Advance(30s);
    EXPECT_THAT(RowColors(Bonds(window)), ElementsAre(clBlue, clBlack, clRed));
    EXPECT_THAT(Sounds, ElementsAre("msgsound"));

    Client.Answer(6841, ServerError(3, "忙"));
    Time.Advance(30s);
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙[3]"));
    // A failed refresh keeps the three rows and does not sound for them again.
    EXPECT_EQ(Bonds(window).Count(), 3);
    EXPECT_THAT(Sounds, ElementsAre("msgsound"));
}

TEST_F(BondFloatTest, TheDialogStartsFromTheRowAndItsDepartment) {
    // The monitor offers the operator's own department too, and the dialog does not.
    Server.Execute("delete from opbranchs where l_branch_id = 1");
    TForm& window = Open(667);
    Client.Answer(6841, ReplyLike(Bond, {"vc_stock_code=019901 c_stock_type=A", ""}));
    // Department 1 shows in the monitor but is missing from the dialog, so the save stops at the
    // empty choice.
    InDialog(window, "btnSet", [](TForm& dialog) { Click(dialog, "btnSave"); });
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择部门"));

    Choose(window, "cboBranch", "2");
    Click(window, "btnQuery");
    ClickRow(Bonds(window), 0);
    // Down moves from the first row to the second, 019903 of type C, and Return then opens the
    // dialog for it.
    Press("Down");
    InDialog([] { Press("Return"); },
             [](TForm& dialog) {
                 EXPECT_EQ(Find<TKvComboBox>(dialog, "hcmbStockType").Items().size(), 5u);
                 EXPECT_EQ(Find<TLabel>(dialog, "stStockCode").Caption(), "浮息九三");
                 Click(dialog, "btnSave");
             });
    // The float is derived from the row's band: 3.05 - 3 = 0.05.
    EXPECT_EQ(Saved(), "l_branch_id=2 c_exchange_type=1 vc_stock_code=019903 c_stock_type=C "
                       "en_estimate_float=3.000 en_float_percent=0.05 l_same=0");
}

TEST_F(BondFloatTest, ACodeOfAnotherTypeIsRefusedAndABandForAllChangesTheColours) {
    TForm& window = Open(667);
    Click(window, "btnQuery");
    EXPECT_THAT(RowColors(Bonds(window)), ElementsAre(clBlack, clBlack, clBlue, clRed));
    InDialog(window, "btnSet", [&](TForm& dialog) {
        // 019902 does not belong to the chosen type, and the refusal must come before a request is
        // sent.
        Type(dialog, "hedStockCode", "019902");
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("该证券不属于记帐国债"));
        EXPECT_THAT(Client.SentTo(6842), IsEmpty());

        Type(dialog, "hedStockCode", "019901");
        Click(dialog, "hcbStockType");
        // The two ticks exclude each other: asking for all bonds clears hcbStockType and locks
        // both the code and the type.
        Click(dialog, "hcbAllStock");
        EXPECT_FALSE(Find<TCheckBox>(dialog, "hcbStockType").Checked());
        EXPECT_FALSE(Find(dialog, "hedStockCode").Enabled());
        EXPECT_FALSE(Find(dialog, "hcmbStockType").Enabled());
        // A float of 2 around 3.000 makes a band from 1 to 5, wide enough to turn the blue and the
        // red row black.
        Type(dialog, "hedFloatPercent", "2");
        Click(dialog, "btnSave");
    });
    EXPECT_EQ(Saved(), "l_branch_id=1 c_exchange_type= vc_stock_code= c_stock_type=A "
                       "en_estimate_float=3.000 en_float_percent=2 l_same=1");
    EXPECT_THAT(RowColors(Bonds(window)), testing::Each(clBlack));
}

TEST_F(BondFloatTest, AFailedSaveKeepsTheDialogWithItsInputAndTheMonitorWaits) {
    TForm& window = Open(667);
    Click(window, "btnQuery");
    const std::size_t queries = Client.SentTo(6841).size();
    InDialog(window, "btnSet", [&](TForm& dialog) {
        // The error answers one call, so the same input goes through at the second click.
        Client.AnswerOnce(6842, ServerError(3, "忙"));
        Type(dialog, "hedFloatPercent", "2");
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("忙[3]"));
        EXPECT_TRUE(dialog.Showing());
        EXPECT_EQ(Find<TKvEdit>(dialog, "hedFloatPercent").Text(), "2");
        EXPECT_EQ(Client.SentTo(6841).size(), queries);

        Click(dialog, "btnSave");
        EXPECT_FALSE(dialog.Showing());
    });
    EXPECT_THAT(Saved(), HasSubstr("en_float_percent=2"));
    // The save brings exactly one further query, so the monitor neither misses the new band nor
    // asks twice.
    EXPECT_EQ(Client.SentTo(6841).size(), queries + 1);

    InDialog(window, "btnSet", [](TForm&) {});
    EXPECT_EQ(Client.SentTo(6841).size(), queries + 1) << "取消 leaves the rows as they are";
}
