// Where things lie in the grid's widget: column widths, scrolling, and what is under a point.

#include "platform/kvgear/private/GridView.h"

#include "platform/system/Lines.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

/// How many rows, spread over all, are measured besides those in view.
constexpr int SampledRows = 100;
/// A column does not grow beyond so many row heights: a long message would push all else away.
constexpr int WidestFit = 24;
/// Fixed columns scroll after all when they would leave the others less than this.
constexpr int LeastScrollingWidth = 60;

} // namespace

TGridView::TGridView(TdxTreeList& grid) : FGrid(grid) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(24);
    MakeEditor();
}

// Arranging is put off until somebody needs the geometry, so many changes cost one pass. Inside an
// update no repaint is requested, but FStale stays set.
void TGridView::Changed() {
    FStale = true;
    if (FUpdates == 0)
        viewport()->update();
}

void TGridView::FontChanged() {
    setFont(ToQFont(Model().Font));
    FRuler = TTextRuler(QFontMetricsF(font()));
    FRowHeight = std::max(fontMetrics().height() + 2, font().pixelSize() * 3 / 2 + 1);
    // Fit only ever raises Needed, so widths from a larger old font would stick without this
    // reset.
    for (int column = 0; column < Model().Columns.Count(); ++column)
        Model().Columns[column].Needed = 0;
    updateGeometry();
    Changed();
}

// While FReplacingRows is set, RevealChosen does not scroll to the chosen row.
void TGridView::RowsCleared() {
    FReplacingRows = true;
    Changed();
}

void TGridView::ColumnsDestroyed() {
    FDrag = {};
    Changed();
}

// A surplus call stops at zero. The repaint held back by Changed is requested when the outermost
// update ends.
void TGridView::EndUpdate() {
    FUpdates = std::max(FUpdates - 1, 0);
    Changed();
}

// Each step builds on the one before: fitting needs the shown columns and bands, squeezing the
// fitted widths, the edges the final widths, and the scroll ranges the edges. FArranging keeps out
// nested calls and makes scrollContentsBy ignore the scroll bars' moves meanwhile.
void TGridView::Arrange() {
    if (!FStale || FArranging)
        return;
    FArranging = true;
    FShown = Model().Columns.Shown();
    FBands = Model().Columns.BandRuns(FShown);
    FitColumns();
    if (Model().Squeezed)
        SqueezeColumns();
    PlaceColumns();
    SetScrollRanges();
    PlaceEditor();
    FStale = FArranging = false;
}

/// Columns only grow, so that they do not jump about from one refresh to the next.
void TGridView::FitColumns() {
    TGridModel& model = Model();
    const auto sorted = model.Rows.Sorted();
    for (const int column : FShown) {
        const int arrow = sorted && sorted->Index == column ? ArrowWidth : 0;
        Fit(column, FRuler.Width(model.Columns[column].Caption) + arrow);
        if (model.ShowFooter)
            Fit(column, FRuler.Width(model.FooterText(column)));
    }
    // A band's caption is shared out evenly: one 200 pixels wide over three columns asks 66 of
    // each, before padding.
    for (const TBandRun& band : FBands)
        for (int place = band.First; place <= band.Last; ++place)
            Fit(FShown[place], FRuler.Width(band.Caption) / (band.Last - band.First + 1));

    // The step is the count divided by SampledRows, rounded up, so at most 100 rows are measured:
    // 250 rows give a step of 3 and 84 measured rows.
    const int count = model.Rows.Count();
    for (int position = 0; position < count; position += (count - 1) / SampledRows + 1)
        FitRow(position);
    // Counting back from the capped end still measures a full page when FScroll points past the
    // last row.
    const int end = std::min(FScroll.y() + PageRows() + 1, count);
    for (int position = std::max(end - PageRows() - 1, 0); position < end; ++position)
        FitRow(position);
}

void TGridView::FitRow(int position) {
    const TGridRows& rows = Model().Rows;
    // A line may hold fewer cells than there are columns, hence the check below.
    const TStringList cells = GetCols(rows.Line(rows.RowAt(position)));
    for (const int column : FShown)
        if (column < std::ssize(cells))
            Fit(column, FRuler.Width(cells[column]));
}

