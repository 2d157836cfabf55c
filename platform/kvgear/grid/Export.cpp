#include "platform/forms/Boxes.h"
#include "platform/forms/private/Qt.h"
#include "platform/kvgear/private/GridOutput.h"
#include "platform/system/Numbers.h"
#include "platform/system/private/Files.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

namespace {

/// A number as a grid shows it, and the spreadsheet format that shows it the same way.
struct TFigure {
    double Value;
    std::string Format;
};

/// Whether a spreadsheet gives back digits alone as they are: not 000300, nor 16 digits.
bool KeptAsNumber(std::string_view digits) {
    return digits.size() <= 15 && (digits.size() == 1 || !digits.starts_with('0'));
}

/// "-1,234.50", "12%": whatever its length.
QRegularExpressionMatch MatchFigure(std::string_view text) {
    static const QRegularExpression pattern(
        R"(\A-?(?:0|[1-9]\d*|[1-9]\d{0,2}(?:,\d{3})+)(?:\.(\d+))?%?\z)");
    return pattern.match(ToQt(text));
}

/// Over 15 digits, which a spreadsheet's numbers do not keep.
bool TooLong(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }) > 15;
}

/// Nothing for a text that a spreadsheet would not give back as it is.
std::optional<TFigure> FigureOf(std::string_view text) {
    const QRegularExpressionMatch match = MatchFigure(text);
    if (!match.hasMatch() || TooLong(text))
        return std::nullopt;

    TFigure figure{SortValue(text).value_or(0), Contains(text, ",") ? "#,##0" : "0"};
    if (const qsizetype decimals = match.capturedLength(1))
        figure.Format += '.' + std::string(decimals, '0');
    if (text.ends_with('%')) {
        figure.Value /= 100;
        figure.Format += '%';
    }
    return figure;
}

std::string CsvField(std::string text) {
    // A spreadsheet would run such a text as a formula.
    const std::string_view start = TrimView(text).substr(0, 1);
    const bool number = start == "-" && text.find_first_not_of("0123456789,.%", 1) == text.npos;
    if (!start.empty() && Contains("=+-@", start) && !number)
        text.insert(0, "'");
    if (text.find_first_of(",;\"\t\r\n") == text.npos)
        return text;
    return Concat('"', ReplaceAll(text, "\"", "\"\""), '"');
}

/// Nothing when the operator breaks off.
std::optional<std::string> AsCsv(const TGridSnapshot& grid, TOutputProgress& progress) {
    std::string csv = "\xEF\xBB\xBF";
    const auto add = [&](TStringList texts) {
        std::ranges::transform(texts, texts.begin(), CsvField);
        csv += Join(texts, ",") + "\r\n";
    };
    add({grid.Title});
    if (const auto bands = grid.Columns.BandRuns(grid.Shown); !bands.empty()) {
        TStringList captions;
        for (const TBandRun& band : bands)
            captions.resize(band.Last + 1, band.Caption);
        add(captions);
    }
    add(grid.Captions());
    for (int position = 0; position < grid.RowCount(); ++position) {
        if (!progress.Reached(position))
            return std::nullopt;
        add(grid.Row(position));
    }
    if (!grid.Footer.empty())
        add(grid.Footer);
    return csv;
}

/// The library's file of the rows written so far, which it closes only when packing gets that far.
/// It is closed here on every other path.
class TRowsFile {
public:
    explicit TRowsFile(std::FILE* file)
        : FFile(file), FNumber(fileno(file)), FKept(fcntl(FNumber, F_DUPFD_CLOEXEC, 0)) {}
    TRowsFile(const TRowsFile&) = delete;
    ~TRowsFile() {
        // Nothing can open the file anew, and the kept number holds it, so another file that takes
        // its number is told by its own inode.
        struct stat kept, now;
        if (FKept >= 0 && fstat(FKept, &kept) == 0 && fstat(FNumber, &now) == 0 &&
            kept.st_dev == now.st_dev && kept.st_ino == now.st_ino)
            std::fclose(FFile);
        if (FKept >= 0)
            close(FKept);
    }

private:
    std::FILE* FFile;
    int FNumber;
    int FKept;
};

/// Writes one worksheet from top to bottom, without keeping it in memory.
class TSheetWriter {
public:
    TSheetWriter(const TGridSnapshot& grid, std::shared_ptr<const QTemporaryDir> folder)
        : FGrid(grid), FFolder(std::move(folder)) {}

