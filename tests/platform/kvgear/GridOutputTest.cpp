#include "tests/platform/kvgear/GridFixture.h"

#include "platform/forms/Labels.h"
#include "platform/kvgear/private/GridReport.h"
#include "platform/kvgear/private/GridView.h"
#include "platform/system/private/Files.h"
#include "tests/support/Files.h"
#include "tests/support/Zip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/qtestmouse.h>

#include <filesystem>
#include <future>
#include <map>

namespace {

/// A page that notes the texts painted on it, with their colours.
class TTextPage : public QPaintDevice, QPaintEngine {
public:
    TTextPage(const TGridReport& report, int page) : QPaintEngine(AllFeatures) {
        QPainter painter(this);
        report.PaintPage(painter, page, 1000);
    }
    QPaintEngine* paintEngine() const override { return const_cast<TTextPage*>(this); }

    /// Each text in pieces, one for each script in it.
    std::string Text;
    std::map<std::string, TColor> Colors;
    /// Where each piece stands on a sheet 1000 wide.
    std::vector<QRectF> Boxes;

private:
    int metric(PaintDeviceMetric metric) const override {
        return metric == PdmDevicePixelRatio || metric == PdmDevicePixelRatioScaled
                   ? QPaintDevice::metric(metric)
                   : 96;
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        Text += item.text().toStdString();
        Colors[item.text().toStdString()] = FromQColor(painter()->pen().color());
        Boxes.push_back(painter()->transform().mapRect(
            QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent())));
    }
};

/// The files that this process holds open, without its pipes and event counters, whose number
/// changes with the threads that the windows use.
int OpenFiles() {
    return static_cast<int>(std::ranges::count_if(
        std::filesystem::directory_iterator("/proc/self/fd"), [](const auto& entry) {
            std::error_code gone;
            return std::filesystem::read_symlink(entry.path(), gone).string().starts_with('/');
        }));
}

/// Holds each step of an output that is left to a thread of its own at its start, until it is let
/// go or ten seconds have passed, lest a host that does not go on wait for ever.
class THeldSteps {
public:
    THeldSteps() {
        SetAwaitedStepStart([this] {
            FHeld = true;
            FReleased.wait_for(10s);
            FHeld = false;
        });
    }
    THeldSteps(const THeldSteps&) = delete;
    ~THeldSteps() {
        LetGo();
        FinishGivenUpSteps();
        SetAwaitedStepStart(nullptr);
    }

    bool Held() const { return FHeld; }
    void LetGo() {
        if (!std::exchange(FLetGo, true))
            FLetting.set_value();
    }

private:
    std::promise<void> FLetting;
    const std::shared_future<void> FReleased = FLetting.get_future().share();
    std::atomic<bool> FHeld = false;
    bool FLetGo = false;
};

