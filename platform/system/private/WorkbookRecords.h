#pragma once

// The records of an .xls workbook's stream: the workbook's own part first, then the sheets; each
// part a run of records with their type and length in front.

#include <QtEndian>

#include <cstddef>
#include <string_view>

namespace Biff {

inline constexpr std::string_view GlobalsBegin("\x09\x08\x10\x00\x00\x06\x05\x00", 8);
inline constexpr std::string_view WorksheetBegin("\x09\x08\x10\x00\x00\x06\x10\x00", 8);
inline constexpr std::size_t RecordHead = 4;
inline constexpr unsigned BeginRecord = 0x0809;
inline constexpr unsigned EndRecord = 0x000A;
inline constexpr unsigned FormulaRecord = 0x0006;

inline unsigned WordAt(std::string_view bytes, std::size_t at) {
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

/// Hands the records of the first part that begins so to `visit`, up to the part's end, and
/// tells whether that end was found.
template <class Visit>
bool WalkPart(std::string_view records, std::string_view begin, Visit visit) {
    int depth = 0; // a chart on the sheet has its own begin and end
    for (std::size_t at = records.find(begin);
         at != records.npos && at + RecordHead <= records.size();) {
        const unsigned type = WordAt(records, at);
        const std::string_view record = records.substr(at + RecordHead, WordAt(records, at + 2));
        at += RecordHead + record.size();
        if (type == BeginRecord)
            ++depth;
        else if (type == EndRecord && --depth == 0)
            return true;
        else
            visit(type, record);
    }
    return false;
}

} // namespace Biff
