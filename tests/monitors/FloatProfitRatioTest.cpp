/*
 * Window 662 shows float profit ratios on three pages, for departments (6832), projects (6833) and
 * accounts (6834), and its dialog edits the thresholds that turn a ratio into a level. Those
 * thresholds are the alertset rows of key 10. A department has them in bands, five rows to a
 * complete band, and the holding ratio of a row picks the band. Most tests seed the bands of
 * department 1 by SQL, work through the window or the dialog, and compare the stored rows before
 * and after.
 */
#include "tests/monitors/LevelPagesTest.h"

namespace {

constexpr const char* Holding =
    "l_branch_id=1 vc_branch_name=甲 l_date=20240617 vc_stock_code=609101 vc_stock_name=乙 "
    "float_profit=1006.5 transfered_invest=7 untransfered_invest=8 float_profit_ratio=-12 c_bs=2 "
    "branch_float_ratio=15";
// Seeding, reading back and comparing the other rows all use this one condition, so they agree on
// which rows belong to department 1.
constexpr const char* BandsOfOne = "l_key = 10 and l_branch_id = 1";

class FloatProfitRatioTest : public LevelPagesTest {
protected:
    /// Gives department 1 these bands: "(10, '[-1, -2, -3, -4, -5]'), ...".
    void GivenBands(std::string_view bands) {
        // Old bands go first, so a second call replaces them. json_each numbers a list from 0,
        // hence key + 1: (20, '[-5, -10]') becomes l_value 1 with -5 and l_value 2 with -10, both
        // under en_seg_value 20. A short list makes an incomplete band.
        Server.Execute(Concat("delete from alertset where ", BandsOfOne, ";",
                              "insert into alertset (l_branch_id, l_key, l_value, en_ratio, "
                              "en_seg_value) select 1, 10, key + 1, value, column1 from (values ",
                              bands, "), json_each(column2)"));
    }

    static TdxTreeList& Departments(const TForm& window) {
        return Grid(window, "dxlBranchFloatProfitRatio");
    }

    /// In the threshold dialog with all its bands, department 1 chosen.
    void InBands(TForm& window, const std::function<void(TForm&, TdxTreeList&)>& work) {
        // Column 11 is the holding ratio. While it is hidden the dialog offers one band only, so
        // it has to be shown before the dialog opens.
        if (!Departments(window).ColumnAt(11).Visible)
            Click(window, "mniBranch");
        InDialog(window, "btnAlertSet", [&](TForm& dialog) {
            Choose(dialog, "cbxBranch1", "1");
            // Choosing the department reads its bands; clearing here lets the work count only the
            // requests it causes itself.
            Client.Requests.clear();
            work(dialog, Grid(dialog, "sgdBranch"));
        });
    }
};

} // namespace

TEST_F(FloatProfitRatioTest, EachPageAsksForItsObjectAndTheTimerRefreshesThoseThatHaveQueried) {
    TForm& window = Open(662);
    EXPECT_EQ(QueryPage(window, "tbsGroupFloatProfitRatio", 6834), Today + "l_workgroup_id=101");
    TurnTo(window, "tbsProjectFloatProfitRatio");
    Time.Advance(30s);
    EXPECT_THAT(Client.SentTo(6833), IsEmpty()) << "a page waits for its own first query";
    EXPECT_THAT(Boxes, IsEmpty());
    EXPECT_EQ(QueryPage(window, "tbsBranchFloatProfitRatio", 6832), Today + "l_branch_id=1");
    Choose(window, "cbxBranch", "2");
    EXPECT_EQ(QueryPage(window, "tbsProjectFloatProfitRatio", 6833),
              Today + "l_branch_id=2 l_project_id=21");
    Choose(window, "cbxBranch", "3");
    Press("Tab");
    // No click is needed after the change: the tick takes the department and project now chosen.
    Time.Advance(30s);
    EXPECT_EQ(Sent(6833), Today + "l_branch_id=3 l_project_id=31");

    TurnTo(window, "tbsGroupFloatProfitRatio");
    Time.Advance(90s);
    EXPECT_EQ(Client.SentTo(6834).size(), 3u);

    TurnTo(window, "tbsProjectFloatProfitRatio");
    // The project is cleared first and stays cleared, so the second box shows that a missing
    // department is reported ahead of a missing project.
    for (const char* box : {"cbxProject", "cbxBranch"}) {
        Find<TKvComboBox>(window, box).SetItemIndex(-1);
        Click(window, "btnQuery");
    }
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择项目", "请选择部门"));
}