/// The names in a folder.
TStringList FilesIn(const std::string& folder) {
    TStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// The cells of the first sheet of a workbook, column after column from the third row on: a number
/// as its value, a text after "'", nothing for an empty cell.
std::vector<TStringList> SheetColumns(const std::string& workbook) {
    static const QRegularExpression cell(
        R"re(<c r="([A-Z])(\d+)"[^>]*>(?:<v>([^<]*)</v>|<is><t[^>]*>([^<]*)</t></is>)</c>)re");
    std::vector<TStringList> columns;
    const std::string sheet = ZipEntries(workbook).at("xl/worksheets/sheet1.xml");
    for (const QRegularExpressionMatch& match : cell.globalMatch(ToQt(sheet))) {
        const int row = match.captured(2).toInt() - 3;
        const auto column = static_cast<std::size_t>(match.captured(1)[0].unicode() - 'A');
        if (row < 0)
            continue;
        columns.resize(std::max(columns.size(), column + 1));
        columns[column].resize(row + 1);
        columns[column][row] = match.hasCaptured(3) ? match.captured(3).toStdString()
                                                    : "'" + match.captured(4).toStdString();
    }
    return columns;
}

class GridOutputTest : public GridFixture {
protected:
    std::string Exported(std::string_view name) {
        FileToChoose = ScratchFile(name);
        Grid.SaveAllToFile();
        return ReadWholeFile(*FileToChoose).value_or("");
    }

    const std::string Ini = ScratchFile("print.ini");
};

TEST_F(GridOutputTest, PagesHoldEveryCellAndRepeatTheFrame) {
    FillWide(120);
    TGridReport report(As<TGridView>(Grid).Model(), "张三");
    report.Paginate({});
    ASSERT_GT(report.PageCount(), 4);

    // The texts of all pages on which a row's code stands.
    std::map<std::string, std::string> besideCode;
    for (int number = 0; number < report.PageCount(); ++number) {
        const TTextPage page(report, number);
        for (const char* text : {"持仓预警", "张三", "2024-06-17", "代码名称", "分组", "合计0"})
            EXPECT_THAT(page.Text, HasSubstr(text));
        for (int row = 0; row < Grid.Count(); ++row)
            if (const std::string code = Grid.GetDisplayValue(row, 0); page.Colors.contains(code)) {
                besideCode[code] += page.Text;
                EXPECT_EQ(page.Colors.at(code), RowColor(Grid, row));
            }
    }
    for (const std::string& line : Grid.Lines())
        for (const std::string& cell : GetCols(line))
            ASSERT_TRUE(Contains(besideCode[GetCol(line, 0)], cell)) << cell << " of " << line;
}

TEST_F(GridOutputTest, TheTitleAndFootOfANarrowPageKeepEveryTextReadable) {
    FillHoldings();
    // Three lines long.
    Grid.SetMyTitle(
        "项目股票止损预警：值班操作员每日收盘后核对的持仓止损比例、止盈比例、止损警戒价格"
        "与止盈警戒价格");
    // Enough to fill the first page down to its foot.
    Grid.AddMyItems(TStringList(60, "600036|招商|80.00|"));
    // B5 is 176 mm wide.
    const TPrintSetUp narrow{TPrintSetUp::B5, TPrintSetUp::Portrait, 40};
    const double margin = 1000 * 40 / 176.0;
    const std::string name = "欧阳志远（风险监控中心值班操作员）";
    for (const std::string& shown : {std::string("张三"), name, name + name}) {
        TGridReport report(As<TGridView>(Grid).Model(), shown);
        report.Paginate(narrow);
        const TTextPage page(report, 0);
        for (std::size_t one = 0; one < page.Boxes.size(); ++one) {
            const QRectF& box = page.Boxes[one];
            EXPECT_TRUE(box.left() >= margin - 1 && box.right() <= 1000 - margin + 1) << shown;
            for (std::size_t other = 0; other < one; ++other)
                EXPECT_FALSE(box.intersects(page.Boxes[other].adjusted(1, 1, -1, -1))) << shown;
        }
        ASSERT_GT(report.PageCount(), 1);
        for (const std::string& text :
             {std::string("打印时间：2024-06-17 10:00:00"),
              Concat("第 1 页 / 共 ", IntToStr(report.PageCount()), " 页")})
            EXPECT_THAT(page.Text, HasSubstr(text)) << shown;
        // A name wider than the page is cut short.
        EXPECT_THAT(page.Text, HasSubstr(shown == name + name ? "操作员：" + name : shown));
    }
}

TEST_F(GridOutputTest, ThePreviewFollowsTheSetUpWhichIsKeptForTheNextTime) {
    FillWide(120);
    const auto pageCaption = [&](TdxTreeList& grid, const std::function<void(TForm&)>& work) {
        std::string caption;
        InDialog([&] { grid.KvPrintPrv("张三", "frmGrid", Ini); },
                 [&](TForm& preview) {
                     work(preview);
                     Click(preview, "btnLast");
                     caption = Find<TLabel>(preview, "lblPage").Caption();
                 });
        return caption;
    };
    const std::string before = pageCaption(Grid, [](TForm&) {});
    const std::string after = pageCaption(Grid, [&](TForm& preview) {
        Grid.ClearMyItems();
        InDialog(preview, "btnSetUp", [](TForm& setUp) {
            Type(setUp, "edtMargin", "40");
            Click(setUp, "btnOk");
        });
    });
    EXPECT_NE(after, before);

    Grid.AddMyItems(WideLines(120));
    As<TGridView>(Grid).Model().PrintSetUp.reset();
    EXPECT_EQ(pageCaption(Grid, [](TForm&) {}), after);
}

TEST_F(GridOutputTest, WithoutAPrinterItPrintsToPdf) {
    FillHoldings();
    FileToChoose = ScratchFile("report.pdf");
    Grid.KvPrint("张三", "frmGrid", Ini);
    const std::string pdf = ReadWholeFile(*FileToChoose).value_or("");
    EXPECT_THAT(pdf, StartsWith("%PDF"));
    EXPECT_THAT(pdf, HasSubstr("%%EOF"));

    FileToChoose = ScratchFile("missing/report.pdf");
    Grid.KvPrint("张三", "frmGrid", Ini);
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("打印失败：")));
}

