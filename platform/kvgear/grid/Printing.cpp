/*
 * Prints the grid or shows a preview of it. Both ways run through Output, which settles the print
 * settings, builds and paginates a TGridReport, hands it to the given function and stores the
 * settings afterwards. Print sends the report to a printer, or to a PDF file where no printer is
 * installed; PrintPages does the painting for both. The preview paints one page at a time from the
 * same report and paginates it anew when the settings change.
 */
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/forms/Labels.h"
#include "platform/kvgear/private/GridReport.h"
#include "platform/system/Numbers.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr std::string_view PrintFailed = "打印失败：";

/// Paints the pages from `first` up to `end`. False when the operator breaks off.
bool PrintPages(const TGridReport& report, QPagedPaintDevice& device, QPainter& painter, int first,
                int end) {
    // The painter belongs to the caller and is still active on return, so that PrintOnPaper can
    // end it and see whether that worked.
    if (!painter.begin(&device))
        throw Exception("无法开始打印");
    TOutputProgress progress("正在打印……", "打印", end - first);
    // Should another paper have been chosen meanwhile, the page is made to fit it.
    const QSizeF sheet = report.PageLayout().fullRect().size().scaled(
        device.width(), device.height(), Qt::KeepAspectRatio);
    for (int page = first; page < end; ++page) {
        if (!progress.Reached(page - first))
            return false;
        // begin() has already opened the first page. For pages 2 up to 5, newPage() is called
        // before 3 and 4.
        if (page > first && !device.newPage())
            throw Exception("无法输出下一页");
        // The width is enough, as PaintPage scales both directions alike. A sheet of 210 by 297 on
        // a device of 2000 by 2000 gets a width of about 1414.
        report.PaintPage(painter, page, sheet.width());
    }
    return true;
}

void PrintToPdf(const TGridReport& report) {
    const auto path = AskOutputFile("PDF 文件(*.pdf)|*.pdf", report.Title());
    if (!path)
        return;
    WriteFileSafely(*path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(ToQt(report.Title()));
        pdf.setPageLayout(report.PageLayout());
        // Declared after the writer and so destroyed before it, which ends the painting while the
        // writer still exists.
        QPainter painter;
        return PrintPages(report, pdf, painter, 0, report.PageCount());
    });
}

void PrintOnPaper(const TGridReport& report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(report.Title()));
    // The report's body already leaves the margins free, so coordinates have to count from the
    // edge of the paper, not from that of the printable area.
    printer.setFullPage(true);
    printer.setPageSize(report.PageLayout().pageSize());
    printer.setPageOrientation(report.PageLayout().orientation());
    QPrintDialog dialog(&printer, DialogParent());
    dialog.setMinMax(1, report.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;

    const int last = report.PageCount();
    // Both page numbers are 0 when no range was chosen. Of 10 pages, a range from 3 to 5 gives the
    // indexes 2 up to 5, and no range gives 0 up to 10. PageCount() is at least 1 after Paginate,
    // which the clamp relies on.
    const int end = printer.toPage() > 0 ? std::min(printer.toPage(), last) : last;
    QPainter painter;
    if (!PrintPages(report, printer, painter, std::clamp(printer.fromPage(), 1, end) - 1, end))
        printer.abort();
    else if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Exception("打印机没有接受打印任务");
}

void Print(const TGridReport& report) {
    ReportFailure(PrintFailed, [&] {
        QPrinterInfo::availablePrinterNames().isEmpty() ? PrintToPdf(report) : PrintOnPaper(report);
    });
}

