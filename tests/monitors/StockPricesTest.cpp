// The monitors of price rise, amplitude and circulating shares, and a stock's statistics.

#include "platform/forms/Chart.h"
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

// This fixture adds the two steps the tests below repeat: a query confirmed through its dialog,
// and the text of the last request. Client, which scripts the answers and records what was sent,
// comes from MonitorTest.
class StockPricesTest : public MonitorTest {
protected:
    /// Confirms a query dialog after the work has been done on one of its choices.
    static void Query(TForm& window, std::string_view opener, int choice,
                      const std::function<void(TForm&)>& work = {}) {
        InDialog(window, opener, [&](TForm& dialog) {
            Find<TRadioGroup>(dialog, "RadioGroup1").SetItemIndex(choice);
            // Calling an empty std::function throws std::bad_function_call, and the default
            // argument is an empty one.
            if (work)
                work(dialog);
            Click(dialog, "KvBitBtn1");
        });
    }

    /// Ticks something in every box, and only then makes the choice.
    static void QueryTicked(TForm& window, std::string_view opener, int choice) {
        // Departments and projects are ticked under choice 1, accounts under choice 2. The choice
        // under test is set last, so ticks made for other choices are still in their boxes on
        // confirming, and a request that wrongly carried them would differ from the fields the
        // caller expects.
        Query(window, opener, 1, [&](TForm& dialog) {
            auto& choices = Find<TRadioGroup>(dialog, "RadioGroup1");
            Tick(dialog, "cboBranch", "1");
            EXPECT_EQ(Find<TKvCheckCombo>(dialog, "cboProject").Items().size(), 3u);
            Tick(dialog, "cboProject", "11,12");
            choices.SetItemIndex(2);
            Tick(dialog, "cboGroup", "101");
            choices.SetItemIndex(choice);
        });
    }

    // Only the last request of the function is read, so a test must look at it before it sends the
    // next one. The fields keep the order in which they were sent, and a comparison therefore
    // fixes their order too.
    std::string Sent(int function) const {
        return Join(FieldsAfterHead(Client.Last(function)), " ");
    }

    // The price is above a thousand to tell columns that group digits from those that do not, and
    // the ratio ends on a half: 1234.565 is expected as 1234.57. Status 3 is expected as 警戒, on a
    // purple row.
    const TScriptedReply PriceRow =
        ReplyLike("l_start_date=1 l_end_date=2 vc_stock_code=3 vc_stock_name=甲 c_exchange_type=1 "
                  "en_last_price=1212.5 stockratio=1234.565 status=3");
};

} // namespace

TEST_F(StockPricesTest, EachChoiceOfTheRiseHasItsRequestPriceAndError) {
    TForm& window = Open(651);
    const TdxTreeList& grid = Grid(window, "dxlStockPrice");
    // One click serves the whole test: the first three requests carry l_cc_zero=1, while the
    // request of the fourth choice has no such field at all.
    Click(window, "kvckhcc_zero");
    const struct {
        int Function;
        const char* Fields;
        const char* Price;
        const char* Holder;
    } cases[] = {
        {6822, " vc_branch_id=1 l_cc_zero=1", "1,212.500", "部门"},
        {6823, " vc_branch_id=1 vc_project_id=11,12 l_cc_zero=1", "1212.5", "项目"},
        {6824, " vc_workgroup_id=101 l_cc_zero=1", "1212.5", "帐号"},
        {6813, "", "1,212.500", ""},
    };
    // The choice advances only in the second query of the body, so the good answer and the error
    // of one pass meet the same choice.
    for (int choice = 0; const auto& [function, fields, price, holder] : cases) {
        Client.Answer(function, PriceRow);
        QueryTicked(window, "btnQuery", choice);
        EXPECT_EQ(Sent(function), Concat("l_start_date=20240518 l_end_date=20240617", fields));
        EXPECT_EQ(CaptionedRow(grid),
                  Concat("起始日期=1 当前日期=2 股票代码=3 股票名称=甲 交易类别=上海A股 最新价格=",
                         price, " 价格增幅(%)=1234.57 状态=警戒"));
        EXPECT_EQ(RowColor(grid, 0), clPurple);

        // The error replaces the row scripted above for the same function. The grid must then be
        // empty, so that old prices are not taken for the result of the failed query. The fourth
        // choice has no holder, and its message starts straight at 股票升幅.
        Client.Answer(function, ServerError(3, "忙"));
        Query(window, "btnQuery", choice++);
        EXPECT_THAT(TakeBoxes(), ElementsAre(Concat(holder, "股票升幅查询出错：忙[3]")));
        EXPECT_EQ(grid.Count(), 0);
    }

    // Three entries are expected to give four messages. This fits a comparison of dates as text:
    // "2024" is no date but sorts before "20240617", "20240618" is a date that is too late, and
    // "2025" is no date and also sorts after "20240617", which earns it both messages.
    for (const char* date : {"2024", "20240618", "2025"}) {
        Type(window, "edtStartDate", date);
        Press("Tab");
    }
    EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期应为日期！", "起始日期不能大于当前日期！",
                                         "起始日期应为日期！", "起始日期不能大于当前日期！"));
}

