#pragma once

// The packets of requests and replies. A packet is a run of sections, and a section a run of GBK
// items with the byte 0x01 behind each: column count, row count, the names, the values row by row.
// Writer and reader take and give UTF-8.

#include "platform/system/ByteBlock.h"
#include "platform/system/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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

/// How every integer of a reply is read, also once it stands in a grid: "5.0000" is 5. Nothing when
/// the text is no integer, as "4.9999" is not, or one that an int cannot hold, as 2147483648: such
/// a code or id is never taken for another.
std::optional<int> TryReplyInt(std::string_view text);
/// The same; raises EConvertError on a text that is no integer, saying so of one out of range.
int ReplyInt(std::string_view text);
/// An integer code or id as lists, dictionaries and requests know it: "5.0000" becomes "5". An
/// integer text stays as it came, with its blanks and leading zeros, and so does what is no
/// integer or out of range.
std::string ReplyIntText(std::string_view text);

/// An item of a packet; it points into its reader.
class TField {
public:
    explicit TField(std::string_view text) : FText(text) {}

    std::string_view GetAsString() const { return FText; }
    /// As TryReplyInt reads it; what is no integer gives 0.
    int GetAsInteger() const { return TryReplyInt(FText).value_or(0); }
    /// What is no number gives 0.
    double GetAsFloat() const;
    /// The zero character for an empty item.
    char GetAsChar() const { return FText.empty() ? '\0' : FText.front(); }

private:
    std::string_view FText;
};

/// A section that has been read. Its rows are reached by number or through a cursor. It keeps
/// where each row begins, and finds the items of a row when that row is read: so a section is
/// read by one thread at a time.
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
        return TField(Item(row + std::size_t{1}, column));
    }

    /// All items of a row, for a loop over its columns; they stay until another row is read.
    std::span<const std::string_view> Items(int row) const {
        if (row < 0 || row >= FRowCount)
            RaiseOutside(row, 0);
        Item(row + std::size_t{1}, 0);
        return FSplitItems;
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
    /// Line 0 holds the names, and line n the values of row n - 1.
    std::string_view Item(std::size_t line, int column) const {
        if (line != FSplitLine)
            Split(line);
        return FSplitItems[column];
    }
    void Split(std::size_t line) const;
    /// Room for the converted texts of a line, which holds so many bytes.
    char* ConvertedRoom(std::size_t line, std::size_t bytes) const;
    [[noreturn]] void RaiseOutside(int row, int column) const;

    int FColumnCount = 0;
    int FRowCount = 0;
    const char* FItems = nullptr;
    /// Where each line starts in FItems, and where one more would.
    std::vector<std::uint32_t> FLineStarts;
    std::unordered_map<std::string_view, int> FColumns;
    int FRow = 0;
    bool FEof = true;

    /// The items of the line read last, one for each column. An item that ends at a zero byte
    /// ends there; one that holds GBK beyond ASCII is read in UTF-8 from FBlocks.
    mutable std::size_t FSplitLine = -1;
    mutable std::vector<std::string_view> FSplitItems;
    /// Whether each of them holds such a byte.
    mutable std::vector<unsigned char> FSplitLooks;
    /// The UTF-8 of such items, made when their line is first read: for each line, where they
    /// begin, each behind its length. Blocks are never moved, so a text read stays where it is.
    mutable std::vector<const char*> FConvertedLines;
    mutable std::vector<std::unique_ptr<char[]>> FBlocks;
    mutable char* FBlockFree = nullptr;
    mutable std::size_t FBlockLeft = 0;
};

/// The packet reader. It keeps the whole packet as it came, in one block that its sections point
/// into. The separator is no byte of a GBK character, so items are found in the GBK bytes.
class TUnpack {
public:
    TUnpack() = default;
    explicit TUnpack(std::string_view bytes) { Open(bytes); }
    TUnpack(const TUnpack&) = delete;
    TUnpack& operator=(const TUnpack&) = delete;

    /// A packet may hold at most so many bytes.
    static constexpr std::size_t MaxPacketBytes = UINT32_MAX;

    /// Replaces all sections. Raises on a malformed packet, and on one too large.
    void Open(std::string_view bytes);

    int SectionCount() const { return static_cast<int>(FSections.size()); }
    /// Raises when the packet has no such section.
    TUnpackSection& GetSection(int index);
    const TUnpackSection& GetSection(int index) const;

private:
    TByteBlock FData;
    std::vector<TUnpackSection> FSections;
};