TEST_F(GridOutputTest, CsvHoldsWhatIsShownAndNoFormula) {
    FillHoldings();
    Grid.SetValue(0, 1, "=1+\"1\"");
    Grid.SetValue(1, 1, "-2+3");
    Grid.SetValue(2, 1, " @SUM(A1)");
    Grid.AddColumn({.Caption = "隐藏", .Visible = false});
    Grid.SetShowFooter(true);
    Grid.SetFooterLine("累计[3]||2,070.50|x");
    ClickHeader(Grid, 2);
    DragColumn(Grid, 0, 1);
    EXPECT_EQ(Exported("rows.CSV"), "\xEF\xBB\xBF持仓预警\r\n"
                                    "名称,代码,盈亏\r\n"
                                    "'-2+3,000300,-30.00\r\n"
                                    "' @SUM(A1),600519,900.00\r\n"
                                    "\"'=1+\"\"1\"\"\",600000,\"1,200.50\"\r\n"
                                    ",累计[3],\"2,070.50\"\r\n");
}

TEST_F(GridOutputTest, EachColumnOfAWorkbookHoldsNumbersOrTextsAlone) {
    // A column of figures holds numbers and any other column texts, whatever the values. Where the
    // grid does not know, digits alone are a code, unless the column shows figures. Whatever a
    // number would change stays a text, and then so does its column.
    constexpr TCellKind Unknown = TCellKind::Unknown, Figures = TCellKind::Figures,
                        Texts = TCellKind::Texts;
    const struct {
        std::string Caption;
        TAlignment Alignment;
        TCellKind Kind;
        TStringList Cells, Written;
    } columns[] = {
        {"证券代码",
         taLeftJustify,
         Unknown,
         {"600000", "000300", "600519"},
         {"'600000", "'000300", "'600519"}},
        {"项目编号", taLeftJustify, Unknown, {"13", "7", "21"}, {"'13", "'7", "'21"}},
        {"日期",
         taLeftJustify,
         Unknown,
         {"20240617", "", "20240619"},
         {"'20240617", "", "'20240619"}},
        {"止损比例%", taLeftJustify, Unknown, {"18", "11", "15.5"}, {"18", "11", "15.5"}},
        {"持仓量", taLeftJustify, Unknown, {"1,200", "800", ""}, {"1200", "800"}},
        {"浮动", taLeftJustify, Unknown, {"-3", "2", "0"}, {"-3", "2", "0"}},
        {"代码或比例", taLeftJustify, Unknown, {"000300", "1.5", "2"}, {"'000300", "'1.5", "'2"}},
        {"名称", taLeftJustify, Unknown, {"浦发", "1.5", "12"}, {"'浦发", "'1.5", "'12"}},
        {"盈亏", taRightJustify, Unknown, {"1,200.50", "7", "--"}, {"1200.5", "7", "'--"}},
        {"估值", taRightJustify, Unknown, {"12", "0012", "3.5"}, {"'12", "'0012", "'3.5"}},
        {"市值",
         taRightJustify,
         Unknown,
         {"-1234567890123456", "5", ""},
         {"'-1234567890123456", "'5"}},
        // Whole figures on a day without decimals, and codes that look like figures.
        {"止盈比例%", taLeftJustify, Figures, {"18", "11", "15"}, {"18", "11", "15"}},
        {"解禁月数", taLeftJustify, Figures, {"12", "", "6"}, {"12", "", "6"}},
        {"资金帐号", taRightJustify, Texts, {"1.5", "-3", "201"}, {"'1.5", "'-3", "'201"}},
    };
    TStringList lines(3);
    for (const auto& [caption, alignment, kind, cells, written] : columns) {
        Grid.AddColumn({.Caption = caption, .Alignment = alignment, .Kind = kind});
        for (int row = 0; row < 3; ++row)
            (lines[row] += cells[row]) += '|';
    }
    Grid.AddMyItems(lines);

    const std::vector<TStringList> sheet = SheetColumns(Exported("rows.xlsx"));
    ASSERT_EQ(sheet.size(), std::size(columns));
    for (std::size_t column = 0; column < sheet.size(); ++column)
        EXPECT_EQ(sheet[column], columns[column].Written) << columns[column].Caption;
}