    /// False when the operator breaks off.
    bool Write(const std::string& path, TOutputProgress& progress) {
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        FBook.reset(workbook_new_opt(path.c_str(), &options));
        FSheet = FBook ? workbook_add_worksheet(FBook.get(), nullptr) : nullptr;
        Check(FSheet ? LXW_NO_ERROR : LXW_ERROR_CREATING_TMPFILE);
        FRows = std::make_shared<const TRowsFile>(FSheet->optimize_tmpfile);

        if (!ChooseFigures(progress))
            return false;
        WriteHead();
        for (int position = 0; position < FGrid.RowCount(); ++position) {
            if (!progress.Reached(FGrid.RowCount() + position))
                return false;
            WriteCells(FGrid.Row(position));
        }
        WriteCells(FGrid.Footer);
        // Sized last, when the longest text of each column is known.
        for (int place = 0; place < std::ssize(FWidths); ++place)
            worksheet_set_column(FSheet, place, place, std::clamp(FWidths[place] + 2, 8, 60),
                                 nullptr);
        // Packing takes nearly as long as the rows, and needs only the workbook and its folder.
        // A packing that never runs frees the workbook all the same.
        const auto packing = std::make_shared<TPacking>(TPacking{FRows, FFolder, std::move(FBook)});
        return progress.Await([packing] { Check(workbook_close(packing->Book.release())); });
    }

private:
    using TBook = std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)>;

    /// What packing holds, let go in the reverse order: the workbook before its rows' file.
    struct TPacking {
        std::shared_ptr<const TRowsFile> Rows;
        std::shared_ptr<const QTemporaryDir> Folder;
        TBook Book;
    };

    static void Check(lxw_error error) {
        // Read at once: it tells why the library's last file operation failed.
        const int cause = errno;
        if (error != LXW_NO_ERROR)
            throw Exception(Concat("无法生成工作簿（", ReasonOf(error, cause), "）"));
    }

    /// In the operator's words.
    static std::string ReasonOf(lxw_error error, int cause) {
        switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return "内存不足";
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
            return "单元格文字超过32767个字符";
        default:
            break;
        }
        if (error < LXW_ERROR_CREATING_XLSX_FILE || error > LXW_ERROR_ZIP_CLOSE)
            return "错误" + IntToStr(static_cast<int>(error));
        if (cause == ENOSPC || cause == EFBIG || cause == EDQUOT)
            return "临时文件夹空间已满";
        return "无法读写临时文件";
    }

    void WriteHead() {
        lxw_format* title = workbook_add_format(FBook.get());
        format_set_bold(title);
        format_set_font_size(title, 14);
        Check(worksheet_write_string(FSheet, FRow++, 0, FGrid.Title.c_str(), title));

        lxw_format* header = workbook_add_format(FBook.get());
        format_set_bold(header);
        format_set_align(header, LXW_ALIGN_CENTER);
        format_set_bg_color(header, 0xEEF1F5);
        format_set_border(header, LXW_BORDER_THIN);
        const auto bands = FGrid.Columns.BandRuns(FGrid.Shown);
        for (const auto& [caption, first, last] : bands)
            Check(first == last
                      ? worksheet_write_string(FSheet, FRow, first, caption.c_str(), header)
                      : worksheet_merge_range(FSheet, FRow, first, FRow, last, caption.c_str(),
                                              header));
        FRow += !bands.empty();
        for (int place = 0; const std::string& caption : FGrid.Captions()) {
            FWidths.push_back(WidthOf(caption));
            Check(worksheet_write_string(FSheet, FRow, place++, caption.c_str(), header));
        }
        worksheet_freeze_panes(FSheet, ++FRow, 0);
    }

    /// A column holds numbers or texts alone, so that a spreadsheet sums and sorts all of it.
    /// A column of figures holds numbers, any other texts. Where the grid does not know which,
    /// digits alone are a code (an id, a date), unless the column is aligned as figures are or
    /// holds a figure that no code is (with a sign, separators, decimals or "%") and no word. A
    /// text that a number would change (leading zeros, over 15 digits) makes its whole column text.
    /// False when the operator breaks off.
    bool ChooseFigures(TOutputProgress& progress) {
        struct TSeen {
            bool Amounts, Figure = false, Word = false, Code = false;
        };
        std::vector<TSeen> seen;
        for (const int column : FGrid.Shown) {
            const TdxTreeListColumn& shown = FGrid.Columns[column];
            const TCellKind kind = shown.Kind;
            seen.push_back(
                {.Amounts = kind == TCellKind::Figures ||
                            (kind == TCellKind::Unknown && shown.Alignment == taRightJustify),
                 .Code = kind == TCellKind::Texts});
        }
        std::vector<std::string_view> fields;
        for (int position = 0; position < FGrid.RowCount(); ++position) {
            if (!progress.Reached(position))
                return false;
            FGrid.PeekRow(position, fields);
            for (int place = 0; place < std::ssize(seen); ++place) {
                TSeen& column = seen[place];
                const std::string_view text = fields[FGrid.Shown[place]];
                if (text.empty() || column.Code)
                    continue;
                if (text.find_first_not_of("0123456789") == text.npos)
                    column.Code = !KeptAsNumber(text);
                else if (TooLong(text) && MatchFigure(text).hasMatch())
                    column.Code = true;
                else if (!column.Amounts && !column.Word)
                    (FigureOf(text) ? column.Figure : column.Word) = true;
            }
        }
        for (const TSeen& column : seen)
            FFigures.push_back(!column.Code && (column.Amounts || (column.Figure && !column.Word)));
        return true;
    }

    void WriteCells(const TStringList& texts) {
        for (int place = 0; place < std::ssize(texts); ++place) {
            const std::string& text = texts[place];
            FWidths[place] = std::max(FWidths[place], WidthOf(text));
            if (const auto figure = FFigures[place] ? FigureOf(text) : std::nullopt)
                Check(worksheet_write_number(FSheet, FRow, place, figure->Value,
                                             NumberFormat(figure->Format)));
            else if (!text.empty())
                Check(worksheet_write_string(FSheet, FRow, place, text.c_str(), NumberFormat("@")));
        }
        ++FRow;
    }

    /// In digits, near enough: a Chinese character has three bytes and needs over two.
    static int WidthOf(const std::string& text) { return static_cast<int>(text.size()); }

    lxw_format* NumberFormat(const std::string& pattern) {
        lxw_format*& format = FFormats[pattern];
        if (!format) {
            format = workbook_add_format(FBook.get());
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    }

    const TGridSnapshot& FGrid;
    const std::shared_ptr<const QTemporaryDir> FFolder;
    /// Outlives the workbook.
    std::shared_ptr<const TRowsFile> FRows;
    /// Closing it packs it, which only a finished workbook is worth.
    TBook FBook{nullptr, lxw_workbook_free};
    lxw_worksheet* FSheet = nullptr;
    lxw_row_t FRow = 0;
    /// By place: whether the column is written as numbers.
    std::vector<bool> FFigures;
    std::vector<int> FWidths;
    std::map<std::string, lxw_format*> FFormats;
};

