/*
 * Exercises the rules a form follows for refused input, closing, timers, posted messages and
 * layout, largely by comparing the order of the events that the sample form logs. On closing,
 * close comes first, and destroy and freed follow once running handlers and open boxes are done,
 * so the tests settle or advance the clock before they read the whole sequence.
 */
#include "platform/forms/Timer.h"
#include "platform/forms/private/Qt.h"
#include "tests/platform/SampleFormTest.h"

#include <QApplication>

namespace {

class FormTest : public SampleFormTest {};

struct TOwnedTimer : TTimer {
    explicit TOwnedTimer(TComponent& owner) : TTimer(&owner, "timer", 1000) {}
};

const std::string TooHigh = "比例不能大于100！";

TEST_F(FormTest, ARefusalKeepsTheFocusAndBlocksEveryWayOnward) {
    InSampleDialog([&](TSampleForm& dialog) {
        // Neither this handler nor the next may run while the value is refused; exit appears once
        // 100 is accepted, ahead of query.
        dialog.edtRatio.OnExit = dialog.Note("exit");
        dialog.cboBranch.OnDropDown = dialog.Note("drop");
        const std::pair<const char*, TNotifyEvent> ways[] = {
            {"tab", [] { Press("Tab"); }},
            {"enter", [] { Press("Return"); }},
            {"button key", [] { Press("Alt+Q"); }},
            {"box key", [] { Press("Alt+S"); }},
            {"button", [&] { Click(dialog, "btnQuery"); }},
            {"box", [&] { Click(dialog, "chkSound"); }},
            {"combo", [&] { Click(dialog, "cboBranch"); }},
            {"page", [&] { TurnTo(dialog, "tabSecond"); }},
            {"page key", [] { Press("Ctrl+Tab"); }},
        };
        Type(dialog, "edtRatio", "101");
        // Drops what opening the dialog logged, so a later entry comes from one of the ways.
        TakeLog();
        for (const auto& [way, go] : ways) {
            SCOPED_TRACE(way);
            go();
            EXPECT_THAT(TakeBoxes(), ElementsAre(TooHigh));
            EXPECT_TRUE(dialog.edtRatio.Focused());
            EXPECT_THAT(TakeLog(), IsEmpty());
        }
        Type(dialog, "edtRatio", "100");
        Press("Alt+Q");
        EXPECT_THAT(TakeLog(), ElementsAre("exit", "query"));
    });
}

TEST_F(FormTest, AValueTypedAfterAButtonsKeyIsValidatedAgain) {
    TSampleForm& form = OpenChild();
    Type(form, "edtRatio", "1");
    // 1 is accepted here, but that result must not carry over to the 101 typed next.
    Press("Alt+Q");
    Type(form, "edtRatio", "101");
    Press("Alt+Q");
    EXPECT_THAT(TakeBoxes(), ElementsAre(TooHigh));
    EXPECT_THAT(TakeLog(), ElementsAre("query"));
}

TEST_F(FormTest, ABadValueDoesNotSlipThroughByWayOfTheCancelButton) {
    InSampleDialog([&](TSampleForm& dialog) {
        Type(dialog, "edtRatio", "101");
        // Moving to the cancel button raises no box even with a bad value, so the check has to
        // catch up when save is clicked.
        Focus(dialog, "btnCancel");
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre(TooHigh));
        EXPECT_TRUE(dialog.Showing());
    });
}

TEST_F(FormTest, CancellingAndClosingAskNoEdit) {
    // Button, key and window close each end the dialog with mrCancel although the edit holds 101.
    const std::function<void(TSampleForm&)> ways[] = {
        [](TSampleForm& dialog) { Click(dialog, "btnCancel"); },
        [](TSampleForm&) { Press("Esc"); },
        [](TSampleForm& dialog) { dialog.Widget()->close(); },
    };
    for (const auto& leave : ways) {
        const auto work = [&](TSampleForm& dialog) {
            Type(dialog, "edtRatio", "101");
            leave(dialog);
            EXPECT_TRUE(dialog.Closed());
        };
        EXPECT_EQ(InSampleDialog(work), mrCancel);
        EXPECT_THAT(TakeLog(), ElementsAre("show", "close", "destroy", "freed"));
    }

    TSampleForm& child = OpenChild();
    Type(child, "edtRatio", "101");
    child.Widget()->parentWidget()->close();
    Settle();
    EXPECT_THAT(TakeLog(), ElementsAre("close", "destroy", "freed"));
}

TEST_F(FormTest, AFailingHandlerGivesTheErrorBoxAndKeepsTheDialogOpen) {
    InSampleDialog([&](TSampleForm& dialog) {
        dialog.btnSave.OnClick = [] { throw Exception("保存失败"); };
        Click(dialog, "btnSave");
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Type, mtError);
        EXPECT_TRUE(dialog.Showing());

        // An exception from a validation counts as a refusal, so the focus stays.
        dialog.edtName.OnValidate = []() -> bool { throw Exception("查询失败"); };
        Focus(dialog, "edtName");
        Press("Tab");
        EXPECT_TRUE(dialog.edtName.Focused());
        EXPECT_THAT(TakeBoxes(), ElementsAre("保存失败", "查询失败"));
    });
}

