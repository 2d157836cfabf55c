/*
 * Lays the grid out on paper and paints any one of its pages. The constructor takes over the cell
 * colours and measures all texts once; Paginate then fits the result to a paper and can be
 * repeated with other settings, but must have run before PageCount or PaintPage. Columns are
 * divided into strips and rows into ranges, and each strip with each range makes a page. All
 * layout is in pixels of 96 to the inch, which PaintPage scales to the device.
 */
#include "platform/kvgear/private/GridReport.h"

#include "platform/system/Clock.h"

#include <QDateTime>
#include <QPainter>

#include <numeric>

namespace {

// An A4 sheet, 210 mm wide, comes to about 794 pixels.
constexpr double PixelsPerMillimetre = 96 / 25.4;
constexpr int Padding = 4;
/// Smaller print could no longer be read.
constexpr double LeastScale = 0.65;
/// In line heights. A longer text goes on in further lines.
constexpr int WidestColumn = 22;
/// From the top of a title of one line to the table.
constexpr int TitleLines = 3;
constexpr QColor HeaderFace(0xEC, 0xEC, 0xEC);
constexpr QColor Rule(0x90, 0x90, 0x90);

/// The grid's font, with widths that are the same at every resolution.
QFont PrintFont(const TFont& font) {
    QFont result = ToQFont(font);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

/// Between the texts of a line at the foot.
constexpr char FootGap[] = "    ";

// Needs a font sized in pixels, as pixelSize() is -1 for one sized in points. 14 pixels become 21.
QFont TitleFont(const QFont& font) {
    QFont large = font;
    large.setPixelSize(font.pixelSize() * 3 / 2);
    large.setBold(true);
    return large;
}

QString PageNumber(int page, int count) {
    return QString("第 %1 页 / 共 %2 页").arg(page).arg(count);
}

QString Now() {
    // Formatted as UTC so that the clock's time is printed as it stands, without a shift to the
    // local zone.
    return QDateTime::fromSecsSinceEpoch(Clock().Now().time_since_epoch().count(), Qt::UTC)
        .toString("yyyy-MM-dd HH:mm:ss");
}

void PaintCell(QPainter& painter, const QRectF& box, const std::string& text, TAlignment alignment,
               const QColor& color, const QColor& back) {
    // The paper is white already. The frame is drawn after the filling, which would otherwise
    // cover its inner half.
    if (back != Qt::white)
        painter.fillRect(box, back);
    painter.setPen(QPen(Rule, 0.5));
    painter.drawRect(box);
    painter.setPen(color);
    // Insets the text by half the padding that Measure allowed for. The 4 pixels left over keep a
    // text that just fits from wrapping through rounding.
    painter.drawText(box.adjusted(Padding / 2, 0, -Padding / 2, 0),
                     ToQt(alignment) | Qt::TextWrapAnywhere | Qt::TextDontClip, CellText(text));
}

} // namespace

TGridReport::TGridReport(const TGridModel& model, std::string_view operatorName)
    : FGrid(model), FSignature{"操作员：" + ToQt(operatorName), "打印时间：" + Now()},
      FFont(PrintFont(model.Font)), FRuler(QFontMetricsF(FFont)),
      FLineHeight(qCeil(QFontMetricsF(FFont).lineSpacing())) {
    // Row after row, one entry for each shown column; PaintTable computes its index from this
    // order. Selection is passed as false, so selected rows don't stand out on paper.
    FColors.reserve(FGrid.RowCount() * FGrid.Shown.size());
    for (int position = 0; position < FGrid.RowCount(); ++position)
        for (const int column : FGrid.Shown) {
            const TCellPaint cell = model.CellPaint(position, column, false);
            FColors.push_back({cell.Font.Color, cell.Color});
        }
    Measure();
}

/// On paper nothing can be scrolled or pointed at, so every text is measured.
void TGridReport::Measure() {
    FWidths.resize(FGrid.Shown.size());
    // Widths only grow, up to the limit. With a line height of 16 the limit is 352: a text of 100
    // asks for 108, one of 400 for 360 and sets FWraps, which tells DivideRows to measure each
    // row.
    const auto fit = [this](std::size_t place, int textWidth) {
        FWraps |= textWidth > WidestColumn * FLineHeight;
        FWidths[place] =
            std::max(FWidths[place], std::min(textWidth, WidestColumn * FLineHeight) + 2 * Padding);
    };
    const auto fitAll = [&](const TStringList& texts) {
        for (std::size_t place = 0; place < texts.size(); ++place)
            fit(place, FRuler.Width(texts[place]));
    };
    fitAll(FGrid.Captions());
    fitAll(FGrid.Footer);
    for (int position = 0; position < FGrid.RowCount(); ++position)
        fitAll(FGrid.Row(position));
    // A page may end after any column of a band.
    for (const TBandRun& band : FGrid.Columns.BandRuns(FGrid.Shown))
        for (int place = band.First; place <= band.Last; ++place)
            fit(place, FRuler.Width(band.Caption));
}

// The order matters. ChoosePage sets the body that all the others measure against, ArrangeFoot
// needs the strips to bound the page number, and DivideRows needs the heights of title and foot.
void TGridReport::Paginate(const TPrintSetUp& setUp) {
    FSetUp = setUp;
    ChoosePage();
    DivideColumns();
    ArrangeTitle();
    ArrangeFoot();
    DivideRows();
}

void TGridReport::ChoosePage() {
    constexpr QPageSize::PageSizeId Papers[] = {QPageSize::A4, QPageSize::A3, QPageSize::B4,
                                                QPageSize::B5};
    // Indexed by the paper setting, so the list must follow the order of TPaper.
    const QPageSize paper(Papers[FSetUp.Paper]);
    const double margin = FSetUp.Margin * PixelsPerMillimetre;
    // The extra pixel makes a body that is shrunk to fit slightly wider than its columns, so that
    // rounding can't push the last one into another strip.
    const double needed = std::reduce(FWidths.begin(), FWidths.end()) + 1;
    QSizeF sheet = paper.size(QPageSize::Millimeter) * PixelsPerMillimetre;

    const bool landscape = FSetUp.Orientation == TPrintSetUp::ByWidth
                               ? needed > sheet.width() - 2 * margin
                               : FSetUp.Orientation == TPrintSetUp::Landscape;
    if (landscape)
        sheet.transpose();
    // The layout itself has no margins; they are taken off in FBody.
    FPage = {paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};

    const double fitting = (sheet.width() - 2 * margin) / needed;
    // Never enlarges, and doesn't shrink at all if it would have to go below LeastScale. On
    // upright A4 with margins of 10 mm, 718 pixels are free: columns needing 900 are scaled by
    // 0.8, while 1200 would need 0.6, so they keep full size and are divided.
    const double scale = FSetUp.Shrink && fitting >= LeastScale ? std::min(fitting, 1.0) : 1;
    // Instead of smaller text, the sheet gets larger in layout pixels; PaintPage brings it back to
    // size.
    FSheetWidth = sheet.width() / scale;
    FBody = {QPointF(margin, margin) / scale, (sheet - QSizeF(margin, margin) * 2) / scale};
}

void TGridReport::DivideColumns() {
    const int count = static_cast<int>(FWidths.size());
    std::vector<int> repeated;
    for (int place = 0; place < count; ++place) {
        // The first column and the fixed ones right after it are repeated on every strip, so that
        // its rows can be recognised, as long as they take no more than a third of the width.
        const bool namesRow = place == 0 || FGrid.Columns.IsFixed(FGrid.Shown[place]);
        if (!namesRow || WidthOf(repeated) + FWidths[place] > FBody.width() / 3)
            break;
        repeated.push_back(place);
    }

    FStrips = {repeated};
    for (int place = static_cast<int>(repeated.size()); place < count; ++place) {
        // A strip that holds just the repeated columns accepts the next one whatever its width.
        // Otherwise a column wider than the page would leave a strip with nothing of its own.
        if (FStrips.back() != repeated && WidthOf(FStrips.back()) + FWidths[place] > FBody.width())
            FStrips.push_back(repeated);
        FStrips.back().push_back(place);
    }
}

/// A title that takes more than a line pushes the table down.
void TGridReport::ArrangeTitle() {
    const QFontMetricsF metrics(TitleFont(FFont));
    const auto height = [&](const QString& title) {
        return metrics
            .boundingRect({0, 0, FBody.width(), FBody.height()},
                          Qt::AlignHCenter | Qt::TextWordWrap, title)
            .height();
    };
    // Compared with the height of a single character, so that just the further lines count. An
    // empty title must not pull the table up.
    FTableTop =
        TitleLines * FLineHeight + std::max(height(CellText(FGrid.Title)) - height("题"), 0.0);
}

/// The operator and the time go on a line with the page number where there is room, else each
/// goes on to a line of its own; only a text wider than a line is cut short.
void TGridReport::ArrangeFoot() {
    const QFontMetricsF metrics(FFont);
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    // As wide as the widest page number can be.
    const int most = static_cast<int>(FStrips.size()) * std::max(FGrid.RowCount(), 1);
    const QString number = PageNumber(most, most);

    FFoot = {};
    for (const QString& piece : FSignature) {
        const QString text = metrics.elidedText(piece, Qt::ElideRight, FBody.width());
        if (FFoot.isEmpty() || width(FFoot.back() + FootGap + text) > FBody.width())
            FFoot.push_back(text);
        else
            FFoot.back() += FootGap + text;
    }
    // The page number stands on the last line. If it doesn't fit beside the text there, an empty
    // line is added for it.
    if (width(FFoot.back() + FootGap + number) > FBody.width())
        FFoot.push_back({});
}

void TGridReport::DivideRows() {
    const int bands = FGrid.Columns.BandRuns(FGrid.Shown).empty() ? 0 : HeightOf({});
    const int footer = FGrid.Footer.empty() ? 0 : HeightOf(FGrid.Footer);
    // A line is left free above the foot.
    const double room = FBody.height() - FTableTop - (1 + FFoot.size()) * FLineHeight - bands -
                        HeightOf(FGrid.Captions()) - footer;
    // Holds the first row of each range and, at the end, the row count. Five rows of 20 in a room
    // of 45 give 0, 2, 4, 5. Without rows it is 0, 0, which still makes a page with the headings.
    FBreaks = {0};
    for (int position = 0, used = 0; position < FGrid.RowCount(); ++position) {
        const int height = HeightOf(FWraps ? FGrid.Row(position) : TStringList());
        // A row higher than the room gets a page to itself; without the test of used, it would
        // leave an empty range before it.
        if (used > 0 && used + height > room) {
            FBreaks.push_back(position);
            used = 0;
        }
        used += height;
    }
    FBreaks.push_back(FGrid.RowCount());
}

int TGridReport::WidthOf(const std::vector<int>& places) const {
    return std::accumulate(places.begin(), places.end(), 0,
                           [this](int sum, int place) { return sum + FWidths[place]; });
}

// DivideRows and PaintTable must both take heights from here, or rows would run into the foot.
// Wrapped lines seldom fill up, so they count as one line height narrower: at 16, a text of 700 is
// over 352 and gives 700 / 336 + 1 = 3 lines, 52 pixels with the padding.
int TGridReport::HeightOf(const TStringList& texts) const {
    int lines = 1;
    for (const std::string& text : texts)
        if (const int width = FRuler.Width(text); width > WidestColumn * FLineHeight)
            lines = std::max(lines, width / ((WidestColumn - 1) * FLineHeight) + 1);
    return lines * FLineHeight + Padding;
}

// The runs count within the given places, not within the whole grid, which is how PaintTable looks
// up its edges.
std::vector<TBandRun> TGridReport::BandsOf(const std::vector<int>& places) const {
    std::vector<int> columns;
    for (const int place : places)
        columns.push_back(FGrid.Shown[place]);
    return FGrid.Columns.BandRuns(columns);
}

int TGridReport::PageCount() const {
    return static_cast<int>(FStrips.size() * (FBreaks.size() - 1));
}

void TGridReport::PaintPage(QPainter& painter, int page, double sheetWidth) const {
    painter.save();
    painter.scale(sheetWidth / FSheetWidth, sheetWidth / FSheetWidth);
    PaintFrame(painter, page);
    // Pages go across the strips first, then down. With 2 strips, page 3 shows the second strip of
    // the second range.
    const std::size_t down = page / FStrips.size();
    PaintTable(painter, FStrips[page % FStrips.size()], FBreaks[down], FBreaks[down + 1]);
    painter.restore();
}

void TGridReport::PaintFrame(QPainter& painter, int page) const {
    painter.setPen(Qt::black);
    painter.setFont(TitleFont(FFont));
    // Must wrap with the same font, width and flags as in ArrangeTitle, which reserved the height.
    painter.drawText(FBody, Qt::AlignHCenter | Qt::TextWordWrap, CellText(FGrid.Title));

    painter.setFont(FFont);
    // Counts up from the bottom: of two lines, the first begins two line heights above the end of
    // the body.
    const auto line = [&](qsizetype at) {
        return QRectF(FBody.left(), FBody.bottom() - (FFoot.size() - at) * FLineHeight,
                      FBody.width(), FLineHeight);
    };
    for (qsizetype at = 0; at < FFoot.size(); ++at)
        painter.drawText(line(at), Qt::AlignBottom | Qt::AlignLeft | Qt::TextDontClip, FFoot[at]);
    painter.drawText(line(FFoot.size() - 1), Qt::AlignBottom | Qt::AlignRight | Qt::TextDontClip,
                     PageNumber(page + 1, PageCount()));
}

void TGridReport::PaintTable(QPainter& painter, const std::vector<int>& places, int first,
                             int end) const {
    // The columns share the room that is left over, up to half as much again.
    const double stretch = std::min(FBody.width() / std::max(WidthOf(places), 1), 1.5);
    // One edge more than there are columns, centred on the body. In a body of 718, columns of 400
    // are stretched by 1.5 to 600, and columns of 600 fill the width.
    std::vector<double> edges{FBody.center().x() - WidthOf(places) * stretch / 2};
    for (const int place : places)
        edges.push_back(edges.back() + FWidths[place] * stretch);
    double top = FBody.top() + FTableTop;
    // Reads top at the time of the call, so it must be moved on after each row is painted.
    const auto box = [&](int from, int to, int height) {
        return QRectF(edges[from], top, edges[to + 1] - edges[from], height);
    };

    const auto paintRow = [&](const TStringList& texts, TAlignment TdxTreeListColumn::*alignment,
                              const auto& colorsAt) {
        const int height = HeightOf(texts);
        // i counts within the strip and finds the edges; place counts within the grid and finds
        // text, column and colours.
        for (int i = 0; const int place : places) {
            const TColors colors = colorsAt(place);
            PaintCell(painter, box(i, i, height), texts[place],
                      FGrid.Columns[FGrid.Shown[place]].*alignment, ToQColor(colors.Text),
                      ToQColor(colors.Back));
            ++i;
        }
        top += height;
    };
    const auto shaded = [](int) { return TColors{clBlack, FromQColor(HeaderFace)}; };

    const std::vector<TBandRun> bands = BandsOf(places);
    for (const TBandRun& band : bands)
        PaintCell(painter, box(band.First, band.Last, HeightOf({})), band.Caption, taCenter,
                  Qt::black, HeaderFace);
    top += bands.empty() ? 0 : HeightOf({});
    paintRow(FGrid.Captions(), &TdxTreeListColumn::HeaderAlignment, shaded);
    for (int position = first; position < end; ++position)
        paintRow(FGrid.Row(position), &TdxTreeListColumn::Alignment, [&](int place) {
            // With 5 shown columns, place 3 of position 2 is entry 13. Without colours the rows
            // turn black on white, while headings and footer stay shaded.
            return FSetUp.Colors ? FColors[position * FWidths.size() + place]
                                 : TColors{clBlack, clWhite};
        });
    // The same footer ends the table on every page; DivideRows has kept room for it on each.
    if (!FGrid.Footer.empty())
        paintRow(FGrid.Footer, &TdxTreeListColumn::Alignment, shaded);
}
