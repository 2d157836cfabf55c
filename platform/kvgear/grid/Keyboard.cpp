/*
 * Moves the focused row and cell by keyboard. A key press reaches event() first, where WalkCells
 * may claim Tab; the rest goes through the base class to keyPressEvent, which offers it to the
 * cell editor, then to Navigate, then to the grid's OnKeyDown handler. Navigate and WalkCells work
 * out a target from the focused row and column and leave the selecting to GoTo.
 */
#include "platform/kvgear/private/GridView.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

TKey KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::Enter;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Down:
        return TKey::Down;
    case Qt::Key_Space:
        return TKey::Space;
    case Qt::Key_F5:
        return TKey::F5;
    default:
        return TKey::Other;
    }
}

} // namespace

bool TGridView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Tab must be caught here, since the base class would move the focus to another control
        // before keyPressEvent saw the key.
        if (WalkCells(static_cast<QKeyEvent&>(*event)))
            return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        viewport()->update();
        break;
    case QEvent::Hide:
        // The form does not validate a control on a page that has been turned away.
        if (FEdited)
            FGrid.Post([this] { CommitEdit(); });
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void TGridView::keyPressEvent(QKeyEvent* event) {
    const THandlerScope scope;
    Arrange();
    if (EditKey(*event))
        return;
    const bool moved = Navigate(*event);
    const TKey key = KeyOf(*event);
    if (FGrid.OnKeyDown)
        FGrid.Dispatch([this, key] { FGrid.OnKeyDown(key); });
    // What is left goes on to the dialog: Esc, and an Enter that the window does not listen for.
    event->setAccepted(moved || (key == TKey::Enter && FGrid.OnKeyDown));
}

bool TGridView::Navigate(const QKeyEvent& event) {
    TGridModel& model = Model();
    if (event.matches(QKeySequence::SelectAll) && model.MultiSelect) {
        model.Rows.SelectAll();
        viewport()->update();
        return true;
    }

    const int position = model.Rows.PositionOf(model.Rows.Focused());
    const auto goTo = [&](int target) {
        GoTo(target, -1, event.modifiers() & Qt::ShiftModifier);
        return true;
    };
    const auto moveBy = [&](int rows) {
        // With no row focused, the distance is ignored. GoTo clamps what overshoots: of 100 rows,
        // 10 down from position 95 gives 105 and ends on 99.
        return goTo(position < 0 ? TopPosition() : position + rows);
    };
    const auto moveSideways = [&](int step) {
        const int place = PlaceOf(model.FocusedColumn) + step;
        QScrollBar& bar = *horizontalScrollBar();
        // A grid that is not editable scrolls instead. In an editable one, a step past the first
        // or last shown column does nothing, yet the key counts as handled.
        if (!Editable())
            bar.setValue(bar.value() + step * 3 * bar.singleStep());
        else if (place >= 0 && place < std::ssize(FShown))
            GoTo(position, FShown[place]);
        return true;
    };

    switch (event.key()) {
    case Qt::Key_Up:
        return moveBy(-1);
    case Qt::Key_Down:
        return moveBy(1);
    case Qt::Key_PageUp:
        return moveBy(-PageRows());
    case Qt::Key_PageDown:
        return moveBy(PageRows());
    case Qt::Key_Home:
        return goTo(0);
    case Qt::Key_End:
        return goTo(model.Rows.Count() - 1);
    case Qt::Key_Left:
        return moveSideways(-1);
    case Qt::Key_Right:
        return moveSideways(1);
    default:
        return false;
    }
}

/// Focuses the row nearest to the position, and the column unless that is -1.
void TGridView::GoTo(int position, int column, bool extend) {
    TGridModel& model = Model();
    // With no rows the upper bound below would be -1, and std::clamp is undefined for reversed
    // bounds.
    if (model.Rows.Count() == 0)
        return;
    position = std::clamp(position, 0, model.Rows.Count() - 1);
    if (extend && model.MultiSelect)
        model.Rows.ExtendTo(model.Rows.RowAt(position));
    else
        model.Rows.SelectOnly(model.Rows.RowAt(position));
    if (column >= 0)
        model.FocusedColumn = column;
    Reveal(position, column);
}

/// Tab walks the cells of an editable grid. False when the key is to do what it does elsewhere.
bool TGridView::WalkCells(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!tab || !Editable() || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const THandlerScope scope;
    // While the edit cannot be committed, Tab is used up and the focus stays on its cell.
    if (!CommitEdit())
        return true;

    Arrange();
    const TGridRows& rows = Model().Rows;
    const bool back = event.key() == Qt::Key_Backtab || event.modifiers() & Qt::ShiftModifier;
    const int width = static_cast<int>(FShown.size());
    // Cells are numbered row by row: with 5 columns shown, position 2 and place 4 make 14, so Tab
    // gives 15, which is position 3, place 0. With no row focused, -1 makes Tab start at cell 0.
    const int present = rows.Focused() < 0 ? -1
                                           : rows.PositionOf(rows.Focused()) * width +
                                                 PlaceOf(Model().FocusedColumn);
    const int next = present + (back ? -1 : 1);
    // Past either end the focus leaves the grid. With no columns shown this is false too, which
    // keeps the division by width from running.
    if (next >= 0 && next < rows.Count() * width)
        GoTo(next / width, FShown[next % width]);
    else
        focusNextPrevChild(!back);
    return true;
}
