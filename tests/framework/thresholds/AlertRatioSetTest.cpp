/*
 * Drives the dialog that sets the five alert thresholds of a kind, on separate pages for accounts,
 * projects and departments. The options passed by the opener affect the kinds on offer, the sign
 * shown and the accounts listed. Tests that save store rows with Given, work in the dialog through
 * InRatioSet, then look at the message boxes and at what Stored finds in the alertset table. When
 * no object is ticked, the default set is edited, which is stored under id 0.
 */
#include "framework/thresholds/UAlertRatioSet.h"

#include "tests/support/ThresholdTest.h"

namespace {

class AlertRatioSetTest : public ThresholdTest {
protected:
    // Clears the kinds whose rows the tests write themselves; kind 10 keeps its stored bands,
    // which the last test relies on.
    AlertRatioSetTest() { Server.Execute("delete from alertset where l_key in (2, 12, 13)"); }

    static void InRatioSet(const TAlertSetOptions& options,
                           const std::function<void(TForm&)>& work) {
        InDialog([&] { ShowAlertRatioSet(options); }, work);
    }
};

TEST_F(AlertRatioSetTest, TheOpenerDecidesKindsSignsAndLists) {
    // The kinds come out in numeric order, and the unknown 99 is dropped.
    InRatioSet({.KindList = "34,2,99,", .GroupStatus = 1, .CallerMenuId = 642}, [](TForm& form) {
        EXPECT_THAT(Find<TKvComboBox>(form, "cboKey").Items(),
                    ElementsAre("2|股票盈亏比例", "34|浮动盈亏比例"));
        EXPECT_EQ(Find<TLabel>(form, "kvedtRatio5BranchSign").Caption(), "<");
        EXPECT_THAT(Find<TKvCheckCombo>(form, "cboGroup").Items().back(), StartsWith("303|"));
    });
    InRatioSet({.KindList = "13,", .CallerMenuId = 664}, [](TForm& form) {
        EXPECT_EQ(Find<TLabel>(form, "kvedtRatio5BranchSign").Caption(), ">");
        EXPECT_THAT(Find<TKvCheckCombo>(form, "cboGroup").Items().back(), StartsWith("302|"));
    });
    // Without the closing comma the kind is not found, so there is nothing to choose and nothing
    // to save.
    InRatioSet({.KindList = "13"}, [](TForm& form) {
        EXPECT_THAT(Find<TKvComboBox>(form, "cboKey").Items(), IsEmpty());
        EXPECT_FALSE(Find(form, "btnSave").Enabled());
    });
}

TEST_F(AlertRatioSetTest, SavesTheActivePageUnderTheChosenKind) {
    Given("(2, 'every', 0, 1, 2, 3, 4, 5), (12, 'account', 0, -1, -2, -3, -4, -5.1234)");
    const TStringList others = RowsBut("l_key = 12 and l_workgroup_id = 0");
    InRatioSet({.KindList = "2,12,"}, [&](TForm& form) {
        Choose(form, "cboKey", "12");
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Branch"), "0,0,0,0,0");
        // One level is changed; the others must go back as they were read, with -5.1234 keeping
        // its four decimals. Return saves and leaves the dialog open, Esc closes it.
        Type(form, "kvedtRatio1Group", "-0.5");
        Press("Return");
        EXPECT_TRUE(form.Showing());
        Press("Esc");
        EXPECT_TRUE(form.Closed());
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    EXPECT_EQ(Stored("l_key = 12"), "-0.5,-2,-3,-4,-5.1234");
    EXPECT_EQ(RowsBut("l_key = 12 and l_workgroup_id = 0"), others);
}

TEST_F(AlertRatioSetTest, DifferentSetsAreNotZeroedByTheClickThatFindsThem) {
    // The two sets differ in the fifth level alone, 5 against 6, and department 3 has none.
    Given("(13, 'department', 1, 1, 2, 3, 4, 5), (13, 'department', 2, 1, 2, 3, 4, 6)");
    InRatioSet({.KindList = "13,"}, [&](TForm& form) {
        TurnTo(form, "TabSheet3");
        Tick(form, "cboBranch1", "1,2,3");
        // This click finds the difference: it warns and shows zeros, but sends nothing, or those
        // zeros would be saved over the real thresholds.
        Click(form, "btnSave");
        EXPECT_THAT(TakeBoxes(),
                    ElementsAre("您的多个部门上的阀值设置不一样,本次修改将设为相同,请先确认!！"));
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Branch"), "0,0,0,0,0");
        EXPECT_THAT(Client.SentTo(6901), IsEmpty());

        TypeLevels(form, "kvedtRatio#Branch", {"6", "7", "8", "9", "10"});
        // The first request, for department 1, fails. Department 3 is saved all the same, and the
        // fault takes the place of the success message.
        Client.Spoil(1, TFault::ServerError);
        Click(form, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
    EXPECT_EQ(Stored("l_key = 13 and l_branch_id = 1"), "1,2,3,4,5");
    EXPECT_EQ(Stored("l_key = 13 and l_branch_id = 3"), "6,7,8,9,10");
}

TEST_F(AlertRatioSetTest, AnotherDepartmentDropsTheTickedProjectsAndTheirThresholds) {
    Given("(13, 'project', 0, 1, 1, 1, 1, 1), (13, 'project', 12, 2, 2, 2, 2, 2)");
    InRatioSet({.KindList = "13,"}, [&](TForm& form) {
        TurnTo(form, "TabSheet2");
        Tick(form, "cboProject", "12");
        Press("Tab");
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Project", 1), "2.00");
        // The project box is filled anew and loses its ticks, so the edits go back from 2.00 of
        // project 12 to the default 1.00.
        Choose(form, "cboBranch2", "3");
        EXPECT_THAT(Find<TKvCheckCombo>(form, "cboProject").Items(), ElementsAre("31|衡岫对冲"));
        EXPECT_EQ(Find<TKvCheckCombo>(form, "cboProject").Text(), "");
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Project", 1), "1.00");
    });
}

TEST_F(AlertRatioSetTest, AmountsHavePagesAndLimitsOfTheirOwn) {
    Given("(33, 'account', 0, 1000, 2000, -3000, 4000, 5000)");
    InRatioSet({.KindList = "2,33,"}, [&](TForm& form) {
        Choose(form, "cboKey", "33");
        EXPECT_FALSE(Find(form, "TabSheet1").Visible());
        EXPECT_FALSE(Find(form, "TabSheet4").Visible());
        EXPECT_EQ(Find<TLabel>(form, "edtRatio5Group2Note").Caption(), "5,000.00");
        // A typed value outside the range from 0 to 100,000,000,000 is reported and becomes 0, and
        // the save goes on. The untouched -3000 is not held to the limits and is stored again.
        Find<TEdit>(form, "edtRatio1Group2").SetText("-1");
        Find<TEdit>(form, "edtRatio2Group2").SetText("100000000001");
        Click(form, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("阀值最小值不能小于0！", "阀值最大值不能大于100,000,000,000.00！",
                            "阀值设置成功！"));
    EXPECT_EQ(Stored("l_key = 33 and l_workgroup_id = 0"), "0,0,-3000,4000,5000");
}

} // namespace

TEST_F(AlertRatioSetTest, ADepartmentsBandsOfTheIncomeRateAreLeftToTheirOwnMonitor) {
    const std::string bands = "l_key = 10 and l_branch_id in (1, 2)";
    const std::string stored = Stored(bands);
    const std::string refusal = "部门1,2的股票收益率阀值按部门持仓比例分档设置，"
                                "请在“股票浮动盈亏率预警”的阀值中修改！";
    InRatioSet({.KindList = "2,10,", .CallerMenuId = 642}, [&](TForm& form) {
        Choose(form, "cboKey", "10");
        TurnTo(form, "TabSheet3");
        Tick(form, "cboBranch1", "1,2");
        Press("Tab");
        // Thresholds split into bands cannot be shown as one set, so the edits are blank and
        // disabled and a save is refused with the departments named.
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Branch"), ",,,,");
        EXPECT_FALSE(Find(form, "kvedtRatio1Branch").Enabled());
        Click(form, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre(refusal));

        Choose(form, "cboKey", "2");
        TypeLevels(form, "kvedtRatio#Branch", {"-1", "-2", "-3", "-4", "-5"});
        Click(form, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！")) << "other kinds are plain sets";

        Choose(form, "cboKey", "10");
        Tick(form, "cboBranch1", "3");
        Press("Tab");
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Branch"), ",,,,") << "one band, of 50%";
        // With nothing ticked the dialog edits the default, which is a plain set even for this
        // kind.
        Tick(form, "cboBranch1", "");
        Press("Tab");
        EXPECT_EQ(ShownLevels(form, "kvedtRatio#Branch"), "-3.00,-6.00,-10.00,-15.00,-20.00");
        TypeLevels(form, "kvedtRatio#Branch", {"-1", "-2", "-3", "-4", "-5"});
        Click(form, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    });
    EXPECT_EQ(Stored(bands), stored);
    EXPECT_EQ(Stored("l_key = 2 and l_branch_id = 1"), "-1,-2,-3,-4,-5");
    EXPECT_EQ(Stored("l_key = 10 and l_branch_id = 0"), "-1,-2,-3,-4,-5");
}