TEST_F(FloatProfitRatioTest, ADepartmentsLevelsComeFromTheBandOfEachHolding) {
    // A holding takes the first band above its ratio: 15 goes to band 20, and exactly 20 already
    // goes to band 30. Above the last band, as with 35, the last one serves. In band 20 a profit
    // of -12 has passed -10 but not -15, so it is level 2, and -5 reaches level 1 by being equal.
    // In band 10 the zeros set no level for -12, which is therefore level 3 by the -1 alone.
    GivenBands("(10, '[0, 0, -1, 0, 0]'), (20, '[-5, -10, -15, -20, -25]'),"
               "(30, '[-1, -2, -3, -4, -50]')");
    Reply(6832, Holding,
          {"", "float_profit_ratio=-30", "float_profit_ratio=-3", "float_profit_ratio=-5",
           "branch_float_ratio=20", "branch_float_ratio=35", "branch_float_ratio=1",
           "branch_float_ratio=1 float_profit_ratio=0"});
    TForm& window = Open(662);
    QueryPage(window, "tbsBranchFloatProfitRatio", 6832);
    EXPECT_EQ(CaptionedRow(Departments(window)),
              "部门编号=1 部门名称=甲 日期=20240617 证券代码=609101 证券名称=乙 浮动盈亏=1006.5 "
              "已转成本投资=7 未转成本投资=8 浮盈率%=-12.00 状态=严重关注 买卖方向=卖出 "
              "部门持仓比例=15.00");
    // CaptionedRow also reads hidden columns, which is why it lists two captions after this one.
    EXPECT_EQ(ShownCaptions(Departments(window)).back(), "状态");
    EXPECT_EQ(Join(ShownColumn(Departments(window), "状态"), " "),
              "严重关注 客户通知 正常 关注 严重警戒 严重警戒 警戒 未知");
    EXPECT_EQ(RowColor(Departments(window), 1), clRed);
    // The eight holdings have only the ratios 15, 20, 35 and 1. Each is looked up once, 35 needs
    // the last band in addition, and each of the three bands is read once.
    EXPECT_EQ(Client.SentTo(6900).size(), 8u) << "four ratios, the last band, and three sets";

    Server.Execute("delete from alertset where l_key = 10");
    Click(window, "btnQuery");
    EXPECT_THAT(ShownColumn(Departments(window), "状态"), testing::Each("未知"));
}

TEST_F(FloatProfitRatioTest, AHoldingIsNeverJudgedByThresholdsThatWereNotRead) {
    // Band 30 lacks two levels. The holding at 25 falls into it and stops the query, while the two
    // rows before it stay.
    GivenBands("(20, '[-5, -10, -15, -20, -25]'), (30, '[-1, -2, -3]')");
    Reply(6832, Holding, {"", "", "branch_float_ratio=25"});
    TForm& window = Open(662);
    const auto pageError = StartsWith("部门股票浮盈率查询出错：");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(pageError));
    EXPECT_EQ(Departments(window).Count(), 2);

    Reply(6832, Holding, {"", ""});
    // The click sends the query, then the band lookup, then the read of the levels. A fault in the
    // second request empties the page and adds the page's own box.
    Client.Spoil(2, TFault::ServerError);
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(Client.FaultText, pageError));
    EXPECT_EQ(Departments(window).Count(), 0);

    // A fault in the third leaves the rows in place, but with no level.
    Client.Spoil(3, TFault::ServerError);
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(Client.FaultText));
    EXPECT_THAT(ShownColumn(Departments(window), "状态"), ElementsAre("未知", "未知"));
}

