/*
 * Tests the window opened as 675, which keeps the release dates of stocks in a list and queries a
 * report through request 6782. The tests start from five seeded records, press the window's
 * buttons, fill in its dialogs and compare the rows shown, the boxes raised and the last request
 * sent. A canned answer or error has to be in place before the click that sends the request it is
 * meant for.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

class ValueControlQueryTest : public MonitorTest {
protected:
    /// Two dates of one stock, and the same code on an exchange that the dialog does not offer.
    void SetUp() override {
        Server.Execute("delete from tradeabledate");
        Server.Execute(
            "insert into tradeabledate values (20240101, 101, '1', '609101', '甲'),"
            " (20240202, 101, '1', '609101', '乙'), (20240101, 101, '5', '609101', '丙'),"
            " (20240101, 101, '2', '609101', '丁'), (20240303, 201, '1', '609102', '戊')");
    }

    static const TdxTreeList& Dates(const TForm& window) {
        return Grid(window, "dxtlTradeableDateQuery");
    }

    /// Each record's date and remark.
    static std::string Records(const TForm& window) {
        // Columns 3 and 4 give 20240101甲 for the first record. The seeded remarks all differ,
        // which tells apart records that share a code and a date.
        TStringList records;
        for (int row = 0; row < Dates(window).Count(); ++row)
            records.push_back(ShownRow(Dates(window), row)[3] + ShownRow(Dates(window), row)[4]);
        return Join(records, " ");
    }

    // The exchange stays as the dialog proposes it, and the boxes raised are left for the caller
    // to check.
    static void Add(TForm& window, const char* code, const char* date, const char* remark) {
        InDialog(window, "hbtnKvbtnMarginGroupAdd", [&](TForm& dialog) {
            Type(dialog, "edtStockCode", code);
            Type(dialog, "edtTradeableDate", date);
            Type(dialog, "edtReserve", remark);
            Click(dialog, "hbtnKvbtnSave");
        });
    }

    std::string LastReport() const { return Join(FieldsAfterHead(Client.Last(6782)), " "); }
};

} // namespace

TEST_F(ValueControlQueryTest, EveryChangeTouchesOneRecord) {
    TForm& window = Open(675);
    EXPECT_EQ(CaptionedRow(Dates(window)),
              "资金账号=101 交易类别=上海A股 证券代码=609101 解禁日期=20240101 备注=甲");

    // The second record has this code and date, so its remark is replaced and no sixth row
    // appears. Passed on raw, the quote would end an SQL text and the bar could split a field.
    Add(window, "609101", "20240202", "it's|新");
    Add(window, "6'9", "20240404", "己");
    EXPECT_EQ(Records(window),
              "20240101甲 20240202it's|新 20240101丙 20240101丁 20240303戊 20240404己");

    // Rows 0, 2 and 3 share account, code and date and differ in the exchange, so 丁 in row 3 has
    // to keep 20240101.
    for (const int row : {0, 2}) {
        ClickRow(Dates(window), row);
        InDialog(window, "hbtnKvbtnMarginGroupModi", [](TForm& dialog) {
            EXPECT_FALSE(Find(dialog, "edtStockCode").Enabled());
            Type(dialog, "edtTradeableDate", "20240505");
            Click(dialog, "hbtnKvbtnSave");
        });
    }
    EXPECT_EQ(Records(window),
              "20240505甲 20240202it's|新 20240505丙 20240101丁 20240303戊 20240404己");

    // The higher row goes first, since deleting row 2 would move 己 from 5 to 4. Row 2, 丙, now
    // differs from 甲 only in exchange and remark.
    for (const int row : {5, 2}) {
        ClickRow(Dates(window), row);
        Click(window, "hbtnKvbtnMarginGroupDele");
    }
    EXPECT_EQ(Records(window), "20240505甲 20240202it's|新 20240101丁 20240303戊");
    EXPECT_THAT(TakeBoxes(), ElementsAre("增加证券解禁日期成功", "增加证券解禁日期成功",
                                         "修改证券解禁日期成功", "修改证券解禁日期成功",
                                         "删除证券解禁日期成功", "删除证券解禁日期成功"));
}

TEST_F(ValueControlQueryTest, OfSeveralSelectedRowsTheCurrentOneIsChangedAndDeleted) {
    TForm& window = Open(675);
    ClickRow(Dates(window), 0);
    // Both rows are selected now, but the focus is on row 4 and that record fills the dialog.
    ClickRow(Dates(window), 4, THeld::Ctrl);
    InDialog(window, "hbtnKvbtnMarginGroupModi", [](TForm& dialog) {
        EXPECT_EQ(Find<TEdit>(dialog, "edtStockCode").Text(), "609102");
        EXPECT_EQ(Find<TEdit>(dialog, "edtReserve").Text(), "戊");
        Click(dialog, "btnBtnExit");
    });
    ClickRow(Dates(window), 0);
    ClickRow(Dates(window), 4, THeld::Ctrl);
    Click(window, "hbtnKvbtnMarginGroupDele");
    EXPECT_EQ(Records(window), "20240101甲 20240202乙 20240101丙 20240101丁");
    EXPECT_THAT(TakeBoxes(), ElementsAre("删除证券解禁日期成功"));

    // A second Ctrl-click deselects row 3 but leaves the focus there: row 0 alone is highlighted.
    ClickRow(Dates(window), 0);
    ClickRow(Dates(window), 3, THeld::Ctrl);
    ClickRow(Dates(window), 3, THeld::Ctrl);
    Click(window, "hbtnKvbtnMarginGroupDele");
    EXPECT_EQ(Records(window), "20240202乙 20240101丙 20240101丁");
    EXPECT_THAT(TakeBoxes(), ElementsAre("删除证券解禁日期成功"));
}

TEST_F(ValueControlQueryTest, ARecordCannotTakeTheDateOfAnother) {
    TForm& window = Open(675);
    // No row was clicked, so the first record is the one modified.
    InDialog(window, "hbtnKvbtnMarginGroupModi", [&](TForm& dialog) {
        Type(dialog, "edtReserve", "新");
        // 乙 has this date under the same account, exchange and code. The refusal leaves the dialog
        // open for the next try.
        Type(dialog, "edtTradeableDate", "20240202");
        Click(dialog, "hbtnKvbtnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("该证券已有此解禁日期的记录！"));
        // Its own date is no clash, and 丙 and 丁 hold it on other exchanges.
        Type(dialog, "edtTradeableDate", "20240101");
        Click(dialog, "hbtnKvbtnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("修改证券解禁日期成功"));
    EXPECT_EQ(Records(window), "20240101新 20240202乙 20240101丙 20240101丁 20240303戊");
}

TEST_F(ValueControlQueryTest, NeitherAnEmptyRecordNorAFailureIsReportedAsSaved) {
    TForm& window = Open(675);
    InDialog(window, "hbtnKvbtnMarginGroupAdd",
             [](TForm& dialog) { Click(dialog, "hbtnKvbtnSave"); });
    EXPECT_THAT(TakeBoxes(), ElementsAre("证券代码不能为空！"));
    EXPECT_THAT(Client.SentTo(6901), IsEmpty());

    // Holds for the deletion and the add alike: both go out as 6901 and raise one 忙 each.
    Client.Answer(6901, ServerError(3, "忙"));
    Click(window, "hbtnKvbtnMarginGroupDele");
    // Makes the rereading of the list after the add fail too; the five rows shown before must
    // stay.
    Client.AnswerSql("tradeabledate a", ServerError(4, "断"));
    Add(window, "609101", "20240606", "新");
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙", "忙", "取证券解禁日期出错：断"));
    EXPECT_EQ(Dates(window).Count(), 5);
}

TEST_F(ValueControlQueryTest, AFailedSaveKeepsTheDialogWithWhatWasTyped) {
    TForm& window = Open(675);
    const std::pair<const char*, const char*> cases[] = {
        {"hbtnKvbtnMarginGroupAdd", "增加证券解禁日期成功"},
        {"hbtnKvbtnMarginGroupModi", "修改证券解禁日期成功"},
    };
    for (const auto& [opener, success] : cases)
        InDialog(window, opener, [&](TForm& dialog) {
            // Fails a single request, so the second save from the same dialog gets through.
            Client.AnswerOnce(6901, ServerError(3, "忙"));
            // The code can be typed when adding, not when modifying. The add appends a record and
            // the modification changes the first, hence 20240707新 at both ends.
            if (Find(dialog, "edtStockCode").Enabled())
                Type(dialog, "edtStockCode", "609109");
            Type(dialog, "edtTradeableDate", "20240707");
            Type(dialog, "edtReserve", "新");
            Click(dialog, "hbtnKvbtnSave");
            EXPECT_THAT(TakeBoxes(), ElementsAre("忙"));
            EXPECT_TRUE(dialog.Showing()) << opener;
            EXPECT_EQ(Find<TEdit>(dialog, "edtReserve").Text(), "新");
            Click(dialog, "hbtnKvbtnSave");
            EXPECT_FALSE(dialog.Showing()) << opener;
            EXPECT_THAT(TakeBoxes(), ElementsAre(success));
        });
    EXPECT_EQ(Records(window), "20240707新 20240202乙 20240101丙 20240101丁 20240303戊 20240707新");
}

TEST_F(ValueControlQueryTest, TheReportFollowsItsConditions) {
    // Set before the window opens, because opening already sends a query. The values differ, so a
    // column filled from the wrong field shows up.
    Client.Answer(6782, ReplyLike("l_date=1 l_workgroup_id=2 vc_workgroup_name=甲 vc_stock_code=3 "
                                  "vc_stock_name=乙 l_total_amount=4000 l_tradeable_date=20240101 "
                                  "l_sale_amount=5000.5 l_total_sale_amount=6000 "
                                  "l_current_amount=7000 en_sale_rate=8 en_hold_rate=9.005 "
                                  "l_month_count=10 vc_reserve=丙"));
    TForm& window = Open(675);
    const TdxTreeList& report = Grid(window, "dxtlQuery");
    EXPECT_EQ(LastReport(), "l_action_in=1 l_begin_date=20240617 l_end_date=20240617 "
                            "l_workgroup_id=0 vc_stock_code=");
    // Amounts get commas and keep their own decimals, rates get two: 9.005 gives 9.01.
    EXPECT_EQ(CaptionedRow(report),
              "日期=1 资金账号=2 账号名称=甲 证券代码=3 证券名称=乙 总股本=4,000 解禁日期=20240101 "
              "当日减持数量=5,000.5 累计减持数量=6,000 持仓数量=7,000 累计减持比例(%)=8.00 "
              "持仓比例(%)=9.01 解禁月数=10 提醒事项=丙");

    TurnTo(window, "TabSheet2");
    InDialog(window, "hbtn5", [](TForm& dialog) {
        // A reference to the combo's own list, so the second check sees it narrowed to the stock
        // of account 201.
        const auto& codes = Find<TKvComboBox>(dialog, "cboStockCode").Items();
        EXPECT_THAT(codes, ElementsAre("0|全部", "609101|澜川电力", "609102|岫云银行"));
        Choose(dialog, "cboWorkgroup", "201");
        EXPECT_THAT(codes, ElementsAre("0|全部", "609102|岫云银行"));
        Choose(dialog, "cboStockCode", "609102");
        Choose(dialog, "cboQueryType", "4");
        Type(dialog, "edtDate", "20240618");
        Press("Tab");
        EXPECT_TRUE(Find(dialog, "edtDate").Focused());
        EXPECT_EQ(Find<TLabel>(dialog, "lblDate").Caption(), "起始日期不能大于终止日期！");
        Type(dialog, "edtDate", "20240603");
        Click(dialog, "hbtnKvbtnSave");
    });
    Client.Answer(6782, ServerError(3, "忙"));
    // Confirmed untouched, the dialog has to send the conditions of the last time, and the failure
    // must leave the earlier row in the report.
    InDialog(window, "hbtn5", [](TForm& dialog) { Click(dialog, "hbtnKvbtnSave"); });
    EXPECT_EQ(LastReport(), "l_action_in=4 l_begin_date=20240603 l_end_date=20240617 "
                            "l_workgroup_id=201 vc_stock_code=609102");
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙[3]"));
    EXPECT_EQ(report.Count(), 1);
}

TEST_F(ValueControlQueryTest, AnAccountThatNoIntHoldsIsNotOfferedForAnother) {
    TForm& window = Open(675);
    TurnTo(window, "TabSheet2");
    // 2147483647 is the largest 32-bit int. One more, wrapped or clamped, would name a different
    // account, so the entry is dropped and reported.
    Client.AnswerSql("distinct a.l_workgroup_id",
                     ReplyRows({"l_workgroup_id", "vc_workgroup_name"},
                               {{"2147483647", "甲"}, {"2147483648", "乙"}}));
    InDialog(window, "hbtn5", [](TForm& dialog) {
        EXPECT_THAT(Find<TKvComboBox>(dialog, "cboWorkgroup").Items(),
                    Not(Contains(HasSubstr("乙"))));
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("读取柜员可操作资金帐号出错：'2147483648'超出整数的范围"));
}

TEST_F(ValueControlQueryTest, UnreadableStockNamesAreReportedOnce) {
    TForm& window = Open(675);
    TurnTo(window, "TabSheet2");
    // Each code then stands in for its name, and the two missing names raise one box.
    Client.AnswerSql("stockcodes", ServerError(3, "忙"));
    InDialog(window, "hbtn5", [](TForm& dialog) {
        EXPECT_THAT(Find<TKvComboBox>(dialog, "cboStockCode").Items(),
                    ElementsAre("0|全部", "609101|609101", "609102|609102"));
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙"));
}

TEST_F(ValueControlQueryTest, AnOperatorWithoutDatesAsksForNoAccount) {
    // Account 101 still has records, but the clerk is shown none of them.
    Server.Execute("delete from tradeabledate where l_workgroup_id = 201");
    LogInAsClerk();
    TForm& window = Open(675);
    EXPECT_EQ(Dates(window).Count(), 0);
    Click(window, "hbtnKvbtnMarginGroupDele");
    TurnTo(window, "TabSheet2");
    InDialog(window, "hbtn5", [](TForm& dialog) { Click(dialog, "hbtnKvbtnSave"); });
    // -1 goes out for both, where the query sent on opening has 0 and an empty code, which single
    // out no account or stock.
    EXPECT_THAT(LastReport(), HasSubstr("l_workgroup_id=-1 vc_stock_code=-1"));
}