TEST_F(StockPricesTest, AProjectLosesItsTickWithItsDepartment) {
    // The projects are ticked before the department, and that order is the point: ticking
    // department 3 afterwards must take away project 11, which is not its own, and leave 31
    // ticked.
    Query(Open(651), "btnQuery", 1, [](TForm& dialog) {
        Tick(dialog, "cboProject", "11,31");
        Tick(dialog, "cboBranch", "3");
    });
    // The space at the end closes the list of projects; without it, "31,32" would match as well.
    EXPECT_THAT(Sent(6823), HasSubstr("vc_branch_id=3 vc_project_id=31 "));
}

TEST_F(StockPricesTest, AnUnreadableListOfExchangesIsReportedOnce) {
    TForm& window = Open(651);
    // The failure is scripted after the window has opened, so it meets the query that follows. All
    // ten rows must still appear, and the ten of them together may raise only one message.
    Client.AnswerSql("exchangesinfo", ServerError(3, "忙"));
    Query(window, "btnQuery", 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙"));
    EXPECT_EQ(Grid(window, "dxlStockPrice").Count(), 10);
}

TEST_F(StockPricesTest, GlobalThresholdsLeaveThoseOfObjectsAndOfTheOtherKindAlone) {
    // These extra rows carry levels unlike the expected ones, 9,8,7,6,5 and 1,2,3,4,5. If the
    // dialog picked up either of them, the levels it shows would differ from 1,3,6,10 or
    // 8,10,12,15.
    Given("(6, 'every', 0, 9, 8, 7, 6, 5), (14, 'assetgroup', 51, 1, 2, 3, 4, 5)");
    for (const auto& [menuId, kind, shown] :
         {std::tuple{651, "6", "1,3,6,10"}, std::tuple{652, "14", "8,10,12,15"}}) {
        // The global row has -1 in each of its four ids, so they add up to -4. The condition
        // serves twice: it picks the row that may change, and through RowsBut the rows that may
        // not.
        const std::string own = Concat("l_key = ", kind, " and l_branch_id + l_project_id",
                                       " + l_workgroup_id + l_assetgroup_id = -4");
        const TStringList others = RowsBut(own);
        TForm& window = Open(menuId);
        // The structured binding is copied into a capture of its own, because not every compiler
        // accepts a lambda that captures such a binding directly.
        InDialog(window, "btnSet", [expected = shown](TForm& dialog) {
            EXPECT_EQ(ShownLevels(dialog, "kvedtRatio#", 4), expected);
            // Levels this far below zero lie under the ratio of each row in the book, so the query
            // after the save must colour them all alike, in maroon.
            TypeLevels(dialog, "kvedtRatio#", {"-90", "-80", "-70", "-60"});
            Click(dialog, "btnSave");
        });
        EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
        EXPECT_EQ(Stored(own), "-90,-80,-70,-60");
        EXPECT_EQ(RowsBut(own), others);
        Query(window, "btnQuery", 3);
        EXPECT_THAT(RowColors(Grid(window, "dxlStockPrice")), testing::Each(clMaroon));
    }
}

// Unlike the rise, the amplitude has one function for its four choices. The choice travels as
// l_query_type, one more than its index, and the three lists are named each time, left empty where
// they do not belong. A query by project also sends its department.
TEST_F(StockPricesTest, TheAmplitudeSendsOnlyTheListsOfItsChoice) {
    Client.Answer(6821, PriceRow);
    TForm& window = Open(652);
    const char* lists[] = {
        "vc_branch_id=1 vc_project_id= vc_workgroup_id= l_query_type=1",
        "vc_branch_id=1 vc_project_id=11,12 vc_workgroup_id= l_query_type=2",
        "vc_branch_id= vc_project_id= vc_workgroup_id=101 l_query_type=3",
        "vc_branch_id= vc_project_id= vc_workgroup_id= l_query_type=4",
    };
    for (int choice = 0; const char* fields : lists) {
        QueryTicked(window, "btnQuery", choice++);
        EXPECT_EQ(Sent(6821),
                  Concat("l_start_date=20240518 l_end_date=20240617 l_cc_zero=0 ", fields));
    }
    EXPECT_EQ(CaptionedRow(Grid(window, "dxlStockPrice")),
              "起始日期=1 当前日期=2 股票代码=3 股票名称=甲 交易类别=1 最新价格=1,212.500 "
              "价格振幅(%)=1234.57 状态=警戒");

    // This end date lies one day before the start date of 20240518. The dialog can still be
    // confirmed, but nothing is sent: the count below stays at the four requests of the loop.
    Type(window, "edtEndDate", "20240517");
    Query(window, "btnQuery", 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre("开始日期不能大于结束日期！"));
    EXPECT_EQ(Client.SentTo(6821).size(), 4u);
}

TEST_F(StockPricesTest, TheComparisonKeepsItsDateAndPercentAndItsRowsOnAFailure) {
    // This is a pointer because the window is closed and opened again, and a reference could not
    // be made to name the second one.
    TForm* window = &Open(652);
    TurnTo(*window, "TabSheet2");
    InDialog(*window, "hbtnQuery300", [](TForm& dialog) { Click(dialog, "KvBitBtn1"); });
    EXPECT_EQ(Client.Last(6860).Form, TPutForm::Call);
    EXPECT_EQ(Sent(6860), "l_begin_date=20240518 l_type=1 vc_id= vc_stock_code=Z00300 "
                          "l_cc_zero=0 l_show_per=0 en_percent=30.00000000");

    Type(*window, "KvEdit1", "20240617");
    Press("Tab");
    EXPECT_THAT(TakeBoxes(), ElementsAre("开始日期必须小于初始化日期！"));
    // The day before 20240617 is the latest date accepted, as the date itself has just been
    // refused.
    Type(*window, "KvEdit1", "20240616");
    Click(*window, "KvCheckBox1");
    Query(*window, "hbtnQuery300", 0, [](TForm& dialog) {
        Click(dialog, "hcbx300");
        Type(dialog, "hedPercent", "12.5");
    });
    // Closing the window makes the next request depend on what was stored. Date 20240616, percent
    // 12.5 and both ticks must come back without being entered again.
    Close(*window);

    window = &Open(652);
    TurnTo(*window, "TabSheet2");
    Client.AnswerOnce(6860, ReplyLike("l_begin_date=1 vc_stock_code=2 vc_stock_name=甲 "
                                      "c_exchange_type=2 en_last_price=3 en_stockratio=4 "
                                      "en_ratio_compare=5"));
    QueryTicked(*window, "hbtnQuery300", 1);
    EXPECT_EQ(Sent(6860), "l_begin_date=20240616 l_type=2 vc_id=11,12 vc_stock_code=Z00300 "
                          "l_cc_zero=1 l_show_per=1 en_percent=12.50000000");
    // The row is read only after this failed query, so the comparison shows that the grid keeps
    // its rows on an error. The rise and the circulation empty theirs.
    Client.Answer(6860, ServerError(3, "忙"));
    Query(*window, "hbtnQuery300", 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre("查询同期指数振幅对比出错！"));
    EXPECT_EQ(CaptionedRow(Grid(*window, "dxTl300")),
              "起始日期=1 股票代码=2 股票名称=甲 交易类别=深圳A股 最新价格=3.000 价格涨幅(%)=4.00 "
              "超同期指数振幅之比(%)=5.00");
}

TEST_F(StockPricesTest, CirculatingSharesAskForOneObjectAndDropSomeCodes) {
    // Three rows are sent and one is expected. Codes 737001 and 1std are dropped, while 600737
    // stays although it contains 737 further on. The ratio 2.675 lies just below the half as a
    // double, so plain formatting to two places would give 2.67 where 2.68 is expected.
    Client.Answer(6816, ReplyLike("l_workgroup_id=1 vc_workgroup_name=甲 vc_stock_code=600737 "
                                  "vc_stock_name=乙 avg_entrust_balance=1000.5 avg_asset=2000 "
                                  "en_ratio=2.675 status=2",
                                  {"vc_stock_code=737001", "", "vc_stock_code=1std"}));
    TForm& window = Open(646);
    const TdxTreeList& accounts = Grid(window, "dxlGroup");
    const std::string dates = "l_start_date=20240518 l_end_date=20240617 ";
    Click(window, "btnQuery");
    EXPECT_EQ(Sent(6816), dates + "l_workgroup_id=101");
    EXPECT_THAT(RowColors(accounts), ElementsAre(clFuchsia));
    EXPECT_EQ(CaptionedRow(accounts), "资金帐号=1 帐号名称=甲 股票代码=600737 股票名称=乙 "
                                      "日平均交易量=1000.5 日平均市值=2000 流通比例=2.68 "
                                      "状态=严重关注");
    Client.Answer(6816, ServerError(3, "忙"));
    Click(window, "btnQuery");
    EXPECT_EQ(accounts.Count(), 0);

    TurnTo(window, "TabSheet2");
    Click(window, "btnQuery");
    // The query before this choice is refused for want of a project. Choosing department 3 is
    // enough to cure that: the next request carries project 31, which the test never chose.
    Choose(window, "cboBranch", "3");
    Click(window, "btnQuery");
    EXPECT_EQ(Sent(6815), dates + "l_branch_id=3 l_project_id=31");
    TurnTo(window, "TabSheet3");
    Click(window, "btnQuery");
    EXPECT_EQ(Sent(6814), dates + "l_branch_id=3");
    // The start now equals the end date, and here that is already refused, as the start must be
    // earlier.
    Type(window, "edtStartDate", "20240617");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("帐号流通比例查询出错：忙[3]", "请选择项目",
                                         "起始日期必须小于终止日期"));
}