TEST_F(FloatProfitRatioTest, BandsAreCheckedAndThenSavedInOneBatch) {
    // The bands are stored in the wrong order on purpose; the dialog must list 10 before 20.
    GivenBands("(20, '[-5, -10, -15, -20, -25]'), (10, '[-1, -2, -3, -4, -5]')");
    const std::string before = Stored(BandsOfOne);
    const TStringList others = RowsBut(BandsOfOne);
    Reply(6832, Holding);
    TForm& window = Open(662);
    InBands(window, [&](TForm& dialog, TdxTreeList& bands) {
        EXPECT_THAT(ShownColumn(bands, 0), ElementsAre("10", "20", "", ""));
        // Each fault goes into the second line, where column 0 is the holding ratio and 1 to 5 are
        // the levels. 5 is below the 10 of the line above, 10.00 equals it as a number though not
        // as text, and -3 is above the -5 to its left.
        const struct {
            int Column;
            const char* Text;
            const char* Complaint;
        } faults[] = {
            {0, "5", "部门持仓比例自上向下依次递增！"},
            {0, "10.00", "各行的部门持仓比例不能相同！"},
            {3, "-11.005", "第2行“警戒”的内容“-11.005”最多只能有2位小数！"},
            {2, "-3", "五档阀值自左向右依次递减！"},
            {5, "1);--", "第2行“客户通知”的内容“1);--”不是有效的数字！"},
        };
        for (const auto& [column, text, complaint] : faults) {
            TypeInCell(bands, 1, column, text);
            Click(dialog, "btnSave");
            EXPECT_THAT(TakeBoxes(), ElementsAre(complaint));
            // The line is restored so that the next fault is the only one in the grid.
            bands.SetLine(1, "20|-5|-10|-15|-20|-25");
        }
        // A blank holding ratio counts as 0 and so clashes with the 0 in the next line. Both also
        // break the rising order, but equality is reported first.
        bands.SetLine(2, "|-6||||");
        bands.SetLine(3, "0|-7||||");
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("各行的部门持仓比例不能相同！"));
        bands.SetLine(2, "");
        bands.SetLine(3, "");
        EXPECT_THAT(Client.Requests, IsEmpty());

        // A blank and a zero are left out of the falling order, so -5, -11.01 and -25 pass. The
        // blank is stored as 0.
        bands.SetLine(1, "20|-5||-11.01|0|-25");
        Client.AnswerOnce(6901, ServerError(1, "忙"));
        Click(dialog, "btnSave");
        // Removing the old bands and writing the new ones travel in one request, so a failure
        // leaves the old bands whole. Two clicks therefore make two requests.
        EXPECT_EQ(Stored(BandsOfOne), before);
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("忙", "阀值设置成功！"));
        EXPECT_EQ(Client.Requests.size(), 2u);
    });
    EXPECT_EQ(Stored(BandsOfOne), "-1,-2,-3,-4,-5,-5,0,-11.01,0,-25");
    EXPECT_EQ(RowsBut(BandsOfOne), others);
    Click(window, "btnQuery");
    // With -5, 0, -11.01, 0, -25 the holding's -12 has passed the third level and not the fifth.
    EXPECT_THAT(ShownColumn(Departments(window), "状态"), ElementsAre("警戒"));
}

TEST_F(FloatProfitRatioTest, AStrayRowLoadsNothingAndAnEmptyGridDeletesOnlyWhenAsked) {
    // Band 20 has one level out of five. The dialog then shows none of the bands, not even the
    // complete band 10.
    GivenBands("(10, '[-1, -2, -3, -4, -5]'), (20, '[-1]')");
    const std::string question = "表格中没有阀值，真的要删除该部门的全部浮盈率阀值设置吗？";
    InBands(Open(662), [&](TForm& dialog, TdxTreeList& bands) {
        EXPECT_THAT(ShownColumn(bands, 1), testing::Each(""));
        Answers = {mrNo};
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre(question));
        EXPECT_EQ(Stored(BandsOfOne), "-1,-2,-3,-4,-5,-1");
        // This click is not answered with No and deletes the bands. The next finds nothing stored
        // to delete and asks for thresholds instead.
        Click(dialog, "btnSave");
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(question, "删除预警阀值设置成功！", "请先输入阀值！"));
    EXPECT_EQ(Stored(BandsOfOne), "");
}

