/*
 * Drives two windows on repurchase business: 692 lists contracts through 6890 and queries as soon
 * as it opens, while 690 lists pledged bonds through 6730 and waits for a click or for its
 * condition dialog. The two field lists serve as the usual row, of which a test overrides single
 * fields. The tests follow conditions from the controls into the request, and rows from the reply
 * into grid and notice.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

// The ratio is a fraction, so 1.57 is shown as 157.00%.
constexpr const char* Contract =
    "l_date=1 l_project_id=2 vc_project_name=甲 l_workgroup_id=3 vc_workgroup_name=乙 "
    "vc_contract_id=H4 en_sz_balance=5000 en_balance=6 en_repurchase_ratio=1.57 status=0";

constexpr const char* PledgedBond =
    "l_date=1 l_project_id=2 vc_project_name=甲 l_workgroup_id=3 vc_workgroup_name=乙 "
    "vc_stockholder_id=4 c_exchange_type=2 vc_stock_code=5 vc_stock_name=丙 en_last_price=6 "
    "en_last_price2=7 en_termtomaturity=8 en_duration=9 en_convexity=10 c_appraise=2 l_end_date=11 "
    "l_fx_date=12 l_remind_date=13 l_remind_dispose=14 l_margin_amount=15 en_convert_rate=16 "
    "l_converted_amount=17 en_zzyk_ratio=0.18 en_total_balance=19 en_actual_ratio=0.2 status=3 "
    "en_syl=0.21 en_all_duration=22";

using AgreedRepurchaseTest = MonitorTest;
using QuotedRepurchaseTest = MonitorTest;

} // namespace

TEST_F(AgreedRepurchaseTest, QueriesAtOnceAndNamesTheContractsAboveNormal) {
    // Three rows with status 2, 0 and 5, the last without a contract number.
    Client.Answer(6890, ReplyLike(Contract, {"status=2", "", "status=5 vc_contract_id="}));
    TForm& window = Open(692);
    const TdxTreeList& grid = Grid(window, "dxtlData");
    EXPECT_EQ(CaptionedRow(grid),
              "日期=1 项目编号=2 项目名称=甲 资金帐号=3 资金帐号名称=乙 合同号=H4 "
              "市值=5,000.00 初始交易金额=6.00 履约率(%)=157.00% 状态=严重关注");
    EXPECT_THAT(RowColors(grid), ElementsAre(clFuchsia, clBlack, clRed));
    // Amounts are summed over the three rows, 3 × 5,000 and 3 × 6, and the ratio is left without a
    // sum.
    EXPECT_EQ(Join(ShownFooter(grid), "|"), "累计[3]||||||15,000.00|18.00||");
    // The normal row is left out, and the missing contract number leaves empty brackets instead of
    // dropping the entry.
    EXPECT_THAT(NoticeTexts(window),
                ElementsAre("以下履约率不正常：\n\r\n\r甲 - 乙(H4)\n\r甲 - 乙()\n\r"));

    Tick(window, "cboWorkGroup", "101,104");
    // Ticking project 12 after the accounts narrows them: 101 and 104 were ticked, and the request
    // below carries 104 alone.
    Tick(window, "cboProject", "12");
    Tick(window, "cboStatus", "1,5");
    Type(window, "hedEndDate", "20240616");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期不能大于结束日期！"));
    Type(window, "hedEndDate", "20240618");
    Client.Answer(6890, ServerError(3, "忙"));
    Click(window, "btnQuery");
    EXPECT_EQ(Client.Last(6890).Form, TPutForm::Call);
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6890)), " "),
              "l_action_in=0 l_date_begin=20240617 l_date_end=20240618 vc_project_id=12 "
              "vc_workgroup_id=104 vc_status=1,5");
    EXPECT_THAT(TakeBoxes(), ElementsAre("约定购回履约率查询出错：执行6890:[3]忙"));
    // A failure empties this grid, whereas the pledged bond window keeps its rows.
    EXPECT_EQ(grid.Count(), 0);
}

TEST_F(AgreedRepurchaseTest, TheTimerRunsFromTheFirstQueryAndRestsInTheThresholdDialog) {
    TForm& window = Open(692);
    Time.Advance(100s);
    // One request from the opening and five from ticks in 100 seconds.
    EXPECT_EQ(Client.SentTo(6890).size(), 6u);
    EXPECT_EQ(RowColor(Grid(window, "dxtlData"), 0), clBlack);

    InDialog(window, "btnConfigSet", [&](TForm&) {
        Time.Advance(100s);
        // Puts a threshold row straight into the server's data while the dialog is open. No tick
        // fetches it during those 100 seconds; the one query made on closing does, and the first
        // row turns from black to olive.
        Given("(58, 'global', 0, 200, 4, 3, 2, 1)");
    });
    EXPECT_EQ(Client.SentTo(6890).size(), 7u);
    EXPECT_EQ(RowColor(Grid(window, "dxtlData"), 0), clOlive);
    // Two more ticks show that the timer runs again after the dialog.
    Time.Advance(40s);
    EXPECT_EQ(Client.SentTo(6890).size(), 9u);
}

TEST_F(QuotedRepurchaseTest, RefreshListsEveryCouponWithinTheDays) {
    TForm& window = Open(690);
    EXPECT_THAT(Client.SentTo(6730), IsEmpty());
    // The first two rows keep the usual 14 days to the coupon, beyond the 5 set below, so they
    // stay out of the notice.
    TStringList rows{"", "status=-1"};
    // Each value goes into the code as well, so the notice shows which days were accepted.
    for (const char* days : {"5", "0", "6", "-2", "", "1.5", "1", "5.0000"})
        rows.push_back(Concat("vc_stock_code=B", days, " l_remind_dispose=", days));
    Client.Answer(6730, ReplyLike(PledgedBond, rows));
    Click(window, "hcbxDeposeAlert");
    Type(window, "KvEdit1", "5");
    Type(window, "hedDays", "30");
    Click(window, "hbtnPopulate");

    const TdxTreeList& grid = Grid(window, "dxtlQuoteMargin");
    // The 30 typed into hedDays is not sent because its check box, hcbxBondLimitDays, has not been
    // ticked.
    EXPECT_EQ(Client.Last(6730).Value("l_limit_days"), "0");
    EXPECT_EQ(CaptionedRow(grid),
              "日期=1 项目编号=2 项目名称=甲 资金帐号=3 帐号简称=乙 股东代码=4 交易类别=深圳A股 "
              "证券代码=5 证券名称=丙 净价=6.000 全价=7.000 剩余年限=8.00 久期=9.00 凸性=10.00 "
              "信用评级=AA+ 到期日=11 付息日=12 离到期日剩余天数=13 离付息日剩余天数=14 "
              "质押数量=15.00 折算率=16.00 折算后数量=17.00 占质押库的比例%=18.00% "
              "折算后质押库额度=19.00 实际备用比例%=20.00% 状态=警戒 到期收益率%=21.00% "
              "整体久期=22.00");
    EXPECT_EQ(RowColor(grid, 0), clPurple);
    EXPECT_EQ(ShownColumn(grid, "状态").at(1), "未知");
    // The limit is inclusive and has no lower end: 5, 5.0000, 1.5, 0 and -2 are listed. 6 is
    // beyond it, and a blank is not taken for 0.
    EXPECT_THAT(NoticeTexts(window), ElementsAre("以下证券付息日剩余天数已在设置值：\n\r\n\r"
                                                 "乙  B5\n\r乙  B0\n\r乙  B-2\n\r乙  B1.5\n\r"
                                                 "乙  B1\n\r乙  B5.0000\n\r"));

    Time.Advance(12s); // the notice closes
    Client.Answer(6730, ServerError(3, "忙"));
    Click(window, "hbtnPopulate");
    EXPECT_THAT(TakeBoxes(), ElementsAre("查询库内质押券情况出错执行6730:[3]忙"));
    // The two rows written out and the eight from the loop are still there after the failure.
    EXPECT_EQ(grid.Count(), 10);
    EXPECT_THAT(NoticeTexts(window), IsEmpty()) << "the rows kept are those of the query before";
}

TEST_F(QuotedRepurchaseTest, EachWindowHasItsOwnConditionsAndTheyAreStored) {
    TForm& other = Open(690);
    TForm& window = Open(690);
    Click(window, "hcbxDeposeAlert");
    Click(window, "hcbxBondLimitDays");
    Type(window, "hedDays", "2000");
    InDialog(window, "hbtnCondition", [&](TForm& dialog) {
        Tick(dialog, "cboProject", "21");
        Tick(dialog, "cboGroup", "201");
        Type(dialog, "edtDate", "20240618");
        // Leaving the box checks the date, and a day after today is refused there, before OK is
        // reached.
        Press("Tab");
        EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期不能大于当前日期"));
        Type(dialog, "edtDate", "20240603");
        Click(dialog, "btnOk");
    });
    const std::string conditions =
        "l_start_date=20240603 l_end_date=20240616 c_exchange_type= vc_stock_code= "
        "vc_project_id=21 vc_workgroup_id=201 vc_busin_flag= l_limit_days=2000";
    // OK in the dialog queries by itself, so no click on hbtnPopulate is needed before this.
    EXPECT_EQ(Client.Last(6730).Form, TPutForm::Call);
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6730)), " "), conditions);
    // The query made by OK raises no notice although the coupon alert is ticked. The same query
    // from the button raises one further down.
    EXPECT_THAT(NoticesOf(window), IsEmpty());

    // The other window was open all the time and must not have picked up project 21.
    Click(other, "hbtnPopulate");
    EXPECT_EQ(Client.Last(6730).Value("vc_project_id"), "");
    Close(other);
    Click(window, "hbtnPopulate");
    EXPECT_EQ(NoticesOf(window).size(), 1u);
    Close(window);

    TForm& again = Open(690);
    // The new window sends the stored conditions without its dialog having been opened.
    Click(again, "hbtnPopulate");
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6730)), " "), conditions);
    InDialog(again, "hbtnCondition", [](TForm& dialog) {
        // The dialog does not show the stored dates again but starts with today in both boxes.
        EXPECT_EQ(Find<TEdit>(dialog, "edtDate").Text(), "20240617");
        EXPECT_EQ(Find<TEdit>(dialog, "edtDateEnd").Text(), "20240617");
    });
}

TEST_F(QuotedRepurchaseTest, LeavingTheConditionsWithoutOkKeepsThoseLastConfirmed) {
    TForm* window = &Open(690);
    const auto sent = [&] { return Join(FieldsAfterHead(Client.Last(6730)), " "); };
    InDialog(*window, "hbtnCondition", [](TForm& dialog) {
        Tick(dialog, "cboProject", "21");
        Tick(dialog, "cboGroup", "201");
        Type(dialog, "edtDate", "20240603");
        Press("Tab");
        Click(dialog, "btnOk");
    });
    const std::string confirmed = sent();
    EXPECT_THAT(confirmed, HasSubstr("l_start_date=20240603 l_end_date=20240616"));

    // The dialog is left once by the button and once by Esc, and both must discard the changes.
    for (const bool escape : {false, true}) {
        InDialog(*window, "hbtnCondition", [&](TForm& dialog) {
            Tick(dialog, "cboProject", "11");
            // Leaving the project box applies project 11 first, so that the accounts offered for
            // the next tick are its own.
            Press("Tab");
            Tick(dialog, "cboGroup", "101");
            Type(dialog, "stk1", "009201");
            Type(dialog, "edtDateEnd", "20240610");
            if (escape)
                Press("Esc");
            else
                Click(dialog, "btnCancel");
        });
        Click(*window, "hbtnPopulate");
        // Several conditions were changed, so one that slipped through would show up in the
        // request.
        EXPECT_EQ(sent(), confirmed) << (escape ? "Esc" : "取消");
    }
    InDialog(*window, "hbtnCondition", [](TForm& dialog) {
        // The cancelled switch to project 11 must be undone in the list of accounts too, not just
        // in the request.
        EXPECT_EQ(Find<TKvCheckCombo>(dialog, "cboGroup").Items().size(), 2u)
            << "the accounts offered are those of the projects ticked";
    });

    // Closing after the two cancelled dialogs shows that their changes are not stored either.
    Close(*window);
    window = &Open(690);
    Click(*window, "hbtnPopulate");
    EXPECT_EQ(sent(), confirmed) << "what is stored is what was confirmed";
}