TEST_F(StockPricesTest, EachPageOfTheCirculationThresholdsWritesItsOwnObjects) {
    TForm& window = Open(646);
    const struct {
        const char *Page, *Box, *Edits, *Id, *Column;
    } cases[] = {
        {"TabSheet1", "cboGroup", "kvedtRatio#Group", "101", "l_workgroup_id"},
        {"TabSheet2", "cboProject", "kvedtRatio#Project", "12", "l_project_id"},
        {"TabSheet3", "cboBranch1", "kvedtRatio#Branch", "2", "l_branch_id"},
    };
    for (const auto& it : cases) {
        // Key 4 and the id in the page's own column pick the one row that the page may write. The
        // snapshot of the other rows is taken anew in each pass, because the previous pass has
        // changed the table.
        const std::string own = Concat("l_key = 4 and ", it.Column, " = ", it.Id);
        const TStringList others = RowsBut(own);
        InDialog(window, "KvBitBtn2", [&](TForm& dialog) {
            TurnTo(dialog, it.Page);
            EXPECT_EQ(ShownLevels(dialog, it.Edits, 4), "1,2,3,5");
            Tick(dialog, it.Box, it.Id);
            TypeLevels(dialog, it.Edits, {"5", "6", "7", "8"});
            Click(dialog, "btnSave");
        });
        EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
        EXPECT_EQ(Stored(own), "5,6,7,8");
        EXPECT_EQ(RowsBut(own), others);
    }
    // The first pass raised the levels of account 101, the one this page queries, to 5,6,7,8. Its
    // rows must now be below the lowest level, and so black.
    Click(window, "btnQuery");
    EXPECT_THAT(RowColors(Grid(window, "dxlGroup")), testing::Each(clBlack));
}

