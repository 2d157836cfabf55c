#include "platform/kvgear/private/GridView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

/// How near to a header's edge the mouse must be to size the column.
constexpr int GripWidth = 4;

} // namespace

/// False when another control or the open editor refuses to be left.
bool TGridView::TakeFocus() {
    if (!FGrid.Enter() || !CommitEdit())
        return false;
    setFocus(Qt::MouseFocusReason);
    Arrange();
    return true;
}

/// The column whose right edge is at the point of the header; -1 for none.
int TGridView::BorderAt(QPoint point) const {
    if (point.y() >= RowsTop())
        return -1;
    const int place = PlaceAt(point.x() - GripWidth);
    return place >= 0 && Span(place, 0, 1).right() < point.x() + GripWidth ? FShown[place] : -1;
}

void TGridView::mousePressEvent(QMouseEvent* event) {
    const THandlerScope scope;
    FDrag = {};
    if (!TakeFocus())
        return;
    if (event->pos().y() >= RowsTop())
        PressRow(*event);
    else if (event->button() == Qt::LeftButton)
        PressHeader(event->pos());
}

void TGridView::PressHeader(QPoint point) {
    if (const int sized = BorderAt(point); sized >= 0)
        FDrag = {TDrag::Resize, sized, point, Model().Columns[sized].ShownWidth()};
    else if (const int column = ColumnAt(point.x());
             column >= 0 && !Model().HeaderLocked && point.y() >= HeaderRect(column).top())
        FDrag = {TDrag::PressHeader, column, point, 0, column};
}

void TGridView::PressRow(const QMouseEvent& event) {
    TGridModel& model = Model();
    const int row = model.Rows.RowAt(PositionAt(event.pos().y()));
    if (row < 0)
        return;
    if (const int column = ColumnAt(event.pos().x()); column >= 0)
        model.FocusedColumn = column;

    const auto modifiers = model.MultiSelect ? event.modifiers() : Qt::NoModifier;
    if (event.button() != Qt::LeftButton) {
        // The menu of the right button acts on all that is selected.
        if (!model.Rows.IsSelected(row))
            model.Rows.SelectOnly(row);
    } else {
        FDrag = {TDrag::Select, -1, event.pos()};
        if (modifiers & Qt::ShiftModifier)
            model.Rows.ExtendTo(row);
        else if (modifiers & Qt::ControlModifier)
            model.Rows.Toggle(row);
        else
            model.Rows.SelectOnly(row);
    }
    viewport()->update();
}

void TGridView::mouseMoveEvent(QMouseEvent* event) {
    Arrange();
    const QPoint point = event->pos();
    if (FDrag.Kind == TDrag::None || !(event->buttons() & Qt::LeftButton)) {
        viewport()->setCursor(BorderAt(point) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    } else if (FDrag.Kind != TDrag::Select) {
        DragHeader(point);
    } else if (!event->modifiers() && PositionAt(point.y()) != PositionAt(FDrag.Start.y())) {
        // Beyond the rows, each move goes one row further.
        const int rows = point.y() < RowsTop() ? -1 : (point.y() - RowsTop()) / FRowHeight;
        FDrag.Start = {0, -1};
        GoTo(TopPosition() + std::min(rows, PageRows()), -1, true);
    }
}

void TGridView::DragHeader(QPoint point) {
    TGridColumns& columns = Model().Columns;
    const int distance = point.x() - FDrag.Start.x();
    if (FDrag.Kind == TDrag::Resize) {
        TGridColumn& column = columns[FDrag.Column];
        column.Width = std::clamp(FDrag.StartWidth + distance, column.MinWidth, column.MaxWidth);
        column.SizedByOperator = true;
    } else if (FDrag.Kind == TDrag::Move ||
               std::abs(distance) >= QApplication::startDragDistance()) {
        FDrag.Kind = TDrag::Move;
        if (point.x() < 0 || point.x() >= viewport()->width())
            horizontalScrollBar()->triggerAction(point.x() < 0 ? QScrollBar::SliderSingleStepSub
                                                               : QScrollBar::SliderSingleStepAdd);
        // A column stays in its band: under another caption its figures would mislead.
        for (int place = 0, seen = 0; place < std::ssize(FShown); ++place)
            if (columns[FShown[place]].BandIndex == columns[FDrag.Column].BandIndex &&
                (seen++ == 0 || Span(place, 0, 1).left() <= point.x()))
                FDrag.Target = FShown[place];
    }
    Changed();
}

void TGridView::mouseReleaseEvent(QMouseEvent* event) {
    const THandlerScope scope;
    const TDrag drag = std::exchange(FDrag, {});
    if (drag.Kind == TDrag::PressHeader) {
        SortBy(drag.Column);
    } else if (drag.Kind == TDrag::Move) {
        Model().Columns.Move(drag.Column, drag.Target);
        Changed();
    } else if (drag.Kind == TDrag::Select) {
        FGrid.Dispatch(FGrid.OnClick);
        if (!event->modifiers() && drag.Start.y() >= 0 && ColumnAt(drag.Start.x()) >= 0)
            BeginEdit();
    }
}

void TGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const THandlerScope scope;
    if (FGrid.OnDblClick && event->button() == Qt::LeftButton && DoubleClickRow(event->pos()))
        return;
    mousePressEvent(event);
    if (FDrag.Kind == TDrag::Resize) {
        // The column goes back to the width of its texts.
        TGridColumn& column = Model().Columns[std::exchange(FDrag, {}).Column];
        column.Width = column.Needed;
        column.SizedByOperator = false;
        Changed();
    } else if (FDrag.Kind == TDrag::Select && FGrid.OnDblClick) {
        FDrag = {};
        FGrid.Dispatch(FGrid.OnDblClick);
    }
}

/// What a double-click opens acts on the row under the pointer, which is then the one selected:
/// with Ctrl held, the second press would otherwise take back what the first one chose.
bool TGridView::DoubleClickRow(QPoint point) {
    TGridModel& model = Model();
    const int row = point.y() >= RowsTop() ? model.Rows.RowAt(PositionAt(point.y())) : -1;
    if (row < 0)
        return false;
    FDrag = {};
    if (!TakeFocus())
        return true;
    if (const int column = ColumnAt(point.x()); column >= 0)
        model.FocusedColumn = column;
    const bool another = model.Rows.Selected() != std::vector{row};
    model.Rows.SelectOnly(row);
    viewport()->update();
    if (another)
        FGrid.Dispatch(FGrid.OnClick);
    FGrid.Dispatch(FGrid.OnDblClick);
    return true;
}

void TGridView::SortBy(int column) {
    // Where cells are typed in, a row is known by its place and must not move under the editor.
    if (Editable())
        return;
    const auto sorted = Model().Rows.Sorted();
    FGrid.SetSortedColumn({{column, sorted && sorted->Index == column && !sorted->Descending}});
}
