/*
 * Collects the stored results of formulas from the first worksheet's records, without calculating
 * anything. A formula record gives its place and, for numbers, truth values and errors, its text.
 * A text result comes in a later string record, so the walk has to see the records in their order.
 */
#include "platform/system/private/FormulaResults.h"

#include "platform/system/Numbers.h"
#include "platform/system/private/WorkbookRecords.h"

#include <QString>

using namespace Biff;

namespace {

constexpr unsigned StringRecord = 0x0207;

// In a formula record: eight bytes that are a double, or a kind with a mark at their end.
constexpr std::size_t ResultAt = 6;
constexpr std::size_t ResultEnd = 14;
constexpr unsigned NoNumberMark = 0xFFFF;
// Compared with the first result byte, so the order of the names is their meaning: 0, 1, 2.
enum TResultKind : char { TextFollows, Boolean, Error };

/// An error result as the sheet shows it.
std::string ErrorText(char code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    default:
        return "#ERROR";
    }
}

std::string ResultText(std::string_view formula) {
    // The mark sits in bytes 12 and 13, the last two of the result; without it, all eight are the
    // double.
    if (WordAt(formula, ResultEnd - 2) != NoNumberMark)
        return FloatToStr(qFromLittleEndian<double>(formula.data() + ResultAt));
    if (formula[ResultAt] == Boolean)
        return formula[ResultAt + 2] ? "TRUE" : "FALSE";
    // Empty for a text result, until its string record fills it in.
    return formula[ResultAt] == Error ? ErrorText(formula[ResultAt + 2]) : "";
}

/// A length, a flag for wide characters, and the characters.
std::string StringText(std::string_view record) {
    const std::size_t width = record[2] & 1 ? 2 : 1;
    QString text;
    // The record's size bounds the reading; the stated length then cuts off surplus characters.
    for (std::size_t at = 3; at + width <= record.size(); at += width)
        text += QChar(width == 2 ? WordAt(record, at) : static_cast<unsigned char>(record[at]));
    return text.left(WordAt(record, 0)).toStdString();
}

} // namespace

std::vector<TFormulaResult> FormulaResults(std::string_view records) {
    std::vector<TFormulaResult> results;
    const bool whole =
        WalkPart(records, WorksheetBegin, [&](unsigned type, std::string_view record) {
            // ResultText reads up to byte 13, hence the size check.
            if (type == FormulaRecord && record.size() >= ResultEnd)
                results.push_back({WordAt(record, 0), WordAt(record, 2), ResultText(record)});
            else if (type == StringRecord && record.size() >= 3 && !results.empty())
                results.back().Text = StringText(record);
        });
    // A walk that breaks off discards even the results already found.
    return whole ? results : std::vector<TFormulaResult>{};
}
