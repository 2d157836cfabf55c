#pragma once

// The packets of requests and replies. A packet is a run of sections, and a section a run of GBK
// items with the byte 0x01 behind each: column count, row count, the names, the values row by row.
// Writer and reader take and give UTF-8.

#include "platform/system/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

/// A section being written: its range, then its names, then its values row by row. An item that
/// holds 0x01, a zero byte or a character that GBK lacks is refused with an Exception.
class TPackSection {
public:
    /// Starts the section anew.
    void SetRange(int columns, int rows);
    void AddField(std::string_view name);

    void AddValue(std::string_view value);
    void AddValue(int value);
    /// The zero character gives an empty value.
    void AddValue(char value);
    void AddValue(double value, int decimals);
    void AddValue(double value) = delete;

private:
    friend class TPack;
    bool TryAppend(std::string_view item);
    [[noreturn]] void RefuseValue(std::string_view reason) const;

    std::string FBytes;
    TStringList FNames;
    std::size_t FValueCount = 0;
};

/// The packet writer.
class TPack {
public:
    TPackSection& GetSection(int index);
    /// The packet as it goes on the wire.
    std::string Bytes() const;

private:
    std::array<TPackSection, 4> FSections;
};

/// How every integer of a reply is read, also once it stands in a grid: without its fraction, so
/// that "5.0000" is 5, and held to the range of an int. Nothing when the text is no number.
std::optional<int> TryReplyInt(std::string_view text);
/// The same; raises EConvertError on a text that is no number.
int ReplyInt(std::string_view text);
/// An integer code or id as lists, dictionaries and requests know it: "5.0000" becomes "5". An
/// integer text stays as it came, with its blanks and leading zeros, and so does what is no number.
std::string ReplyIntText(std::string_view text);

/// An item of a packet; it points into its reader.
class TField {
public:
    explicit TField(std::string_view text) : FText(text) {}

    std::string_view GetAsString() const { return FText; }
    /// As TryReplyInt reads it; what is no number gives 0.
    int GetAsInteger() const { return TryReplyInt(FText).value_or(0); }
    /// What is no number gives 0.
    double GetAsFloat() const;
    /// The zero character for an empty item.
    char GetAsChar() const { return FText.empty() ? '\0' : FText.front(); }

private:
    std::string_view FText;
};

/// A section that has been read. Its rows are reached by number or through a cursor.
class TUnpackSection {
public:
    int ColumnCount() const { return FColumnCount; }
    int RowCount() const { return FRowCount; }
    std::string_view ColumnName(int column) const;

    /// The first column of that name; case matters.
    std::optional<int> FindColumn(std::string_view name) const;
    /// The same, raising when there is none.
    int ColumnOf(std::string_view name) const;
    /// Rows and columns count from 0. Raises outside the section.
    TField FieldAt(int row, int column) const {
        if (row < 0 || row >= FRowCount || column < 0 || column >= FColumnCount)
            RaiseOutside(row, column);
        return TField(Item((row + std::size_t{1}) * FColumnCount + column));
    }

    bool Eof() const { return FEof; }
    void First();
    /// Past the last row it sets Eof and stays there.
    void Next();
    TField FieldByName(std::string_view name) const { return FieldAt(FRow, ColumnOf(name)); }

private:
    friend class TUnpack;
    /// Takes the section off the start of `data`, and keeps pointing into it.
    explicit TUnpackSection(std::string_view& data);
    std::string_view Item(std::size_t index) const {
        const std::string_view item(FItems + FStarts[index], FItems + FStarts[index + 1] - 1);
        return FHasZeroBytes ? item.substr(0, item.find('\0')) : item;
    }
    [[noreturn]] void RaiseOutside(int row, int column) const;

    int FColumnCount = 0;
    int FRowCount = 0;
    const char* FItems = nullptr;
    /// Where each item starts in FItems, and where one more would.
    std::vector<std::uint32_t> FStarts;
    std::unordered_map<std::string_view, int> FColumns;
    bool FHasZeroBytes = false;
    int FRow = 0;
    bool FEof = true;
};

/// The packet reader. It keeps the whole packet in one block, which its sections point into.
class TUnpack {
public:
    TUnpack() = default;
    explicit TUnpack(std::string_view bytes) { Open(bytes); }
    TUnpack(const TUnpack&) = delete;
    TUnpack& operator=(const TUnpack&) = delete;

    /// Replaces all sections. Raises on a malformed packet.
    void Open(std::string_view bytes);

    int SectionCount() const { return static_cast<int>(FSections.size()); }
    /// Raises when the packet has no such section.
    TUnpackSection& GetSection(int index);
    const TUnpackSection& GetSection(int index) const;

private:
    std::string FData;
    std::vector<TUnpackSection> FSections;
};
