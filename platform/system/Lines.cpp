/*
 * Builds, splits and edits lines of separated fields. Writing swaps a separator inside a value for
 * a reserved byte, and reading a column swaps it back. Readers walk the line by cutting fields off
 * a view, so the caller's text is untouched.
 */
#include "platform/system/Lines.h"

#include <algorithm>

namespace {

constexpr char KeptSeparator = '\x01';

std::string ValueOf(std::string_view field, char separator) {
    std::string value(field);
    std::ranges::replace(value, KeptSeparator, separator);
    return value;
}

/// Takes the first field and its separator off the line.
std::string_view TakeField(std::string_view& line, char separator) {
    const std::string_view field = line.substr(0, line.find(separator));
    // The last field may lack a separator: for "b" this removes 1 byte, not 2.
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
}

} // namespace

void AppendField(std::string& line, std::string_view value, char separator) {
    const std::size_t start = line.size();
    line += value;
    // Searches from the new value on, so the separators of earlier fields survive.
    for (auto at = start; (at = std::string_view(line).find(separator, at)) != line.npos;)
        line[at] = KeptSeparator;
    line += separator;
}

std::string MakeLine(std::initializer_list<std::string_view> values, char separator) {
    std::string line;
    for (const std::string_view value : values)
        AppendField(line, value, separator);
    if (!line.empty())
        line.pop_back();
    return line;
}

std::string GetCol(std::string_view line, int n, char separator) {
    if (n < 0)
        return {};
    for (; n > 0 && !line.empty(); --n)
        TakeField(line, separator);
    return ValueOf(TakeField(line, separator), separator);
}

TStringList GetCols(std::string_view line, char separator) {
    TStringList values;
    while (!line.empty())
        values.push_back(ValueOf(TakeField(line, separator), separator));
    return values;
}

std::string SetCol(std::string_view line, std::string_view value, int n, char separator) {
    std::string result;
    // Runs past the end until column n exists: "a" with "x" at 2 becomes "a||x|". The other fields
    // are copied with their 0x01 still in place.
    for (int column = 0; column <= n || !line.empty(); ++column) {
        const std::string_view field = TakeField(line, separator);
        AppendField(result, column == n ? value : field, separator);
    }
    return result;
}