/// One page of a report, as large as there is room for. Only that page is ever painted.
class TPageView : public TControl {
public:
    TPageView(TComponent* owner, std::string name, const TGridReport& report, const int& page)
        : TControl(owner, std::move(name), new QWidget) {
        Widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        Widget()->setMinimumSize(200, 200);
        // Report and page are held by reference: a new page number in the form shows at the next
        // repaint, and both must outlive the widget's events.
        FilterEvents(*Widget(), [this, &report, &page](QEvent& event) {
            if (event.type() == QEvent::Paint)
                Paint(report, page);
            return false;
        });
    }

private:
    void Paint(const TGridReport& report, int page) const {
        const QRectF all = Widget()->rect();
        // Ten pixels stay free on each side. In a view of 620 by 614, an A4 sheet has 600 by 594
        // to fit into and becomes 420 by 594.
        QRectF sheet({}, report.PageLayout().fullRect().size().scaled(
                             all.size().shrunkBy({10, 10, 10, 10}), Qt::KeepAspectRatio));
        sheet.moveCenter(all.center());
        QPainter painter(Widget());
        painter.fillRect(all, QColor(0x9A, 0xA3, 0xAE));
        painter.fillRect(sheet, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(sheet.topLeft());
        report.PaintPage(painter, page, sheet.width());
    }
};

class TfrmPrintPreview : public TForm {
public:
    TfrmPrintPreview(TComponent& owner, TGridReport& report, std::optional<TPrintSetUp>& setUp)
        : TForm(owner, {"TfrmPrintPreview", "打印预览", 980, 700}), FReport(report) {
        btnFirst.OnClick = [this] { TurnTo(0); };
        btnPrior.OnClick = [this] { TurnTo(FPage - 1); };
        btnNext.OnClick = [this] { TurnTo(FPage + 1); };
        btnLast.OnClick = [this] { TurnTo(FReport.PageCount() - 1); };
        btnPrint.OnClick = [this] { Print(FReport); };
        // setUp is the grid's own setting, so a choice made here also holds for later printing and
        // is stored by Output. The new division may have fewer pages, hence the return to the
        // first.
        btnSetUp.OnClick = [this, &setUp] {
            if (const auto chosen = AskPrintSetUp(*this, setUp.value_or(TPrintSetUp{}))) {
                setUp = chosen;
                FReport.Paginate(*chosen);
                TurnTo(0);
            }
        };
        SetContent(Column{Row{btnFirst, btnPrior, btnNext, btnLast, lblPage, Stretch{}, btnSetUp,
                              btnPrint, btnClose},
                          pvPage});
        TurnTo(0);
    }

private:
    // Takes the page unchecked. The buttons keep it in range, as those that would lead past either
    // end are disabled here.
    void TurnTo(int page) {
        FPage = page;
        lblPage.SetCaption(
            Concat("第 ", IntToStr(page + 1), " 页 / 共 ", IntToStr(FReport.PageCount()), " 页"));
        SetControlsEnabled({&btnFirst, &btnPrior}, page > 0);
        SetControlsEnabled({&btnNext, &btnLast}, page < FReport.PageCount() - 1);
        pvPage.Widget()->update();
    }

    // Must stay declared before pvPage, whose initializer binds to the report through this
    // reference.
    TGridReport& FReport;
    int FPage = 0;

    TButton btnFirst{this, "btnFirst", "首页"};
    TButton btnPrior{this, "btnPrior", "上一页"};
    TButton btnNext{this, "btnNext", "下一页"};
    TButton btnLast{this, "btnLast", "末页"};
    TLabel lblPage{this, "lblPage"};
    TButton btnSetUp{this, "btnSetUp", "打印设置"};
    TButton btnPrint{this, "btnPrint", "打印"};
    TButton btnClose{this, "btnClose", "关闭", bkCancel};
    TPageView pvPage{this, "pvPage", FReport, FPage};
};

} // namespace

void TdxTreeList::Output(std::string_view operatorName, std::string_view formName,
                         std::string_view iniFile,
                         const std::function<void(TGridReport&)>& output) {
    const THandlerScope scope;
    // Settings already chosen for this grid take precedence over the stored ones.
    if (!FModel->PrintSetUp)
        LoadSetUpToIni(formName, iniFile);
    TGridReport report(*FModel, operatorName);
    report.Paginate(FModel->PrintSetUp.value_or(TPrintSetUp{}));
    output(report);
    // Comes after the output because the preview may have changed the settings. A failure is
    // reported on its own and doesn't undo what was printed.
    ReportFailure("保存打印设置失败：", [&] { SaveSetUpToIni(formName, iniFile); });
}

void TdxTreeList::KvPrint(std::string_view operatorName, std::string_view formName,
                          std::string_view iniFile) {
    Output(operatorName, formName, iniFile, Print);
}

void TdxTreeList::KvPrintPrv(std::string_view operatorName, std::string_view formName,
                             std::string_view iniFile) {
    Output(operatorName, formName, iniFile, [this](TGridReport& report) {
        // The report lives in Output, so the preview has to be modal: it is gone before the report
        // is.
        TfrmPrintPreview(*this, report, FModel->PrintSetUp).ShowModal();
    });
}