TEST_F(FloatProfitRatioTest, AGridLeftEmptyByAFailedReadDeletesNothing) {
    const std::string stored = Stored(BandsOfOne);
    InBands(Open(662), [&](TForm& dialog, TdxTreeList& bands) {
        // Going to department 2 and back makes the second choice a real change, and the read it
        // causes is the one that fails.
        Choose(dialog, "cbxBranch1", "2");
        Client.Spoil(1, TFault::ClientFailure);
        Choose(dialog, "cbxBranch1", "1");
        EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
        Click(dialog, "btnSave");
        EXPECT_NE(ShownColumn(bands, 1).front(), "") << "the bands are read again";
    });
    EXPECT_EQ(Stored(BandsOfOne), stored);
}

TEST_F(FloatProfitRatioTest, AnEmptyGridOverMoreBandsThanItHoldsReportsNoSetting) {
    // Five bands are one more than the four lines of the grid.
    GivenBands("(5, '[-1, -2, -3, -4, -5]'), (10, '[-1, -2, -3, -4, -6]'), "
               "(20, '[-1, -2, -3, -4, -7]'), (30, '[-1, -2, -3, -4, -8]'), "
               "(40, '[-1, -2, -3, -4, -9]')");
    const std::string stored = Stored(BandsOfOne);
    InBands(Open(662), [&](TForm& dialog, TdxTreeList& bands) {
        EXPECT_THAT(ShownColumn(bands, 1), testing::Each(""));
        Answers = {mrNo};
        Click(dialog, "btnSave");
    });
    // The grid is empty: saving it is a wish to delete, which is asked about.
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("表格中没有阀值，真的要删除该部门的全部浮盈率阀值设置吗？"));
    EXPECT_EQ(Stored(BandsOfOne), stored);
}

