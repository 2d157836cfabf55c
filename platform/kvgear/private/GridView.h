#pragma once

#include "platform/kvgear/private/GridModel.h"
#include "platform/kvgear/private/GridText.h"

#include <QAbstractScrollArea>

class QLineEdit;

/// The grid's widget. It paints bands, header, rows and footer straight from the model, and only
/// what is in view. A change merely marks it stale; it is arranged when next it is looked at.
class TGridView : public QAbstractScrollArea {
public:
    explicit TGridView(TdxTreeList& grid);

    TGridModel& Model() const { return *FGrid.FModel; }

    // Geometry (View.cpp). Rectangles are in the viewport; a hidden column has none.
    void Changed();
    void FontChanged();
    void RowsCleared();
    void ColumnsDestroyed();
    void BeginUpdate() { ++FUpdates; }
    void EndUpdate();
    /// Scrolls the cell into view; -1 for either leaves that direction alone.
    void Reveal(int position, int column);
    /// Reveals a row that the program has chosen, unless that is part of replacing the rows.
    void RevealChosen(int row);
    QRect HeaderRect(int column);
    QRect CellRect(int position, int column);
    /// The whole text of the cell, caption or total at the point, where it is shown cut.
    QString CutTextAt(QPoint point);

    // Editing (Editing.cpp).
    /// False when the text is refused; the editor then stays open.
    bool CommitEdit();
    void CancelEdit();
    /// Shows the cell's new value in an editor in which nothing has been typed.
    void ReloadEditor();

    QSize sizeHint() const override { return {320, 160}; }
    QSize minimumSizeHint() const override { return {120, 3 * FRowHeight + 20}; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int, int) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int Padding = 4;
    static constexpr int ArrowWidth = 10;

    struct TCell {
        int Row;
        int Column;
    };

    /// What the held left button is doing.
    struct TDrag {
        enum { None, Select, PressHeader, Move, Resize } Kind = None;
        int Column = -1;
        QPoint Start;
        int StartWidth = 0;
        /// The column whose place a moved one would take.
        int Target = -1;
    };

    // View.cpp
    void Arrange();
    void FitColumns();
    void FitRow(int position);
    void Fit(int column, int textWidth);
    void SqueezeColumns();
    void PlaceColumns();
    void SetScrollRanges();
    int HeaderHeight() const { return FRowHeight + 3; }
    int RowsTop() const { return HeaderHeight() * (FBands.empty() ? 1 : 2); }
    int RowsBottom() const;
    int PageRows() const;
    int TopPosition() const;
    /// A place counts the shown columns from the left; -1 for none.
    int PlaceOf(int column) const;
    int PlaceAt(int x) const;
    int ColumnAt(int x) const;
    /// -1 when no row is there.
    int PositionAt(int y) const;
    QRect Span(int place, int top, int height) const;
    QRect CaptionRect(int place) const;

    // Painting.cpp
    void PaintPane(QPainter& painter, int first, int end, const QRect& pane);
    void PaintHeader(QPainter& painter, const std::vector<int>& places, const QRect& pane);
    void PaintRow(QPainter& painter, int position, const std::vector<int>& places);
    void PaintDropMark(QPainter& painter);

    // Mouse.cpp
    bool TakeFocus();
    int BorderAt(QPoint point) const;
    void PressHeader(QPoint point);
    void PressRow(const QMouseEvent& event);
    /// Gives false where there is no row under the point.
    bool DoubleClickRow(QPoint point);
    void DragHeader(QPoint point);
    void SortBy(int column);

    // Keyboard.cpp
    bool Navigate(const QKeyEvent& event);
    void GoTo(int position, int column, bool extend = false);
    bool WalkCells(const QKeyEvent& event);

    // Editing.cpp
    bool Editable() const { return static_cast<bool>(FGrid.OnEditValidate); }
    void MakeEditor();
    bool BeginEdit();
    bool EditKey(const QKeyEvent& event);
    void PlaceEditor();

    TdxTreeList& FGrid;
    TTextRuler FRuler{QFontMetricsF(font())};
    int FRowHeight = 18;
    int FUpdates = 0;
    bool FStale = true;
    bool FArranging = false;
    bool FReplacingRows = false;

    /// The shown columns, their edges before scrolling, and how many of them do not scroll.
    std::vector<int> FShown;
    std::vector<int> FEdges{0};
    int FFixed = 0;
    std::vector<TBandRun> FBands;
    /// Where the operator has scrolled to, even while there is nothing to show there.
    QPoint FScroll;

    TDrag FDrag;
    QLineEdit* FEditor = nullptr;
    std::optional<TCell> FEdited;
    bool FCommitting = false;
};