void TGridView::Fit(int column, int textWidth) {
    int& needed = Model().Columns[column].Needed;
    needed = std::max(needed, std::min(textWidth + 2 * Padding + 2, WidestFit * FRowHeight));
}

/// Each column yields in proportion to its spare room; none does when that would not be enough.
void TGridView::SqueezeColumns() {
    TGridColumns& columns = Model().Columns;
    // Starting from minus the viewport's width, the sum ends as the number of pixels by which the
    // columns overflow.
    int excess = -viewport()->width(), spare = 0;
    for (const int index : FShown) {
        // ShownWidth subtracts Yielded, so the last pass's value must go before the width is added
        // up.
        columns[index].Yielded = 0;
        excess += columns[index].ShownWidth();
        spare += columns[index].Spare();
    }
    for (const int index : FShown) {
        if (excess <= 0 || excess > spare)
            return;
        TGridColumn& column = columns[index];
        // Excess and spare shrink along the way, so rounding leaves nothing over. With an excess
        // of 30 and spare rooms of 20 and 40, the first column yields 30 * 20 / 60 = 10 and the
        // second 20 * 40 / 40 = 20. The test above also rules out dividing by zero.
        column.Yielded = excess * column.Spare() / spare;
        excess -= column.Yielded;
        spare -= column.Spare();
    }
}

void TGridView::PlaceColumns() {
    // The edges number one more than the shown columns: a place lies between its own edge and the
    // next. FFixed doubles as the place of the first scrolling column, so fixed columns must stand
    // leftmost.
    FEdges = {0};
    FFixed = 0;
    for (const int column : FShown) {
        FEdges.push_back(FEdges.back() + Model().Columns[column].ShownWidth());
        FFixed += Model().Columns.IsFixed(column);
    }
    if (FEdges[FFixed] > viewport()->width() - LeastScrollingWidth)
        FFixed = 0;
}

void TGridView::SetScrollRanges() {
    const auto set = [](QScrollBar& bar, int whole, int page, int value) {
        // The range goes first, since the bar would cut the value to its old range.
        bar.setRange(0, std::max(whole - page, 0));
        bar.setPageStep(page);
        bar.setValue(value);
    };
    const int fixed = FEdges[FFixed];
    set(*horizontalScrollBar(), FEdges.back() - fixed, viewport()->width() - fixed, FScroll.x());
    set(*verticalScrollBar(), Model().Rows.Count(), PageRows(), FScroll.y());
}

void TGridView::resizeEvent(QResizeEvent*) {
    Changed();
}

void TGridView::scrollContentsBy(int dx, int dy) {
    // Arrange may cut a bar's value to a shorter range. FScroll keeps the wanted position, which
    // the next Arrange tries again.
    if (FArranging)
        return;
    if (dx != 0)
        FScroll.setX(horizontalScrollBar()->value());
    if (dy != 0)
        FScroll.setY(verticalScrollBar()->value());
    Changed();
}

void TGridView::Reveal(int position, int column) {
    Arrange();
    if (position >= 0) {
        // Scrolls no further than needed. With 20 rows to a page and position 50, a top of 10
        // becomes 31, a top of 60 becomes 50, and 40 stays. PageRows gives at least 1, which keeps
        // the clamp's bounds in order.
        FScroll.setY(std::clamp(TopPosition(), position - PageRows() + 1, position));
        Changed();
        Arrange();
    }
    // Fixed columns are skipped, and so are columns not shown, whose place is -1.
    if (const int place = PlaceOf(column); place >= FFixed) {
        const int rightInView = FEdges[place + 1] - viewport()->width();
        const int leftInView = FEdges[place] - FEdges[FFixed];
        // The left edge wins when the column is wider than the room. With a viewport of 400, fixed
        // columns of 100 and a column from 600 to 700, the bounds are 300 and 500, so a scroll of
        // 0 becomes 300.
        FScroll.setX(std::min(std::max(horizontalScrollBar()->value(), rightInView), leftInView));
        Changed();
        Arrange();
    }
}

void TGridView::RevealChosen(int row) {
    if (isVisible() && !FReplacingRows && FUpdates == 0)
        Reveal(Model().Rows.PositionOf(row), -1);
    Changed();
}

