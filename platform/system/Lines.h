#pragma once

// A line is a text of fields with a separator behind each; the last separator may be missing.
// Grid rows and list items are lines.
//
// A separator inside a value is kept as the byte 0x01, which no value from the server can hold.
// So values enter a line through AppendField or MakeLine and leave it through GetCol or GetCols.

#include "platform/system/Text.h"

#include <initializer_list>

/// Appends the value and a separator.
void AppendField(std::string& line, std::string_view value, char separator = '|');

/// The values with a separator between each two: `MakeLine({id, name})` is a list item.
std::string MakeLine(std::initializer_list<std::string_view> values, char separator = '|');

/// Column n, counted from 0; empty when the line has no such column.
std::string GetCol(std::string_view line, int n, char separator = '|');
/// All columns; a separator at the end begins no further one.
TStringList GetCols(std::string_view line, char separator = '|');

/// The line with column n replaced and a separator behind every column; missing ones are added.
std::string SetCol(std::string_view line, std::string_view value, int n, char separator = '|');

/// Makes the lines of a large reply. It looks for "|" once per line instead of once per value.
class TLineWriter {
public:
    void Add(std::string_view value) {
        if (FBuffer.size() <= FLength + value.size())
            FBuffer.resize(2 * (FLength + value.size() + 1));
        FLength += value.copy(FBuffer.data() + FLength, value.size());
        FBuffer[FLength++] = '\x01';
    }
    void Clear() { FLength = 0; }
    /// Without spare room, which counts when a grid keeps 100,000 of them.
    std::string Line() const;

private:
    /// The line with "|" and 0x01 in each other's place.
    std::string FBuffer;
    std::size_t FLength = 0;
};
