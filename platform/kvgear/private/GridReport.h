#pragma once

#include "platform/kvgear/private/GridOutput.h"
#include "platform/kvgear/private/GridText.h"

#include <QPageLayout>

/// A grid laid out on pages, each with title, header, totals and operator. Columns that do not
/// fit side by side go on further pages, which repeat the columns that name the row.
class TGridReport {
public:
    TGridReport(const TGridModel& model, std::string_view operatorName);

    void Paginate(const TPrintSetUp& setUp);

    const std::string& Title() const { return FGrid.Title; }
    /// Without margins: the report keeps its own.
    const QPageLayout& PageLayout() const { return FPage; }
    int PageCount() const;
    /// Paints the page from the painter's origin, with the sheet so wide.
    void PaintPage(QPainter& painter, int page, double sheetWidth) const;

private:
    struct TColors {
        TColor Text;
        TColor Back;
    };

    void Measure();
    void ChoosePage();
    void DivideColumns();
    void ArrangeTitle();
    void ArrangeFoot();
    void DivideRows();
    int WidthOf(const std::vector<int>& places) const;
    int HeightOf(const TStringList& texts) const;
    std::vector<TBandRun> BandsOf(const std::vector<int>& places) const;

    void PaintFrame(QPainter& painter, int page) const;
    void PaintTable(QPainter& painter, const std::vector<int>& places, int first, int end) const;

    TGridSnapshot FGrid;
    /// Row after row.
    std::vector<TColors> FColors;
    /// The operator, and the time of printing.
    std::array<QString, 2> FSignature;
    QFont FFont;
    TTextRuler FRuler;
    int FLineHeight;
    std::vector<int> FWidths;
    /// Whether any text is too long for one line.
    bool FWraps = false;

    TPrintSetUp FSetUp;
    QPageLayout FPage;
    /// The sheet and what its margins leave of it, in screen pixels of the possibly shrunk table.
    double FSheetWidth = 0;
    QRectF FBody;
    /// The columns of each page across, as places in FGrid.Shown.
    std::vector<std::vector<int>> FStrips;
    /// The first row of each page down, and the count of rows.
    std::vector<int> FBreaks;
    /// Below the top of the body.
    double FTableTop = 0;
    /// The lines at the foot of every page, from the top: the page number stands at the right of
    /// the last.
    QStringList FFoot;
};
