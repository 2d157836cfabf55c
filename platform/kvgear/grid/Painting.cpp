/*
 * Draws the grid into the viewport. paintEvent arranges the layout, then paints the scrolling and
 * the fixed columns as two panes through PaintPane, and last what lies over both: the dividing
 * line, the drop mark and the veil of a disabled grid. Within a pane the rows come first, the
 * header and the footer after them. What is handed on between the methods are places, which index
 * FShown; FShown in turn gives the column of the model.
 */
#include "platform/kvgear/private/GridView.h"

#include "platform/system/Lines.h"

#include <QPainter>

namespace {

constexpr QColor HeaderFace(0xEE, 0xF1, 0xF5);
constexpr QColor BandFace(0xE2, 0xE8, 0xF0);
constexpr QColor HeaderLine(0xC2, 0xC9, 0xD2);
constexpr QColor HeaderText(0x1E, 0x28, 0x36);
constexpr QColor GridLine(0xDF, 0xE3, 0xE8);
constexpr QColor FixedLine(0x8C, 0x98, 0xA8);
constexpr QColor Accent(0x30, 0x78, 0xC8);

/// The lines at the right and at the bottom.
void PaintEdges(QPainter& painter, const QRect& box, const QColor& color) {
    painter.fillRect(box.right(), box.top(), 1, box.height(), color);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, color);
}

// The extra pixel at the right and at the bottom keeps the text off the lines of PaintEdges. With
// a padding of 4, a box 100 wide leaves a room of 91, and a text is elided beyond 95.
void PaintText(QPainter& painter, const QRect& box, int padding, std::string_view text,
               TAlignment alignment, const QColor& color) {
    if (text.empty())
        return;
    const QRect room = box.adjusted(padding, 0, -padding - 1, -1);
    painter.setPen(color);
    // Bold figures may reach into the padding before they lose digits.
    painter.drawText(
        room, ToQt(alignment) | Qt::TextSingleLine | Qt::TextDontClip,
        painter.fontMetrics().elidedText(CellText(text), Qt::ElideRight, room.width() + padding));
}

void PaintArrow(QPainter& painter, QPointF centre, bool down) {
    // y grows downwards, so a positive tip puts the point below its base.
    const double tip = down ? 2.5 : -2.5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent);
    painter.drawPolygon(QPolygonF({{-4, -tip}, {4, -tip}, {0, tip}}).translated(centre));
    painter.restore();
}

} // namespace

void TGridView::paintEvent(QPaintEvent*) {
    if (FUpdates > 0)
        return;
    // Has to come before FEdges, FFixed and FShown are read below.
    Arrange();
    FReplacingRows = FReplacingRows && Model().Rows.Count() == 0;

    QPainter painter(viewport());
    const QRect all = viewport()->rect();
    painter.fillRect(all, ToQColor(TGridModel::Background));
    const int split = FEdges[FFixed];
    // Starts at the split, so that PaintPane's clip cuts off a column that has scrolled partly
    // under the fixed ones.
    PaintPane(painter, FFixed, static_cast<int>(FShown.size()), all.adjusted(split, 0, 0, 0));
    PaintPane(painter, 0, FFixed, {0, 0, split, all.height()});
    // What follows crosses the split and would be cut off by the clip of the last pane.
    painter.setClipping(false);
    if (FFixed > 0)
        painter.fillRect(split - 1, 0, 1, all.height(), FixedLine);
    PaintDropMark(painter);
    if (!isEnabled())
        painter.fillRect(all, QColor(240, 240, 240, 130));
}

/// Paints the fixed columns, or those that scroll.
void TGridView::PaintPane(QPainter& painter, int first, int end, const QRect& pane) {
    std::vector<int> places;
    for (int place = first; place < end; ++place)
        if (Span(place, 0, 1).intersects(pane))
            places.push_back(place);
    painter.setClipRect(pane);

    // One row more than a page is painted, for the one that may show in part: from position 10
    // with 5 rows to a page, 10 to 15. Without rows, last is -1 and nothing is painted.
    const int last = std::min(TopPosition() + PageRows(), Model().Rows.Count() - 1);
    for (int position = TopPosition(); position <= last; ++position)
        PaintRow(painter, position, places);
    // PaintRow leaves the font of its last cell behind.
    painter.setFont(font());
    PaintHeader(painter, places, pane);

    if (!Model().ShowFooter)
        return;
    // Painted after the rows, to cover the part of the last one that reaches below RowsBottom().
    painter.fillRect(pane.left(), RowsBottom(), pane.width(), HeaderHeight(), HeaderFace);
    painter.fillRect(pane.left(), RowsBottom(), pane.width(), 1, HeaderLine);
    for (const int place : places) {
        const QRect box = Span(place, RowsBottom() + 1, HeaderHeight());
        PaintEdges(painter, box, HeaderLine);
        PaintText(painter, box, Padding, Model().FooterText(FShown[place]),
                  Model().Columns[FShown[place]].Alignment, HeaderText);
    }
}