std::optional<std::string> AsWorkbook(const TGridSnapshot& grid, TOutputProgress& progress) {
    // Should the operator break off while it is packed, the folder goes once that has ended.
    const auto folder = std::make_shared<const QTemporaryDir>();
    if (!folder->isValid())
        throw Exception("无法创建临时文件");
    const std::string draft = folder->filePath("export.xlsx").toStdString();
    if (!TSheetWriter(grid, folder).Write(draft, progress))
        return std::nullopt;
    if (auto content = ReadWholeFile(draft))
        return content;
    throw Exception("无法读取临时文件");
}

} // namespace

void TdxTreeList::SaveAllToFile() {
    ReportFailure("导出失败：", [this] {
        const TGridSnapshot grid(*FModel);
        const auto path =
            AskOutputFile("Excel 工作簿(*.xlsx)|*.xlsx|CSV 文件(*.csv)|*.csv", grid.Title);
        if (!path)
            return;
        const bool csv = LowerCase(*path).ends_with(".csv");
        // A workbook looks at its rows twice: for the type of each column, then to write them.
        TOutputProgress progress("正在导出……", "导出", grid.RowCount() * (csv ? 1 : 2));
        WriteFileSafely(*path, [&](QIODevice& file) {
            const auto content = csv ? AsCsv(grid, progress) : AsWorkbook(grid, progress);
            if (!content)
                return false;
            if (file.write(content->data(), std::ssize(*content)) != std::ssize(*content))
                throw Exception("无法完整写入文件" + *path);
            return true;
        });
    });
}
