// Editing in place. The form commits the editor through Validate when the focus moves on.

#include "platform/kvgear/private/GridView.h"

#include <QKeyEvent>
#include <QLineEdit>

// One editor serves all cells and is only shown, moved and hidden; FEdited tells whether it is
// open and for which cell. WalkCells sees each key press first, and the editor gets those it does
// not take.
void TGridView::MakeEditor() {
    FEditor = new QLineEdit(viewport());
    FEditor->setFocusPolicy(Qt::ClickFocus);
    FEditor->hide();
    FilterEvents(*FEditor, [this](QEvent& event) {
        return event.type() == QEvent::KeyPress && WalkCells(static_cast<QKeyEvent&>(event));
    });
}

// While a cell is edited, focus given to the grid goes on to the editor.
void TGridView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (FEdited)
        FEditor->setFocus();
}

/// Opens the editor on the focused cell, with all its text selected.
bool TGridView::BeginEdit() {
    Arrange();
    const TCell cell{Model().Rows.Focused(), Model().FocusedColumn};
    if (!Editable() || cell.Row < 0 || PlaceOf(cell.Column) < 0)
        return false;
    // Scrolling comes before PlaceEditor, which needs the cell's final rectangle.
    Reveal(Model().Rows.PositionOf(cell.Row), cell.Column);
    FEdited = cell;
    // Without this, ReloadEditor would take text left from an earlier edit for fresh typing and
    // keep it.
    FEditor->setModified(false);
    ReloadEditor();
    FEditor->setAlignment(ToQt(Model().Columns[cell.Column].Alignment));
    PlaceEditor();
    FEditor->show();
    FEditor->setFocus();
    return true;
}

void TGridView::ReloadEditor() {
    if (!FEdited || FEditor->isModified())
        return;
    FEditor->setText(ToQt(FGrid.GetDisplayValue(FEdited->Row, FEdited->Column)));
    FEditor->selectAll();
}

void TGridView::PlaceEditor() {
    if (FEdited)
        FEditor->setGeometry(CellRect(Model().Rows.PositionOf(FEdited->Row), FEdited->Column));
}

/// Takes the keys that open the editor, and those that the open editor has passed on.
bool TGridView::EditKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (FEdited) {
        if (key == Qt::Key_Escape)
            CancelEdit();
        const bool leaves = key == Qt::Key_Up || key == Qt::Key_Down;
        // False leaves the key to the caller. That happens only for Up and Down after a successful
        // commit, so the focus can move on; a refused value holds the row, and Enter just commits.
        return !((enter || leaves) && CommitEdit() && leaves);
    }
    if (enter || key == Qt::Key_F2)
        return BeginEdit();

    const bool command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool typed = !command && !event.text().isEmpty() && event.text().front().isPrint();
    // Delete opens the editor only if no OnKeyDown handler is set that may want the key.
    const bool erases = key == Qt::Key_Backspace || (key == Qt::Key_Delete && !FGrid.OnKeyDown);
    // BeginEdit needs a focused row, so typing without one goes to the top row first.
    if (Editable() && typed && Model().Rows.Focused() < 0)
        GoTo(TopPosition(), -1);
    if (!(typed || erases) || !BeginEdit())
        return false;
    // BeginEdit has selected the old text, so the typed character replaces it; an empty string
    // erases it.
    FEditor->insert(typed ? event.text() : QString());
    return true;
}

bool TGridView::CommitEdit() {
    // The handler may open a box, or ask the grid to validate.
    if (!FEdited || FCommitting)
        return true;
    // Copied because the handler may close the editor and so empty FEdited.
    const int row = FEdited->Row;
    const int column = FEdited->Column;
    const std::string text = FEditor->text().toStdString();
    // An unchanged value closes the editor without asking the handler.
    if (Editable() && text != FGrid.GetDisplayValue(row, column)) {
        bool accepted = false;
        FCommitting = true;
        FGrid.Dispatch([&] { accepted = FGrid.OnEditValidate(row, column, text); });
        FCommitting = false;
        if (!FEdited) // the handler has replaced the rows
            return accepted;
        if (!accepted) {
            FEditor->selectAll();
            FEditor->setFocus();
            return false;
        }
        FGrid.SetValue(row, column, text);
    }
    CancelEdit();
    return true;
}

void TGridView::CancelEdit() {
    // FEdited is emptied before the focus moves; otherwise focusInEvent would send the focus
    // straight back to the editor.
    if (!std::exchange(FEdited, std::nullopt))
        return;
    // Takes the focus only from the editor, never from another control, and before hiding, when Qt
    // would pick the next widget itself.
    if (window()->focusWidget() == FEditor)
        setFocus();
    FEditor->hide();
}
