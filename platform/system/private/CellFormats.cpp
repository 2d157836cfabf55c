#include "platform/system/private/CellFormats.h"

#include "platform/system/private/WorkbookRecords.h"

#include <map>
#include <vector>

using namespace Biff;

namespace {

constexpr unsigned FormatRecord = 0x041E;
constexpr unsigned XfRecord = 0x00E0;

// Cells that hold a number, each with its row, column and format index in front.
constexpr unsigned NumberRecord = 0x0203;
constexpr unsigned RkRecord = 0x027E;
// Several numbers of one row: a first column, then a format index and four bytes per cell.
constexpr unsigned MulRkRecord = 0x00BD;
constexpr std::size_t MulRkCell = 6;

// The built-in formats "0%" and "0.00%", which a file need not spell out.
constexpr unsigned BuiltInPercents[] = {9, 10};

/// A format code: its length, a flag for wide characters, and the characters. A "%" that is no
/// literal text multiplies the shown number by 100.
bool ShowsPercent(std::string_view record) {
    if (record.size() < 5)
        return false;
    const std::size_t width = record[4] & 1 ? 2 : 1;
    std::vector<unsigned> code;
    for (std::size_t at = 5; at + width <= record.size() && code.size() < WordAt(record, 2);
         at += width)
        code.push_back(width == 2 ? WordAt(record, at) : static_cast<unsigned char>(record[at]));

    bool quoted = false;
    bool bracketed = false; // a colour or condition
    for (std::size_t at = 0; at < code.size(); ++at) {
        const unsigned c = code[at];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\\' || c == '_' || c == '*')
            ++at; // the next character is shown as it stands, or is spacing
        else if (c == '[' || c == ']')
            bracketed = c == '[';
        else if (c == '%' && !bracketed)
            return true;
    }
    return false;
}

/// A formula's result is a number unless its last two bytes are this mark.
bool HoldsNumber(unsigned type, std::string_view record) {
    constexpr std::size_t MarkAt = 12;
    return type != FormulaRecord ||
           (record.size() >= MarkAt + 2 && WordAt(record, MarkAt) != 0xFFFF);
}

} // namespace

std::set<TCellPlace> PercentCells(std::string_view file) {
    std::map<unsigned, bool> percentFormats;
    for (const unsigned format : BuiltInPercents)
        percentFormats[format] = true;
    std::vector<bool> percentXfs;
    WalkPart(file, GlobalsBegin, [&](unsigned type, std::string_view record) {
        if (type == FormatRecord && record.size() >= 2)
            percentFormats[WordAt(record, 0)] = ShowsPercent(record);
        else if (type == XfRecord && record.size() >= 4)
            percentXfs.push_back(percentFormats[WordAt(record, 2)]);
    });

    std::set<TCellPlace> cells;
    const auto percent = [&](unsigned xf) { return xf < percentXfs.size() && percentXfs[xf]; };
    WalkPart(file, WorksheetBegin, [&](unsigned type, std::string_view record) {
        if ((type == NumberRecord || type == RkRecord || type == FormulaRecord) &&
            record.size() >= 6 && percent(WordAt(record, 4)) && HoldsNumber(type, record))
            cells.insert({WordAt(record, 0), WordAt(record, 2)});
        else if (type == MulRkRecord && record.size() >= 6)
            for (std::size_t at = 4, column = WordAt(record, 2); at + MulRkCell <= record.size();
                 at += MulRkCell, ++column)
                if (percent(WordAt(record, at)))
                    cells.insert({WordAt(record, 0), column});
    });
    return cells;
}
