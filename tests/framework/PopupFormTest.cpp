/*
 * Tests the notices that a TPopForm shows for its window: their stacking in slots, closing by
 * time, clicks, the removal of lines and the freeing of slots. Each test gets a listening window
 * with a TPopForm inside it. The shared PopupSlots text shows which slots are still taken, and
 * time is advanced by hand.
 */
#include "framework/notice/PopupForm.h"

#include "platform/forms/Drawing.h"
#include "tests/support/Notices.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QWidget>

namespace {

// Only records what it receives, so a test can look at the messages after the notice has gone.
struct TListener : TForm {
    explicit TListener(TComponent& owner) : TForm(owner, {"TfrmListener"}, fsMDIChild) {}
    void HandleMessage(const TMessage& message) override { Messages.push_back(message); }
    std::vector<TMessage> Messages;
};

class PopupFormTest : public UiTest {
protected:
    TFramelessForm& Notice(int index) {
        return dynamic_cast<TFramelessForm&>(*NoticesOf(Window).at(index));
    }

    TListener& Window = Application().CreateForm<TListener>();
    TPopForm& PopForm = Window.Create<TPopForm>();
};

} // namespace

TEST_F(PopupFormTest, SixSlotsAreStackedAndTheSeventhAlertOnlySounds) {
    Settle();
    const QWidget* active = QApplication::activeWindow();
    for (int alert = 1; alert <= 7; ++alert)
        EXPECT_EQ(PopForm.Popup(), alert <= 6);
    EXPECT_EQ(std::ranges::count(Sounds, "msgsound"), 7);
    EXPECT_EQ(QApplication::activeWindow(), active);

    // The first notice has its top at 768 - 150 = 618, and each further one lies 121 higher. The
    // sixth is at 618 - 605 = 13, so a seventh would start above the screen.
    const TRect first = Notice(0).Bounds();
    EXPECT_THAT((std::array{first.Left, first.Top, first.Width, first.Height}),
                ElementsAre(1366 - 142, 768 - 150, 140, 121));
    EXPECT_EQ(Notice(5).Bounds().Top, first.Top - 5 * 121);

    // Frees the second slot. The next notice comes last in the list but takes that slot, with its
    // top at 618 - 121 = 497.
    Click(Notice(1), "imgClose");
    EXPECT_EQ(PopForm.Components().size(), 5u);
    PopForm.Popup();
    EXPECT_EQ(Notice(5).Bounds().Top, first.Top - 121);
}

TEST_F(PopupFormTest, ClosesItselfAtTheFirstCheckAfterItsSecondsEvenOverMidnight) {
    // Five seconds before midnight, so the 10 seconds end on the next day. The second notice is
    // still there after 11 seconds and gone after 12; the first, shown before SetAutoClose, stays.
    Time.SetTime(235955);
    PopForm.Popup();
    PopForm.SetAutoClose(true, 10);
    PopForm.Popup();
    Time.Advance(11s);
    EXPECT_EQ(NoticesOf(Window).size(), 2u);
    Time.Advance(1s);
    EXPECT_EQ(PopupSlots, "1");
}

TEST_F(PopupFormTest, AClickTellsTheWindowWithATextThatOutlivesTheNotice) {
    PopForm.Text = "帐号<b>1";
    PopForm.Popup();
    Click(Notice(0), "imgClient");
    EXPECT_EQ(NoticesOf(Window).size(), 1u) << "there is no window to tell";

    PopForm.NotifyHandle = &Window;
    PopForm.Popup();
    Click(Notice(1), "imgClient");
    EXPECT_EQ(PopForm.Components().size(), 1u);
    ASSERT_EQ(Window.Messages.size(), 1u);
    EXPECT_EQ(Window.Messages[0].Id, 1028u);
    // LParam carries the address of a string. It is read here after the clicked notice has closed,
    // so the text must not belong to that notice.
    EXPECT_EQ(*reinterpret_cast<std::string*>(Window.Messages[0].LParam), "帐号<b>1");
}

TEST_F(PopupFormTest, DropsLinesUntilNoneIsLeft) {
    PopForm.Text = "甲\r\n乙";
    PopForm.Popup();
    const auto remove = [&](const std::string& line) {
        // The message carries only the address of `line`, so Settle has to deliver it before the
        // lambda returns.
        Notice(0).PostMessage({1029, 0, reinterpret_cast<std::intptr_t>(&line)});
        Settle();
    };
    remove("甲");
    EXPECT_THAT(NoticeTexts(Window), ElementsAre("乙"));
    remove("乙");
    EXPECT_THAT(NoticeTexts(Window), IsEmpty());
}

TEST_F(PopupFormTest, ANoticeThatDiesWithItsWindowFreesItsSlotEvenWhileSliding) {
    PopForm.Popup();
    // Posted, not called, so that the window can close while the next Popup is still sliding its
    // notice in.
    Window.Post([&] { Window.Close(); });
    PopForm.Popup();
    Settle();
    EXPECT_EQ(PopupSlots, "");
}
