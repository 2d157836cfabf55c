#pragma once

// A line is a text of fields with a separator behind each; the last separator may be missing.
// Grid rows and list items are lines.
//
// A separator inside a value is kept as the byte 0x01, which no value from the server can hold.
// So values enter a line through AppendField or MakeLine and leave it through GetCol or GetCols.

#include "platform/system/Numbers.h"
#include "platform/system/Text.h"

#include <cstring>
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

/// Makes the lines of a large reply: each value is written straight into the line, and a "|" in it
/// is kept as 0x01 on the way.
class TLineWriter {
public:
    void Add(std::string_view value) {
        char* const out = Room(value.size() + 1);
        std::memcpy(out, value.data(), value.size());
        bool kept = false;
        for (const char c : value)
            kept |= (c == '|') | (c == '\x01');
        if (kept)
            for (char* at = out; at != out + value.size(); ++at)
                *at = *at == '|' ? '\x01' : *at == '\x01' ? '|' : *at;
        Close(out + value.size());
    }
    /// A text of the program's own that holds neither "|" nor 0x01, such as a level's name.
    void AddPlain(std::string_view value) {
        char* const out = Room(value.size() + 1);
        std::memcpy(out, value.data(), value.size());
        Close(out + value.size());
    }
    /// What FormatFixed gives of the number's text, which holds no "|".
    void AddFixed(std::string_view number, int decimals, TThousands thousands) {
        Close(FormatFixedTo(Room(FixedRoom + 1), number, decimals, thousands));
    }
    void Clear() { FLength = 0; }
    /// Without spare room, which counts when a grid keeps 100,000 of them.
    std::string Line() const { return {FBuffer.data(), FLength}; }

private:
    char* Room(std::size_t bytes) {
        if (FBuffer.size() < FLength + bytes)
            FBuffer.resize(2 * (FLength + bytes));
        return FBuffer.data() + FLength;
    }
    /// Ends the value that was written up to `end`.
    void Close(char* end) {
        *end++ = '|';
        FLength = end - FBuffer.data();
    }

    std::string FBuffer;
    std::size_t FLength = 0;
};
