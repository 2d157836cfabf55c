/*
 * Tests the combo boxes and list boxes of the sample form: which events the operator's actions
 * raise, and what becomes of a choice when the items change. Most steps go through helpers that
 * act as the operator would, and handlers made with Note write to a log that TakeLog reads. Some
 * tests reach for the Qt widget underneath, to send events or to see its real state.
 */
#include "platform/forms/private/Qt.h"
#include "tests/platform/SampleFormTest.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QWheelEvent>
#include <QtTest/qtestmouse.h>

namespace {

class KvListsTest : public SampleFormTest {};

TEST_F(KvListsTest, ComboBoxTellsOfTheOperatorsChoiceOnly) {
    TSampleForm& form = OpenChild();
    TKvComboBox& box = form.cboBranch;
    box.OnDropDown = form.Note("drop");
    box.OnClick = form.Note("click");
    box.OnChange = form.Note("change");
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_TRUE(box.SelectValue("1"));
    EXPECT_THAT(Log, IsEmpty());

    // Moving from 1 to 20 logs drop, click and change. Choosing 20 again logs no change, and Home
    // picks the first item without opening the list, so it logs no drop.
    Choose(form, "cboBranch", "20");
    EXPECT_EQ(box.GetAsInteger(), 20);
    EXPECT_EQ(box.GetAsString2(), "投资二部");
    Choose(form, "cboBranch", "20");
    Press("Home");
    EXPECT_THAT(TakeLog(),
                ElementsAre("drop", "click", "change", "drop", "click", "click", "change"));
    EXPECT_EQ(box.GetAsInteger(), 0);
    EXPECT_EQ(box.GetAsString2(), "全部");

    box.SetItems({"7|新部门"});
    EXPECT_EQ(box.GetAsString(), "");
    // QComboBox selects the first item by itself when an empty box is filled, so the widget has to
    // be checked as well as the value.
    EXPECT_EQ(As<QComboBox>(box).currentIndex(), -1);
    EXPECT_FALSE(box.SelectValue("1"));
}

TEST_F(KvListsTest, AListWidensForItsItemsButNotItsBox) {
    TSampleForm& form = OpenChild();
    const QSize before = form.cboBranch.Widget()->sizeHint();
    // The items are replaced while the list is opening, so its width must be worked out after this
    // handler has run.
    form.cboBranch.OnDropDown = [&] { form.cboBranch.SetItems({"1|" + std::string(60, 'x')}); };
    form.cboBranch.SetWidth(before.width());
    Choose(form, "cboBranch", "1");
    EXPECT_EQ(form.cboBranch.Widget()->sizeHint(), before);
    EXPECT_GT(As<QComboBox>(form.cboBranch).view()->width(), 2 * before.width());
}

TEST_F(KvListsTest, TheWheelPassesOverABoxWithoutTheFocus) {
    TSampleForm& form = OpenChild();
    form.cboBranch.SetItemIndex(1);
    Focus(form, "edtName");
    // An angle of -120 is one notch down, which would normally step the box to its next item.
    QWheelEvent turn({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.cboBranch.Widget(), &turn);
    EXPECT_EQ(form.cboBranch.ItemIndex(), 1);
}

TEST_F(KvListsTest, CheckComboKeepsItsIdsUntilTheOperatorTicks) {
    TSampleForm& form = OpenChild();
    TKvCheckCombo& box = form.cboGroups;
    const TStringList items = box.Items();
    box.SetItems({});
    // Blanks and the repeated 3 are dropped, but 99 stays although no item has that id. It goes
    // once the operator ticks something, and the ids then follow the order of the items.
    box.SetText(" 3,99,,3");
    box.SetItems(items);
    EXPECT_EQ(box.Text(), "3,99");

    box.OnChange = form.Note("change");
    Tick(form, "cboGroups", "3,2");
    EXPECT_EQ(box.Text(), "2,3");
    EXPECT_THAT(TakeLog(), ElementsAre("change"));
    EXPECT_THAT(box.Widget()->toolTip().toStdString(), HasSubstr("&lt;b&gt;成长"));

    // The first Space opens the list. The next one ticks item 1, the one after Down unticks item
    // 2, and Return closes the list, which turns 2,3 into 1,3.
    for (const char* key : {"Space", "Home", "Space", "Down", "Space", "Return"})
        Press(key);
    EXPECT_EQ(box.Text(), "1,3");
    EXPECT_FALSE(QApplication::activePopupWidget());

    box.SetMultiChecked(false);
    Tick(form, "cboGroups", "2");
    EXPECT_EQ(box.Text(), "2");
    box.SetItems({});
    Press("Del");
    EXPECT_EQ(box.Text(), "");
}

TEST_F(KvListsTest, EnterAndEscReachTheDialogOnlyFromAClosedControl) {
    for (const char* name : {"edtName", "cboBranch", "cboGroups", "edtStock"})
        for (const auto& [key, result] : {std::pair{"Return", mrOk}, {"Esc", mrCancel}}) {
            const auto work = [&](TSampleForm& dialog) {
                dialog.edtStock.SetItems({"600000|600000|上海|浦发银行|1|PFYH"});
                Focus(dialog, name);
                Press("F4");
                // An edit box without a list opens nothing on F4, so its first key already closes
                // the dialog. With a list open, that key may close the list only.
                if (QApplication::activePopupWidget())
                    Press(key);
                EXPECT_TRUE(dialog.Showing()) << name << key;
                Press(key);
                EXPECT_TRUE(dialog.Closed()) << name << key;
            };
            EXPECT_EQ(InSampleDialog(work), result) << name << key;
        }
}

TEST_F(KvListsTest, ListBoxesKeepChoiceAndTicksWhenOneItemChanges) {
    TSampleForm& form = OpenChild();
    TKvCheckListBox& list = form.lbxColumns;
    list.SetItems({"1|代码", "2|名称", "3|市值"});
    list.OnClick = form.Note("click");
    TurnTo(form, "tabSecond");
    ToggleItem(form, "lbxColumns", 1);
    Press("Down");
    list.SetItem(1, "2|证券名称");
    EXPECT_THAT(TakeLog(), ElementsAre("click", "click"));
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_TRUE(list.Checked(1));

    // Takes the focus straight back when it is lost, so the click below reaches a list that could
    // not get the focus and must not tick its item.
    form.lbxLevels.OnExit = [&] { form.lbxLevels.SetFocus(); };
    Focus(form, "lbxLevels");
    list.Widget()->setFocus();
    QListView& view = As<QListView>(list);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {10, 10});
    EXPECT_FALSE(list.Checked(0)) << "the control before it has kept the focus";

    // Replacing all the items clears the choice and the ticks, even for an id that is in both
    // sets, unlike SetItem above.
    list.SetItems({"1|代码", "2|名称"});
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_FALSE(list.Checked(1));
}

} // namespace