void TGridView::PaintHeader(QPainter& painter, const std::vector<int>& places, const QRect& pane) {
    painter.fillRect(pane.left(), 0, pane.width(), RowsTop(), HeaderFace);
    painter.fillRect(pane.left(), RowsTop() - 1, pane.width(), 1, HeaderLine);
    if (places.empty())
        return;

    for (const TBandRun& band : FBands) {
        // The places ascend, so the two ends suffice for the test. With places 3 to 6 in sight, a
        // band from 0 to 2 is passed over and one from 2 to 4 is painted.
        if (band.Last < places.front() || band.First > places.back())
            continue;
        // The caption stands in the middle of what can be seen of its band.
        const QRect box = Span(band.First, 0, HeaderHeight()) | Span(band.Last, 0, HeaderHeight());
        painter.fillRect(box, BandFace);
        PaintEdges(painter, box, HeaderLine);
        PaintText(painter, box & pane, Padding, band.Caption, taCenter, HeaderText);
    }

    const auto sorted = Model().Rows.Sorted();
    for (const int place : places) {
        const TGridColumn& column = Model().Columns[FShown[place]];
        const QRect box = HeaderRect(FShown[place]);
        if (FDrag.Kind == TDrag::Move && FDrag.Column == FShown[place])
            painter.fillRect(box, ToQColor(TGridModel::SelectionTint));
        PaintEdges(painter, box, HeaderLine);
        PaintText(painter, CaptionRect(place), Padding, column.Caption, column.HeaderAlignment,
                  HeaderText);
        // The sort names a column of the model, not a place, and is empty when there is no sort to
        // mark.
        if (sorted && sorted->Index == FShown[place])
            PaintArrow(painter, QPointF(box.right() - 7, box.center().y()), sorted->Descending);
    }
}

void TGridView::PaintRow(QPainter& painter, int position, const std::vector<int>& places) {
    const TGridModel& model = Model();
    // A position counts the rows as displayed; the row it stands for is what selection, focus and
    // text go by.
    const int row = model.Rows.RowAt(position);
    const int top = RowsTop() + (position - TopPosition()) * FRowHeight;
    const TStringList texts = GetCols(model.Rows.Line(row));
    const bool focused = row == model.Rows.Focused() && hasFocus();

    for (const int place : places) {
        const int column = FShown[place];
        const QRect box = Span(place, top, FRowHeight);
        const TCellPaint cell = model.CellPaint(position, column, model.Rows.IsSelected(row));
        painter.fillRect(box, ToQColor(cell.Color));
        if (model.ShowGrid)
            PaintEdges(painter, box, GridLine);
        // The colour is levelled before comparing, as the pen carries it anyway. A cell that
        // differs from the grid in nothing but its text colour can then use font() and needs no
        // conversion.
        TFont face = cell.Font;
        face.Color = model.Font.Color;
        painter.setFont(face == model.Font ? font() : ToQFont(face));
        // A line may have fewer texts than there are columns; the cells beyond its end keep their
        // background and stay blank.
        if (column < std::ssize(texts))
            PaintText(painter, box, Padding, texts[column], model.Columns[column].Alignment,
                      ToQColor(cell.Font.Color));

        // A grid that can't be edited marks the whole focused row: the strokes of neighbouring
        // cells join into two lines. An editable one frames the focused cell alone.
        if (focused && !Editable()) {
            painter.fillRect(box.left(), box.top(), box.width(), 1, Accent.lighter(130));
            painter.fillRect(box.left(), box.bottom(), box.width(), 1, Accent.lighter(130));
        } else if (focused && column == model.FocusedColumn) {
            painter.setPen(Accent);
            // drawRect covers a pixel more than the rectangle's width and height; without the
            // adjustment the frame would run into the next cell and row.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
}

/// Shows where a column that is being moved would come to stand.
void TGridView::PaintDropMark(QPainter& painter) {
    if (FDrag.Kind != TDrag::Move || FDrag.Target == FDrag.Column)
        return;
    const QRect target = HeaderRect(FDrag.Target);
    // A column moved to the right comes to stand after its target, one moved to the left before
    // it. From place 2 to place 4 the mark is at the right of 4, from 2 to 0 at the left of 0.
    const int x = PlaceOf(FDrag.Target) > PlaceOf(FDrag.Column) ? target.right() : target.left();
    painter.fillRect(x - 1, target.top(), 2, RowsBottom() - target.top(), Accent);
}
