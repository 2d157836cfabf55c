/*
 * Tests the module's entry point through the windows it opens. The first two tests call Entry
 * directly and check which record it keeps in the global HostContext. The others open every
 * command of HostMenus under different conditions: for size and place, with few rights, on a full
 * disk and for the look of the menus. Most of them first turn off a switch whose reminder would
 * otherwise wait for the operator.
 */
#include "entry/Entry.h"

#include "standin/host/HostMenu.h"
#include "tests/support/Files.h"
#include "tests/support/MonitorTest.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <set>

using EntryTest = MonitorTest;

TEST_F(EntryTest, OpensNothingForOtherIdsButKeepsTheRecord) {
    TRHostContext other = Session.Context;
    for (const std::int16_t menuId : {647, 640, 693, 0, -641, 700}) {
        // Reset each time, so that the check below proves that this very call stored the record,
        // though it opened nothing.
        HostContext = nullptr;
        other.MenuId = menuId;
        EXPECT_EQ(Entry(&other), nullptr) << menuId;
        EXPECT_EQ(HostContext, &other);
    }
    // A null record opens nothing and leaves the earlier one in place.
    EXPECT_EQ(Entry(nullptr), nullptr);
    EXPECT_EQ(HostContext, &other);
    EXPECT_THAT(Client.Requests, IsEmpty());
}

TEST_F(EntryTest, EveryWindowUsesTheLatestRecord) {
    TForm& first = Open(641);
    TRHostContext later = Session.Context;
    later.StationNo = 77;
    EXPECT_NE(Entry(&later), &first);

    Click(first, "btnRefresh");
    // The window was opened under the earlier record, yet its request carries the new station
    // number, so it must read HostContext when it sends and not keep a copy.
    EXPECT_EQ(Client.Last(6802).Value("l_station_no"), "77");
    // Closes the windows while `later`, which HostContext still points to, exists.
    Application().CloseForms();
}

TEST_F(EntryTest, ThirtyOneIdsOpenTheirWindowsWhollyInView) {
    SetSwitch(5, 28, false); // the new-stock reminder would wait for the operator
    std::set<std::string> classes;
    for (const THostMenu& menu : HostMenus())
        for (const THostCommand& command : menu.Commands) {
            const TForm& window = Open(command.MenuId);
            classes.insert(window.ClassName());
            // The frame's geometry is in its parent's coordinates, so it can be compared with the
            // parent's own rect.
            const QWidget& frame = *window.Widget()->parentWidget();
            EXPECT_TRUE(frame.parentWidget()->rect().contains(frame.geometry())) << command.MenuId;
        }
    // A set, so two ids that open the same window class would make the count too small.
    EXPECT_EQ(classes.size(), 31u);
}

TEST_F(EntryTest, EveryWindowOpensAndTicksForAnOperatorWithFewRights) {
    SetSwitch(5, 28, false);
    LogInAsClerk();
    for (const THostMenu& menu : HostMenus())
        for (const THostCommand& command : menu.Commands) {
            TForm& window = Open(command.MenuId);
            // Just over a minute, so that timers of up to 60 seconds fire at least once.
            Time.Advance(61s);
            Close(window);
            EXPECT_THAT(TakeBoxes(), IsEmpty()) << command.MenuId;
        }
}

TEST_F(EntryTest, EveryWindowOpensOnAFullDiskWithoutABox) {
    SetSwitch(5, 28, false);
    for (const THostMenu& menu : HostMenus())
        for (const THostCommand& command : menu.Commands) {
            TForm* window = nullptr;
            {
                // The full disk lasts only for this block: the window opens under it and closes
                // after it, and boxes are looked for at both points.
                const TFullDisk full;
                window = &Open(command.MenuId);
                EXPECT_THAT(TakeBoxes(), IsEmpty()) << command.MenuId;
            }
            Close(*window);
            EXPECT_THAT(TakeBoxes(), IsEmpty()) << command.MenuId;
        }
}

TEST_F(EntryTest, EveryMenuSeparatorIsALineAlone) {
    SetSwitch(5, 28, false);
    for (const THostMenu& menu : HostMenus())
        for (const THostCommand& command : menu.Commands)
            Open(command.MenuId);
    // The count is raised inside the condition before the text is tested, so separators without a
    // caption count too. Expecting more than 5 keeps the test from passing when no menu was found.
    int separators = 0;
    std::vector<std::string> captioned;
    for (const QWidget* widget : QApplication::allWidgets())
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            for (const QAction* action : menu->actions())
                if (action->isSeparator() && ++separators && !action->text().isEmpty())
                    captioned.push_back(menu->objectName().toStdString());
    EXPECT_GT(separators, 5);
    EXPECT_THAT(captioned, IsEmpty());
    Application().CloseForms();
}