TEST_F(GridOutputTest, AFailedExportIsReportedSparesTheOldFileAndLeavesNothingOpen) {
    FillWide(200);
    const int open = OpenFiles();
    for (const char* name : {"rows.csv", "rows.xlsx"}) {
        const std::string old = Exported(name);
        ASSERT_GT(old.size(), 8000u);
        Grid.SetMyTitle(name);
        const std::string now = [&] {
            const TFullDisk full;
            return Exported(name);
        }();
        EXPECT_TRUE(now == old) << name;
        // A full scratch folder is told in the operator's words.
        EXPECT_THAT(TakeBoxes(), ElementsAre(name == std::string("rows.xlsx")
                                                 ? "导出失败：无法生成工作簿（临时文件夹空间已满）"
                                                 : "导出失败：无法完整写入文件" + *FileToChoose));
        EXPECT_EQ(OpenFiles(), open) << name;
    }

    // A text longer than a cell of a workbook holds stops the export among the rows.
    const std::string old = ReadBytes(*FileToChoose);
    Grid.SetValue(100, 1, std::string(40000, 'x'));
    EXPECT_TRUE(Exported("rows.xlsx") == old);
    EXPECT_THAT(TakeBoxes(), ElementsAre("导出失败：无法生成工作簿（单元格文字超过32767个字符）"));
    EXPECT_EQ(OpenFiles(), open);
}

TEST_F(GridOutputTest, ALongOutputShowsItsProgressAndReplacesTheFileOnlyWhenComplete) {
    FillWide(300);
    const auto exportRows = [&] { Grid.SaveAllToFile(); };
    const auto print = [&] { Grid.KvPrint("张三", "frmGrid", Ini); };
    const struct {
        std::string Name;
        std::function<void()> Output;
        std::string Progress, Start, End;
    } outputs[] = {
        {"rows.xlsx", exportRows, "导出：正在导出……", "PK", "PK\x05\x06"},
        {"rows.csv", exportRows, "导出：正在导出……", "\xEF\xBB\xBF持仓预警", "\r\n000299,证券299,"},
        {"report.pdf", print, "打印：正在打印……", "%PDF", "%%EOF"},
    };
    const std::string folder = ScratchFile("out/");
    std::filesystem::create_directory(folder);
    const std::string earlier = "an earlier file\r\n";
    // Counted once the first window has come up, which opens files of its own.
    std::optional<int> open;
    for (const auto& [name, output, progress, start, end] : outputs) {
        FileToChoose = folder + name;
        WriteBytes(*FileToChoose, earlier);
        // As though every row or page took a tenth of a second.
        Time.Pace = 100ms;

        for (int time = 0; time < 2; ++time) {
            std::string shown;
            InModalWindow(output, [&](QWidget& window) {
                shown = Concat(window.windowTitle().toStdString(), "：",
                               window.findChild<QLabel*>()->text().toStdString());
                for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
                    if (button->text() == "取消")
                        QTest::mouseClick(button, Qt::LeftButton);
            });
            EXPECT_EQ(shown, progress);
            EXPECT_TRUE(ReadBytes(*FileToChoose) == earlier) << name;
            EXPECT_THAT(FilesIn(folder), ElementsAre(name));
            if (!open)
                open = OpenFiles();
            EXPECT_EQ(OpenFiles(), *open) << name;
        }

        output();
        Time.Pace = 0ms;
        const std::string now = ReadBytes(*FileToChoose);
        EXPECT_TRUE(now.starts_with(start) && Contains(now, end)) << name;
        EXPECT_THAT(FilesIn(folder), ElementsAre(name));
        std::filesystem::remove(*FileToChoose);
    }
}

