#include "platform/system/Workbook.h"

#include "platform/system/Environment.h"
#include "platform/system/Numbers.h"
#include "platform/system/Text.h"
#include "platform/system/private/CellFormats.h"
#include "platform/system/private/CompoundFile.h"
#include "platform/system/private/Files.h"
#include "platform/system/private/FormulaResults.h"

#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <freexl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr unsigned ReaderSeconds = 20;
constexpr std::size_t MaxRows = 65536;
constexpr std::size_t MaxColumns = 256;

// The reader's report: row, column and text of each filled cell, a zero byte behind each of them,
// and a last word to show that it is whole.
constexpr std::string_view ReportEnd = "end";

/// As the sheet shows a number in a percent format: 0.125 as "12.5%".
std::string PercentText(double number) {
    return FloatToStr(number * 100) + "%";
}

std::string CellText(const FreeXL_CellValue& cell, bool percent) {
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return percent ? PercentText(cell.value.int_value) : IntToStr(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return percent ? PercentText(cell.value.double_value) : FloatToStr(cell.value.double_value);
    default:
        return cell.value.text_value ? cell.value.text_value : "";
    }
}

/// Empty on failure. The workbook is left open, since the process ends with the report.
std::string Report(const std::string& path) {
    const void* book = nullptr;
    unsigned secrecy = 0;
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_open(path.c_str(), &book) != FREEXL_OK ||
        freexl_get_info(book, FREEXL_BIFF_PASSWORD, &secrecy) != FREEXL_OK ||
        secrecy == FREEXL_BIFF_OBFUSCATED || freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return {};

    // FreeXL knows neither formats nor formulas' results: those are read from the file itself.
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file)
        return {};
    // In the order of the records, wherever the file keeps the sectors of the workbook's stream.
    const std::string records = WorkbookRecords(*file);
    const std::set<TCellPlace> percents = PercentCells(records);

    std::string report;
    const auto add = [&](std::size_t row, std::size_t column, const std::string& text) {
        report += Concat(IntToStr(row), '\0', IntToStr(column), '\0', text, '\0');
    };
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return {};
            if (const std::string text = CellText(cell, percents.contains({row, column}));
                !text.empty())
                add(row, column, text);
        }
    }
    for (const TFormulaResult& result : FormulaResults(records)) {
        const std::optional<double> number = TryStrToFloat(result.Text);
        add(result.Row, result.Column,
            number && percents.contains({result.Row, result.Column}) ? PercentText(*number)
                                                                     : result.Text);
    }
    return report.append(ReportEnd);
}

[[noreturn]] void BeReader(const std::string& path, int output) noexcept {
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    for (const int fatal : {SIGALRM, SIGSEGV, SIGBUS, SIGABRT, SIGFPE})
        std::signal(fatal, SIG_DFL);
    alarm(ReaderSeconds);
    QFile pipe;
    if (pipe.open(output, QIODevice::WriteOnly | QIODevice::Unbuffered))
        pipe.write(QByteArray::fromStdString(Report(path)));
    _exit(0);
}

/// FreeXL trusts its input, and so may the reading of the file's records: it runs in a process that
/// may crash or hang without the host.
std::string ReportOfChildProcess(const std::string& path) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0)
        BeReader(path, ends[1]);
    close(ends[1]);

    std::string report;
    if (QFile pipe; pipe.open(ends[0], QIODevice::ReadOnly))
        report = pipe.readAll().toStdString();
    close(ends[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return report;
}

} // namespace

TWorksheet::TWorksheet(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    // The reading child reads the file itself.
    if (!IsReadableFile(resolved))
        throw Exception(Concat("无法打开文件", path));
    const Exception damaged(Concat(path, "已损坏、已加密或不是Excel 97-2003工作簿"));
    const auto put = [&](std::size_t row, std::size_t column, const std::string& text) {
        if (row >= MaxRows || column >= MaxColumns)
            throw damaged;
        FRows.resize(std::max(FRows.size(), row + 1));
        FRows[row].resize(std::max(FRows[row].size(), column + 1));
        FRows[row][column] = text;
    };

    const TStringList items = Split(ReportOfChildProcess(resolved), '\0');
    if (items.back() != ReportEnd || items.size() % 3 != 1)
        throw damaged;
    for (std::size_t at = 0; at + 1 < items.size(); at += 3)
        put(StrToInt(items[at]), StrToInt(items[at + 1]), items[at + 2]);
}

std::string TWorksheet::Cell(int row, int column) const {
    if (row < 1 || row > RowCount() || column < 1 || column > std::ssize(FRows[row - 1]))
        return {};
    return FRows[row - 1][column - 1];
}

std::vector<int> TWorksheet::FilledRows(int from, int first, int last) const {
    std::vector<int> rows;
    for (int row = std::max(from, 1); row <= RowCount(); ++row)
        for (int column = first; column <= last; ++column)
            if (!Trim(Cell(row, column)).empty()) {
                rows.push_back(row);
                break;
            }
    return rows;
}

std::string CellName(int row, int column) {
    std::string letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters + IntToStr(row);
}
