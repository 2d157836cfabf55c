/*
 * Works combo boxes, check combos, list boxes and message boxes with key strokes and mouse clicks.
 * Choose and Tick share one path: OpenList drops the list down, IndexOf turns a value into a row,
 * and ClickRow clicks that row. IndexOf has to run while the list is open, because on failure it
 * presses Esc to close it. The message box steps scan the application's top-level windows instead.
 */
#include "tests/support/BoxSteps.h"

#include "platform/forms/private/Qt.h"
#include "platform/kvgear/KvLists.h"
#include "platform/system/Lines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/qtestmouse.h>

namespace {

QAbstractItemView& OpenList(const TComponent& form, std::string_view name) {
    Focus(form, name);
    const TControl& box = Find(form, name);
    // F4 goes to whatever holds the focus, so it is pressed only when the box has it. Otherwise
    // the list stays shut and the check below raises.
    if (box.Focused())
        Press("F4");
    QAbstractItemView& list = *As<QComboBox>(box).view();
    if (!list.isVisible())
        throw Exception(Concat("the list of ", name, " did not open"));
    return list;
}

void ClickRow(QAbstractItemView& list, int index) {
    const QModelIndex row = list.model()->index(index, 0);
    if (!row.isValid())
        throw Exception("the list has no such row");
    // A row scrolled out of view has its rectangle outside the viewport, where the click would
    // miss it.
    list.scrollTo(row);
    {
        const THandlerScope keepsTheWidget;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row).center());
    }
    Settle();
}

int IndexOf(const TKvItemsControl& box, std::string_view value) {
    // Column 0 of every item is tried before column 1 of the first: with items 1/A and A/B, "A"
    // gives index 1, not 0.
    for (const int column : {0, 1})
        for (int index = 0; index < std::ssize(box.Items()); ++index)
            if (Trim(GetCol(box.Items()[index], column)) == value)
                return index;
    Press("Esc");
    throw Exception(Concat(box.Name(), " does not offer ", value));
}

} // namespace

void Choose(const TComponent& form, std::string_view name, std::string_view value) {
    const auto& box = Find<TKvComboBox>(form, name);
    QAbstractItemView& list = OpenList(form, name);
    ClickRow(list, IndexOf(box, value));
}

void Tick(const TComponent& form, std::string_view name, std::string_view ids) {
    const auto& box = Find<TKvCheckCombo>(form, name);
    QAbstractItemView& list = OpenList(form, name);
    // All ids are looked up before the first click, so an unknown one raises with the ticks
    // unchanged.
    std::vector<int> wanted;
    for (const std::string& id : GetCols(ids, ','))
        wanted.push_back(IndexOf(box, id));
    for (int index = 0; index < std::ssize(box.Items()); ++index) {
        const bool ticked = list.model()->index(index, 0).data(Qt::CheckStateRole).toBool();
        // Only rows in the wrong state are clicked: with rows 0 and 1 ticked and 0 and 2 wanted,
        // those are 1 and 2.
        if (ticked != (std::ranges::count(wanted, index) > 0))
            ClickRow(list, index);
    }
    // With the list already closed, Esc would go to the box or its window instead.
    if (list.isVisible())
        Press("Esc");
}

void ClickItem(const TComponent& form, std::string_view name, int index) {
    Focus(form, name);
    ClickRow(As<QAbstractItemView>(Find<TKvListBox>(form, name)), index);
}

void ToggleItem(const TComponent& form, std::string_view name, int index) {
    ClickItem(form, name, index);
    Press("Space");
}

std::vector<QWidget*> OpenBoxes() {
    std::vector<QWidget*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

TStringList OpenBoxTexts() {
    TStringList texts;
    for (QWidget* box : OpenBoxes())
        texts.push_back(static_cast<QMessageBox*>(box)->text().toStdString());
    return texts;
}

void Acknowledge(std::string_view text) {
    for (QWidget* box : OpenBoxes()) {
        if (static_cast<QMessageBox*>(box)->text().toStdString() != text)
            continue;
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == "确定") {
                QWidget& reached = Reach(*button, "确定");
                const THandlerScope keepsTheBox;
                QTest::mouseClick(&reached, Qt::LeftButton);
                Settle();
                // The click may have closed and freed the box, so neither loop may go on. One call
                // answers one box, even when two carry the same text.
                return;
            }
    }
    throw Exception(Concat("no open box says ", text));
}