TEST_F(FloatProfitRatioTest, WithoutTheHoldingRatioTheDialogKeepsOneBand) {
    InDialog(Open(662), "btnAlertSet", [](TForm& dialog) {
        Choose(dialog, "cbxBranch1", "2");
        // The holding ratio is hidden, so five cells are shown, yet TypeInCell still counts it:
        // column 5 is the last level. The save keeps the band's own 50.
        const TdxTreeList& bands = Grid(dialog, "sgdBranch");
        EXPECT_EQ(bands.Count(), 1);
        EXPECT_THAT(ShownRow(bands, 0), ElementsAre("-0.1", "-0.5", "-1", "-2", "-3"));
        TypeInCell(bands, 0, 5, "-9");
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    EXPECT_EQ(Stored("l_branch_id = 2 and en_seg_value = 50"), "-0.1,-0.5,-1,-2,-9");
}

TEST_F(FloatProfitRatioTest, WithOneBandShownASaveKeepsTheOthers) {
    // The dialog shows the lowest band, 5; these are the ones above it that it never shows.
    const std::string others = Stored(BandsOfOne + std::string(" and en_seg_value > 5"));
    InDialog(Open(662), "btnAlertSet", [&](TForm& dialog) {
        Choose(dialog, "cbxBranch1", "1");
        const TdxTreeList& bands = Grid(dialog, "sgdBranch");
        EXPECT_THAT(ShownRow(bands, 0), ElementsAre("-4", "-8", "-12", "-16", "-20"));
        TypeInCell(bands, 0, 1, "-5");
        Click(dialog, "btnSave");
        EXPECT_EQ(Stored(BandsOfOne), "-5,-8,-12,-16,-20," + others);
        // Blanking the band shown deletes it without the question asked for an empty grid of
        // several bands.
        for (int column = 1; column <= 5; ++column)
            TypeInCell(bands, 0, column, "");
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！", "阀值设置成功！"));
    // The text is spelled out to prove that two further bands existed to be kept.
    EXPECT_EQ(others, "-3,-6,-9,-12,-15,-2,-4,-6,-8,-10");
    EXPECT_EQ(Stored(BandsOfOne), others) << "the band shown was emptied, and it alone is gone";
}

TEST_F(FloatProfitRatioTest, ProjectsAndAccountsAreSavedOneByOneUntilAFailure) {
    InDialog(Open(662), "btnAlertSet", [&](TForm& dialog) {
        TurnTo(dialog, "TabSheet2");
        Tick(dialog, "cbxProject", "11,12,13");
        TypeLevels(dialog, "hedProjectRatio#", {"1", "2", "3", "4", "5.25"});
        // Project 11 is written, 12 fails and 13 is not tried, hence two requests. What was
        // written for 11 stays.
        Client.Spoil(2, TFault::ServerError);
        Client.Requests.clear();
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre(Client.FaultText));
        EXPECT_EQ(Client.Requests.size(), 2u);

        Tick(dialog, "cbxProject", "11");
        TurnTo(dialog, "TabSheet1");
        Choose(dialog, "cbxBranch1", "2");
        EXPECT_EQ(ShownLevels(dialog, "hedProjectRatio#"), "1.00,2.00,3.00,4.00,5.25")
            << "the edits still belong to the ticked project";
        TurnTo(dialog, "TabSheet3");
        Type(dialog, "hedGroupRatio1", "-1");
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    });
    EXPECT_EQ(Stored("l_key = 10 and l_project_id = 11"), "1,2,3,4,5.25");
    EXPECT_EQ(Stored("l_key = 10 and l_project_id = 13"), "");
    EXPECT_EQ(Stored("l_key = 10 and l_workgroup_id = 0"), "-1,-6,-10,-15,-20");
}

TEST_F(FloatProfitRatioTest, ALayoutComesBackButTheHoldingRatioStartsHidden) {
    TForm* window = &Open(662);
    Click(*window, "mniBranch");
    // The move of 证券代码 is kept when the window closes, while the column shown by the click above
    // is hidden again in the next window.
    DragColumn(Departments(*window), 3, 0);
    Close(*window);
    window = &Open(662);
    EXPECT_EQ(ShownCaptions(Departments(*window)).front(), "证券代码");
    EXPECT_EQ(ShownCaptions(Departments(*window)).back(), "状态");
}

// After a failed read the grid shows nothing of what is stored: one band typed there takes the
// place of the first band, in either mode, and the bands the operator was never shown stay.
TEST_F(FloatProfitRatioTest, AfterAFailedReadNoBandIsTypedOverTheUnreadOnesAndASaveReadsThem) {
    // Each round seeds the bands afresh and opens its own window, where the holding ratio starts
    // hidden, so the click is needed only for several bands.
    for (const bool several : {false, true}) {
        GivenBands("(5, '[-1, -2, -3, -4, -5]'), (10, '[-1, -2, -3, -4, -6]'), "
                   "(20, '[-1, -2, -3, -4, -7]'), (30, '[-1, -2, -3, -4, -8]')");
        const std::string stored = Stored(BandsOfOne);
        TForm& window = Open(662);
        if (several)
            Click(window, "mniBranch");
        InDialog(window, "btnAlertSet", [&](TForm& dialog) {
            const TdxTreeList& bands = Grid(dialog, "sgdBranch");
            Choose(dialog, "cbxBranch1", "2");
            Client.Spoil(1, TFault::ClientFailure);
            Choose(dialog, "cbxBranch1", "1");
            EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
            EXPECT_FALSE(bands.Enabled());
            // After a failed read the save button reads again and writes nothing; only then can
            // the grid be edited.
            Click(dialog, "btnSave");
            EXPECT_TRUE(bands.Enabled());
            EXPECT_EQ(ShownColumn(bands, 1).front(), "-1");
            Close(dialog);
        });
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        EXPECT_EQ(Stored(BandsOfOne), stored) << (several ? "several bands" : "one band");
        Close(window);
    }
}