int TGridView::RowsBottom() const {
    return viewport()->height() - (Model().ShowFooter ? HeaderHeight() : 0);
}

int TGridView::PageRows() const {
    return std::max((RowsBottom() - RowsTop()) / FRowHeight, 1);
}

int TGridView::TopPosition() const {
    return verticalScrollBar()->value();
}

int TGridView::PlaceOf(int column) const {
    const auto found = std::ranges::find(FShown, column);
    return found == FShown.end() ? -1 : static_cast<int>(found - FShown.begin());
}

int TGridView::PlaceAt(int x) const {
    // Only points right of the fixed columns are shifted by the scrolling.
    if (x >= FEdges[FFixed])
        x += horizontalScrollBar()->value();
    // The first edge beyond x closes the column: with edges 0, 100 and 250, x = 120 finds 250 and
    // gives place 1. Points outside the columns on either side give -1.
    const auto right = std::ranges::upper_bound(FEdges, x);
    return right == FEdges.end() ? -1 : static_cast<int>(right - FEdges.begin()) - 1;
}

int TGridView::ColumnAt(int x) const {
    const int place = PlaceAt(x);
    return place < 0 ? -1 : FShown[place];
}

int TGridView::PositionAt(int y) const {
    const int position = TopPosition() + (y - RowsTop()) / FRowHeight;
    // Division rounds toward zero, so a point just above the rows would pass for the top row
    // without the test of y.
    return y >= RowsTop() && y < RowsBottom() && Model().Rows.Has(position) ? position : -1;
}

QRect TGridView::Span(int place, int top, int height) const {
    if (place < 0)
        return {};
    const int scrolled = place < FFixed ? 0 : horizontalScrollBar()->value();
    return {FEdges[place] - scrolled, top, FEdges[place + 1] - FEdges[place], height};
}

/// The column's header without the room of its sort arrow.
QRect TGridView::CaptionRect(int place) const {
    const auto sorted = Model().Rows.Sorted();
    const int arrow = sorted && sorted->Index == FShown[place] ? ArrowWidth : 0;
    return Span(place, RowsTop() - HeaderHeight(), HeaderHeight()).adjusted(0, 0, -arrow, 0);
}

QRect TGridView::HeaderRect(int column) {
    Arrange();
    return Span(PlaceOf(column), RowsTop() - HeaderHeight(), HeaderHeight());
}

QRect TGridView::CellRect(int position, int column) {
    Arrange();
    return Span(PlaceOf(column), RowsTop() + (position - TopPosition()) * FRowHeight, FRowHeight);
}

QString TGridView::CutTextAt(QPoint point) {
    Arrange();
    const int place = PlaceAt(point.x());
    if (place < 0)
        return {};
    const int column = FShown[place];
    int width = Span(place, 0, 1).width();
    std::string text;
    if (const int position = PositionAt(point.y()); position >= 0) {
        text = FGrid.GetDisplayValue(FGrid.RowAt(position), column);
    } else if (point.y() >= RowsBottom()) {
        text = Model().FooterText(column);
    } else if (point.y() < RowsTop() - HeaderHeight()) {
        // The runs go from left to right, so the first whose last place is not before this one is
        // the band: with runs 0-2 and 3-5, place 4 finds the second.
        const auto band = std::ranges::lower_bound(FBands, place, {}, &TBandRun::Last);
        text = band == FBands.end() ? "" : band->Caption;
        width = band == FBands.end() ? 0 : FEdges[band->Last + 1] - FEdges[band->First];
    } else if (point.y() < RowsTop()) {
        text = Model().Columns[column].Caption;
        width = CaptionRect(place).width();
    }
    // The allowance is the one Fit adds, so a text that its column was fitted to does not count as
    // cut.
    return FRuler.Width(text) > width - 2 * Padding - 2 ? ToQt(text) : QString();
}

bool TGridView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto& help = static_cast<QHelpEvent&>(*event);
    // Where no text is cut, the widget's own tooltip is shown instead.
    const QString text = CutTextAt(help.pos());
    QToolTip::showText(help.globalPos(),
                       text.isEmpty() ? toolTip() : PlainToolTip(text.toStdString()), viewport());
    return true;
}