TEST_F(FormTest, AFormIsFreedOnlyAfterItsHandlerAndItsErrorBox) {
    TSampleForm& closing = OpenChild();
    // Closes the form from within its own handler and lets pending work run there. Freeing it at
    // that point would take away the button whose handler is still running, so returned has to
    // come before destroy.
    closing.btnQuery.OnClick = [&] {
        closing.Close();
        Settle();
        Log.push_back("returned");
    };
    closing.btnQuery.Click();
    Settle();
    EXPECT_THAT(TakeLog(), ElementsAre("close", "returned", "destroy", "freed"));

    TSampleForm& failing = OpenChild();
    TTimer& timer = failing.Create<TOwnedTimer>();
    timer.OnTimer = [] { throw Exception("连接中断"); };
    // The same with an error box open: the form closes during the box but is freed after it has
    // been answered.
    WhileBoxIsOpen = [&] {
        Application().CloseForms();
        Settle();
        Log.push_back("answered");
    };
    Time.Advance(1s);
    Settle();
    EXPECT_THAT(TakeBoxes(), ElementsAre("连接中断"));
    EXPECT_THAT(TakeLog(), ElementsAre("close", "answered", "destroy", "freed"));
}

TEST_F(FormTest, AnEmbeddedFormLivesAndValidatesWithItsHolder) {
    // The inner form writes here up to its destructor, so it must be gone before this list is.
    TStringList innerLog;
    TSampleForm& outer = OpenChild();
    auto& inner = outer.Create<TSampleForm>(innerLog, fsEmbedded);
    inner.ShowIn(outer.tabSecond);
    TurnTo(outer, "tabSecond");
    Type(inner, "edtRatio", "101");
    // The button is on the outer form and the bad value in the inner one, which still blocks the
    // click.
    Click(outer, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(TooHigh));

    outer.Close();
    Settle();
    EXPECT_THAT(innerLog, ElementsAre("show", "close", "destroy", "freed"));
    EXPECT_THAT(Log, ElementsAre("close", "destroy", "freed"));
}

TEST_F(FormTest, ATimerTicksNeitherInsideItselfNorWhenStoppedOrClosed) {
    TSampleForm& form = OpenChild();
    TTimer& timer = form.Create<TOwnedTimer>();
    timer.OnTimer = [&] {
        Log.push_back("tick");
        // Three more periods pass inside the handler without a nested tick.
        Time.Advance(3s);
    };
    Time.Advance(1s);
    EXPECT_THAT(TakeLog(), ElementsAre("tick"));

    timer.OnTimer = form.Note("tick");
    timer.SetSeconds(0);
    Time.Advance(1h);
    // This is 10^12 milliseconds, beyond a 32-bit int; an overflow could make the timer tick
    // within the hour.
    timer.SetSeconds(1000000000);
    Time.Advance(1h);
    timer.SetSeconds(10);
    // Ticks fall at 10 and 20 seconds, and none after the close.
    Time.Advance(25s);
    form.Close();
    Time.Advance(1h);
    EXPECT_THAT(TakeLog(), ElementsAre("tick", "tick", "close", "destroy", "freed"));
}

TEST_F(FormTest, PostedMessagesComeLaterInOrderAndNotToAClosedForm) {
    TSampleForm& form = OpenChild();
    form.PostMessage({1});
    form.PostMessage({2});
    EXPECT_THAT(Log, IsEmpty());
    Settle();
    // Still waiting when the form closes, so it is not delivered.
    form.PostMessage({3});
    form.Close();
    Settle();
    EXPECT_THAT(Log, ElementsAre("message 1", "message 2", "close", "destroy", "freed"));
}

TEST_F(FormTest, TabOrderFollowsTheLayout) {
    const auto walk = [](TSampleForm& form) {
        Focus(form, "edtDate");
        // Follows the order given to SetContent, not the one in which the members are declared.
        for (const char* name : {"edtRatio", "edtName", "cboBranch", "cboGroups", "edtStock",
                                 "chkSound", "btnQuery", "btnSave", "btnCancel"}) {
            Press("Tab");
            EXPECT_EQ(ControlOf(QApplication::focusWidget())->Name(), name);
        }
    };
    walk(OpenChild());
    InSampleDialog(walk);
}

TEST_F(FormTest, AFlowKeepsLeftEdgesAndWrapsWhereItMust) {
    TSampleForm& form = OpenChild();
    const QWidget& save = *form.btnSave.Widget();
    const QWidget& cancel = *form.btnCancel.Widget();
    form.btnSave.SetLeft(400);
    Settle();
    EXPECT_EQ(save.x(), 400);
    EXPECT_EQ(cancel.y(), save.y());

    // Too narrow for both buttons in one line once save starts at 400: cancel moves below and save
    // keeps its place.
    form.SetClientSize(500, 400);
    Settle();
    EXPECT_EQ(save.x(), 400);
    EXPECT_GT(cancel.y(), save.geometry().bottom());
    EXPECT_TRUE(form.Widget()->rect().contains(cancel.geometry()));
}

} // namespace