/// A workbook of 300 rows exported once, to be exported again into the same file.
class WorkbookPackingTest : public GridOutputTest {
protected:
    WorkbookPackingTest() {
        for (const std::string& folder : {Drafts, Folder})
            std::filesystem::create_directory(folder);
        qputenv("TMPDIR", QByteArray::fromStdString(Drafts));
        FillWide(300);
        FileToChoose = Folder + "rows.xlsx";
        // As though every row took a tenth of a second, so that the window comes up.
        Time.Pace = 100ms;
        Grid.SaveAllToFile();
        Earlier = ReadBytes(*FileToChoose);
    }
    ~WorkbookPackingTest() override { qputenv("TMPDIR", FormerTemporaryFolder); }

    /// Exports again, and breaks off once the packing has begun.
    void BreakOffPacking(const THeldSteps& packing) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
                window && packing.Held()) {
                watch.stop();
                QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        watch.start(0);
        Grid.SaveAllToFile();
    }

    /// The file as it was, and no draft beside it or elsewhere.
    bool LeftAsItWas() const {
        return ReadBytes(*FileToChoose) == Earlier && FilesIn(Folder) == TStringList{"rows.xlsx"} &&
               FilesIn(Drafts).empty();
    }

    const std::string Drafts = ScratchFile("drafts/");
    const std::string Folder = ScratchFile("out/");
    const QByteArray FormerTemporaryFolder = qgetenv("TMPDIR");
    std::string Earlier;
};

TEST_F(WorkbookPackingTest, BreakingOffThePackingFreesTheHostAtOnce) {
    ASSERT_THAT(Earlier, StartsWith("PK"));
    const int open = OpenFiles();
    {
        THeldSteps packing;
        BreakOffPacking(packing);
        EXPECT_TRUE(packing.Held());
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = packing.Held(); });
        Settle();
        EXPECT_TRUE(handled);
        EXPECT_TRUE(ReadBytes(*FileToChoose) == Earlier);
    }
    EXPECT_TRUE(LeftAsItWas());
    EXPECT_EQ(OpenFiles(), open);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(WorkbookPackingTest, AHostThatEndsMeanwhileLeavesNoDraft) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered first, so that it looks last, after all else that the end does.
            static const std::function<bool()> leftAsItWas = [this] { return LeftAsItWas(); };
            // 1: the packing had ended before the host did; 2: something was left.
            static bool packed = true;
            std::atexit([] { _exit(packed ? 1 : leftAsItWas() ? 0 : 2); });
            // Never freed: the end of the program alone is to wait for the packing.
            static THeldSteps& packing = *new THeldSteps;
            BreakOffPacking(packing);
            std::atexit([] { packing.LetGo(); });
            packed = !packing.Held();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(WorkbookPackingTest, PackingsGivenUpRunOneAfterTheOther) {
    std::atomic<int> started = 0;
    std::atomic<bool> held = false;
    std::promise<void> letting;
    const std::shared_future<void> released = letting.get_future().share();
    SetAwaitedStepStart([&] {
        if (++started == 1) {
            held = true;
            released.wait_for(10s);
        }
    });
    // Breaks off each export once its packing has been handed over.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            window && window->maximum() == 0 && held)
            QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start(0);
    Grid.SaveAllToFile();
    Grid.SaveAllToFile();
    watch.stop();
    // The second waits for the first to end.
    EXPECT_EQ(started, 1);
    letting.set_value();
    FinishGivenUpSteps();
    SetAwaitedStepStart(nullptr);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(LeftAsItWas());
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(WorkbookPackingTest, APackingWhoseThreadCannotStartFreesItsWorkbookAndSaysSo) {
    const int open = OpenFiles();
    FinishGivenUpSteps();
    RefuseStepThreads(true);
    Grid.SaveAllToFile();
    RefuseStepThreads(false);

    EXPECT_THAT(TakeBoxes(), ElementsAre("导出失败：无法启动后台线程（系统资源暂时不足）"));
    EXPECT_TRUE(LeftAsItWas());
    EXPECT_EQ(OpenFiles(), open);
    Grid.SaveAllToFile();
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

} // namespace