TEST_F(StockPricesTest, TheBooksCirculationThresholdsAreWholeNumbersThatTheRowsSpreadOver) {
    TForm& window = Open(646);
    Click(window, "btnQuery");
    EXPECT_THAT(ShownColumn(Grid(window, "dxlGroup"), "状态"),
                ElementsAre("严重关注", "正常", "正常", "关注"));
    const std::string defaults = Stored("l_key = 4 and l_workgroup_id = 0");
    InDialog(window, "KvBitBtn2", [&](TForm& dialog) {
        // The levels are typed back just as they are shown and saved with no account ticked, which
        // writes the row of defaults. Had the display cut off a fraction, the stored row would now
        // differ.
        const TStringList shown = Split(ShownLevels(dialog, "kvedtRatio#Group", 4), ',');
        TypeLevels(dialog, "kvedtRatio#Group", shown);
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    EXPECT_EQ(Stored("l_key = 4 and l_workgroup_id = 0"), defaults);
}

TEST_F(StockPricesTest, StatisticsAreAskedStockByStock) {
    TForm& window = Open(653);
    const TdxTreeList& grid = Grid(window, "dxlStockStat");
    const auto codes = [&] { return ShownColumn(grid, "股票代码"); };
    using testing::UnorderedElementsAre;

    Query(window, "btnQuery", 0, [](TForm& dialog) { Choose(dialog, "cboBranch", "3"); });
    EXPECT_THAT(codes(), UnorderedElementsAre("609101", "009202", "609107", "009204", "509301"))
        << "no futures";
    Query(window, "btnQuery", 1, [](TForm& dialog) { Choose(dialog, "cboBranch", "3"); });
    EXPECT_THAT(codes(), UnorderedElementsAre("609101", "009202", "609107"));

    // The two answers are used up in turn: the first stock fails and the second gets no row. The
    // other two of the account's four stocks must still be asked, which leaves two rows and one
    // message.
    Client.AnswerOnce(6819, ServerError(3, "忙"));
    Client.AnswerOnce(6819, ReplyRows({"vc_stock_code"}));
    Query(window, "btnQuery", 2);
    EXPECT_THAT(TakeBoxes(), ElementsAre("股票统计要素出错：忙[3]"));
    EXPECT_EQ(grid.Count(), 2) << "of the account's four";

    // Two rows come back for a single stock, and only one may reach the grid.
    Client.Answer(6819, ReplyLike("vc_stock_code=1 vc_stock_name=甲 B_value=2 equa=3 R2=4 trust=5 "
                                  "trust_range1=6 trust_range2=7",
                                  {"", ""}));
    Query(window, "btnQuery", 3, [](TForm& dialog) {
        // Confirming without a code gives the message and leaves the dialog open, so the code can
        // be typed and the dialog confirmed by Query.
        Click(dialog, "KvBitBtn1");
        Type(dialog, "edtStockCode", "609101");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("请填写股票代码"));
    EXPECT_EQ(Sent(6819), "l_start_date=20240518 l_end_date=20240617 vc_stock_code=609101");
    EXPECT_EQ(grid.Count(), 1);
    EXPECT_EQ(CaptionedRow(grid),
              "股票代码=1 股票名称=甲 β值=2.000 方差=3.000 拟合度=4.000 置信度=5 "
              "置信区间下限=6.000 置信区间上限=7.000");

    Client.AnswerSql("groupstock", ServerError(3, "忙"));
    Query(window, "btnQuery", 2);
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙"));
    EXPECT_EQ(grid.Count(), 0);
}

TEST_F(StockPricesTest, TheChartsAxisNeverCutsOffTheLargestResidual) {
    TForm& window = Open(654);
    Type(window, "edtStockCode", "609101");
    // The maxima fit this rule: add a fifth, then drop the fraction if the result still covers the
    // largest value. So 10 gives 12, and 9 gives 10.8 and then 10, but 2.25 gives 2.7, since 2
    // would cut it off. With no positive value the axis ends at 1.
    const struct {
        TStringList Rows;
        double Maximum;
    } cases[] = {
        {{"e2=10", "e2=3"}, 12}, {{"e2=9"}, 10}, {{"e2=0.5"}, 0.6},
        {{"e2=2.25"}, 2.7},      {{"e2=-4"}, 1}, {{}, 1},
    };
    for (const auto& [rows, maximum] : cases) {
        Client.Answer(6820, ReplyLike("y2=1 e2=0", rows));
        Click(window, "btnQuery");
        const TAxisRange axis = Find<TChart>(window, "ChartBranchAssetAmount").LeftAxis().value();
        EXPECT_EQ(axis.Minimum, 0);
        EXPECT_DOUBLE_EQ(axis.Maximum, maximum);
    }
    EXPECT_EQ(Sent(6820), "l_start_date=20240518 l_end_date=20240617 vc_stock_code=609101");

    // The second of three rows cannot be read as a number. The point before it stays in the chart,
    // and the good row after it is not reached.
    Client.Answer(6820, ReplyLike("y2=1 e2=2", {"", "e2=x", ""}));
    Click(window, "btnQuery");
    EXPECT_THAT(Find<TLineSeries>(window, "SeriesStockDif").Points(),
                ElementsAre(TChartPoint{1, 2}));
    Type(window, "edtStartDate", "20240618");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre(StartsWith("股票残差图查询："), "起始日期不能大于终止日期！"));
}
