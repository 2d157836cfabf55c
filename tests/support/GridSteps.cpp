/*
 * Plays an operator's mouse and keyboard on a grid's view and reads back what the grid shows.
 * Clicks, drags and resizes go through ReachCell, which scrolls to the target and returns its
 * rectangle, and then through Stroke, which sends the mouse events to the viewport. The readers
 * ask the grid and its model directly, without scrolling or clicking. A shown position must be
 * turned into a row with RowAt before it goes to a call that takes rows, such as GetDisplayValue.
 */
#include "tests/support/GridSteps.h"

#include "platform/kvgear/private/GridView.h"
#include "tests/support/Operator.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

const TGridModel& ModelOf(const TdxTreeList& grid) {
    return As<TGridView>(grid).Model();
}

template <class TText>
TStringList OfShownColumns(const TdxTreeList& grid, TText text) {
    TStringList texts;
    for (const int column : ModelOf(grid).Columns.Shown())
        texts.push_back(text(column));
    return texts;
}

void RequireRow(const TdxTreeList& grid, int position) {
    if (grid.RowAt(position) < 0)
        throw Exception(grid.Name() + " has no such row");
}

/// Scrolls to a cell, or with position -1 to a header, and tells where it lies.
QRect ReachCell(const TdxTreeList& grid, int position, int column) {
    auto& view = As<TGridView>(grid);
    Reach(view, grid.Name());
    view.Reveal(position, column);
    // The rectangle is read after Reveal, since scrolling moves it.
    const QRect box = position < 0 ? view.HeaderRect(column) : view.CellRect(position, column);
    if (box.isEmpty())
        throw Exception(grid.Name() + " does not show that column");
    return box;
}

/// Presses the left button at one point and lets it go at another.
void Stroke(const TdxTreeList& grid, QPoint from, QPoint to, THeld held = THeld::Nothing,
            QEvent::Type press = QEvent::MouseButtonPress) {
    QWidget& area = *As<TGridView>(grid).viewport();
    // `down` holds the buttons still pressed once the event has happened: the left one for a press
    // or a move, none for the release.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons down) {
        QMouseEvent event(type, at, area.mapToGlobal(at), Qt::LeftButton, down,
                          held == THeld::Ctrl    ? Qt::ControlModifier
                          : held == THeld::Shift ? Qt::ShiftModifier
                                                 : Qt::NoModifier);
        QApplication::sendEvent(&area, &event);
    };
    {
        const THandlerScope keepsTheWidget;
        send(press, from, Qt::LeftButton);
        // Equal points send no move, so the view gets a plain click and not a drag.
        if (to != from)
            send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    Settle();
}

// Column 0 may be hidden and would then offer no cell to click, so row clicks use the leftmost
// visible column.
int FirstShown(const TdxTreeList& grid) {
    return ModelOf(grid).Columns.Shown().at(0);
}

} // namespace

// Hidden columns are searched too, so the index found need not be one that can be clicked.
int ColumnOf(const TdxTreeList& grid, std::string_view caption) {
    for (int column = 0; column < grid.ColumnCount(); ++column)
        if (grid.ColumnAt(column).Caption == caption)
            return column;
    throw Exception(Concat(grid.Name(), " has no such column: ", caption));
}

TStringList ShownCaptions(const TdxTreeList& grid) {
    return OfShownColumns(grid, [&](int column) { return grid.ColumnAt(column).Caption; });
}

// The index goes straight to GetDisplayValue, so a hidden column can be read as well. An empty
// grid gives an empty list.
TStringList ShownColumn(const TdxTreeList& grid, int column) {
    TStringList texts;
    for (int position = 0; position < grid.Count(); ++position)
        texts.push_back(grid.GetDisplayValue(grid.RowAt(position), column));
    return texts;
}

TStringList ShownColumn(const TdxTreeList& grid, std::string_view caption) {
    return ShownColumn(grid, ColumnOf(grid, caption));
}

TStringList ShownRow(const TdxTreeList& grid, int position) {
    return OfShownColumns(
        grid, [&](int column) { return grid.GetDisplayValue(grid.RowAt(position), column); });
}

TStringList ShownFooter(const TdxTreeList& grid) {
    return OfShownColumns(grid, [&](int column) { return ModelOf(grid).FooterText(column); });
}

TCellPaint PaintOf(const TdxTreeList& grid, int position, int column) {
    RequireRow(grid, position);
    const TGridModel& model = ModelOf(grid);
    // CellPaint takes the position but IsSelected takes the row: if position 0 shows row 5, they
    // get 0 and 5.
    return model.CellPaint(position, column, model.Rows.IsSelected(grid.RowAt(position)));
}

TColor RowColor(const TdxTreeList& grid, int position, int column) {
    RequireRow(grid, position);
    // Passing false leaves the selection out, so a selected row still reports the colour it has
    // without the highlight.
    return ModelOf(grid).CellPaint(position, column, false).Font.Color;
}

std::vector<TColor> RowColors(const TdxTreeList& grid, int column) {
    std::vector<TColor> colors;
    for (int position = 0; position < grid.Count(); ++position)
        colors.push_back(RowColor(grid, position, column));
    return colors;
}

void ClickRow(const TdxTreeList& grid, int position, THeld held) {
    ClickCell(grid, position, FirstShown(grid), held);
}

void ClickCell(const TdxTreeList& grid, int position, int column, THeld held) {
    RequireRow(grid, position);
    const QPoint at = ReachCell(grid, position, column).center();
    Stroke(grid, at, at, held);
}

void DoubleClickRow(const TdxTreeList& grid, int position, THeld held) {
    ClickRow(grid, position, held);
    // The cell is located again because the first click may have scrolled the grid or changed its
    // layout.
    const QPoint at = ReachCell(grid, position, FirstShown(grid)).center();
    // Qt reports a double click as press, release, double-click, release. ClickRow has sent the
    // first two, and this stroke sends the rest.
    Stroke(grid, at, at, held, QEvent::MouseButtonDblClick);
}

void TypeInCell(const TdxTreeList& grid, int position, int column, std::string_view text) {
    ClickCell(grid, position, column);
    // TypeOver writes to whatever has the focus, so the editor must hold it, and the grid's
    // focused cell must be the one asked for, before any key is sent.
    if (!grid.Widget()->findChild<QLineEdit*>()->hasFocus() ||
        grid.FocusedRow() != grid.RowAt(position) || grid.FocusedColumn() != column)
        throw Exception(grid.Name() + " opened no editor in that cell");
    TypeOver(text);
}

void ClickHeader(const TdxTreeList& grid, int column) {
    // With the same column as start and target both points coincide, and Stroke makes a click of
    // it.
    DragColumn(grid, column, column);
}

void DragColumn(const TdxTreeList& grid, int column, int target) {
    const QPoint from = ReachCell(grid, -1, column).center();
    // The target's rectangle is read after ReachCell has scrolled, so both points belong to the
    // same scroll position.
    Stroke(grid, from, As<TGridView>(grid).HeaderRect(target).center());
}

void SizeColumn(const TdxTreeList& grid, int column, int width) {
    const QRect box = ReachCell(grid, -1, column);
    const QPoint edge(box.right(), box.center().y());
    // The edge moves by the difference in width: a header 80 wide is dragged 40 to the right for
    // 120, or 20 to the left for 60.
    Stroke(grid, edge, edge + QPoint(width - box.width(), 0));
}
