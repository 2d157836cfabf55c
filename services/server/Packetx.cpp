#include "services/server/Packetx.h"

#include "platform/system/ByteMarks.h"
#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr char Separator = '\x01';
constexpr const char* CountMismatch = "行、列数与实际不符";

std::size_t CheckedSection(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw Exception("数据包中没有第" + IntToStr(index + 1LL) + "个数据段");
    return index;
}

/// Takes a count off the data. What is no number counts as 0, a number with a fraction as -1, and
/// one beyond an int as the nearest int, which the rest of the data cannot hold.
int TakeCount(std::string_view& data) {
    const std::string_view item = data.substr(0, data.find(Separator));
    data.remove_prefix(std::min(item.size() + 1, data.size()));
    if (const auto count = TryStrToInt(item))
        return *count;
    const auto count = TryStrToFloat(item);
    if (!count)
        return 0;
    return *count == std::trunc(*count)
               ? static_cast<int>(std::clamp<double>(*count, INT_MIN, INT_MAX))
               : -1;
}

constexpr std::size_t BlockSize = MarkedBlock;
static_assert(TByteBlock::Padding >= BlockSize, "a block may be read from wherever a byte is");
/// Blocks marked at a time.
constexpr std::size_t MarkedRun = 16;

/// The blocks that cover so many bytes.
std::size_t BlocksOf(std::size_t bytes) {
    return (bytes + BlockSize - 1) / BlockSize;
}

} // namespace

void TPackSection::SetRange(int columns, int rows) {
    char header[32];
    std::snprintf(header, sizeof header, "%5d%c%10d%c", columns, Separator, rows, Separator);
    FBytes = header;
    FNames.clear();
    FValueCount = 0;
}

void TPackSection::AddField(std::string_view name) {
    if (!TryAppend(name))
        throw Exception("列名含有无法发送的字符");
    FNames.emplace_back(name);
}

void TPackSection::AddValue(std::string_view value) {
    if (!TryAppend(value))
        RefuseValue("含有无法发送的字符");
    ++FValueCount;
}

void TPackSection::AddValue(int value) {
    AddValue(IntToStr(value));
}

void TPackSection::AddValue(char value) {
    AddValue(std::string_view(&value, value ? 1 : 0));
}

void TPackSection::AddValue(double value, int decimals) {
    if (!std::isfinite(value))
        RefuseValue("不是有效的数值");
    AddValue(FormatFixed(value, decimals));
}

bool TPackSection::TryAppend(std::string_view item) {
    const auto gbk = TryToGbk(item);
    if (!gbk || item.find(Separator) != item.npos || item.find('\0') != item.npos)
        return false;
    FBytes += *gbk;
    FBytes += Separator;
    return true;
}

// The value itself is not quoted: it may be the password.
void TPackSection::RefuseValue(std::string_view reason) const {
    const std::string name = FNames.empty() ? "" : FNames[FValueCount % FNames.size()];
    throw Exception(Concat("列 ", name, " 的值", reason));
}

TPackSection& TPack::GetSection(int index) {
    return FSections[CheckedSection(index, FSections.size())];
}

std::string TPack::Bytes() const {
    std::string bytes;
    for (const TPackSection& section : FSections)
        bytes += section.FBytes;
    return bytes;
}

namespace {

/// A number without a fraction, as "5.0000" is; nothing for any other text.
std::optional<double> WholeNumber(std::string_view text) {
    const auto number = TryStrToFloat(text);
    return number && *number == std::trunc(*number) ? number : std::nullopt;
}

} // namespace

std::optional<int> TryReplyInt(std::string_view text) {
    if (const auto number = TryStrToInt(text))
        return number;
    if (const auto number = WholeNumber(text); number && *number >= INT_MIN && *number <= INT_MAX)
        return static_cast<int>(*number);
    return std::nullopt;
}

int ReplyInt(std::string_view text) {
    if (const auto number = TryReplyInt(text))
        return *number;
    if (WholeNumber(text))
        throw EConvertError(Concat("'", text, "'超出整数的范围"));
    return StrToInt(text); // which raises
}

std::string ReplyIntText(std::string_view text) {
    if (!TryStrToInt(text))
        if (const auto number = TryReplyInt(text))
            return IntToStr(*number);
    return std::string(text);
}

double TField::GetAsFloat() const {
    return TryStrToFloat(FText).value_or(0);
}

TUnpackSection::TUnpackSection(std::string_view& data) {
    FColumnCount = TakeCount(data);
    if (FColumnCount <= 0)
        throw Exception("解包列个数错误");
    FRowCount = TakeCount(data);
    if (FRowCount < 0)
        throw Exception("解包记录数错误");

    // An item takes at least its separator, so false counts end here, before any allocation.
    const std::uint64_t lines = std::uint64_t{1} + FRowCount;
    if (FColumnCount * lines > data.size())
        throw Exception(CountMismatch);
    FLineStarts.reserve(lines + 1);
    FLineStarts.push_back(0);
    std::size_t left = FColumnCount; // separators until the end of the line
    // Items are so short that a search for each would cost a large reply three times as much: the
    // separators of many bytes are found at once. Those of the reader's padding past the end of the
    // data are not counted.
    std::uint64_t run[MarkedRun];
    const std::size_t blocks = BlocksOf(data.size());
    for (std::size_t index = 0; FLineStarts.size() <= lines; ++index) {
        if (index >= blocks)
            throw Exception(CountMismatch);
        const std::size_t block = index * BlockSize;
        if (index % MarkedRun == 0)
            MarkBlocks(data.data() + block, std::min(MarkedRun * BlockSize, data.size() - block),
                       Separator, run);
        const std::uint64_t separators = run[index % MarkedRun];
        if (const auto count = static_cast<std::size_t>(std::popcount(separators)); count < left) {
            left -= count;
            continue;
        }
        for (auto marks = separators; marks && FLineStarts.size() <= lines; marks &= marks - 1)
            if (--left == 0) {
                FLineStarts.push_back(block + std::countr_zero(marks) + 1);
                left = FColumnCount;
            }
    }

    FItems = data.data();
    data.remove_prefix(FLineStarts.back());
    FSplitItems.resize(FColumnCount);
    FSplitLooks.resize(FColumnCount);
    for (int column = 0; column < FColumnCount; ++column)
        FColumns.emplace(Item(0, column), column);
    First();
}

void TUnpackSection::Split(std::size_t line) const {
    const char* const end = FItems + FLineStarts[line + 1];
    // The texts converted when the line was read before, or room for those converted now.
    const char* known = line < FConvertedLines.size() ? FConvertedLines[line] : nullptr;
    char* room = nullptr;
    // An item that ends at a zero byte ends there, and one beyond ASCII is read in UTF-8.
    const auto special = [&](std::string_view item) -> std::string_view {
        const bool wide = std::ranges::any_of(item, [](char c) { return c & 0x80; });
        item = item.substr(0, item.find('\0'));
        if (!wide)
            return item;
        std::uint32_t length;
        if (known) {
            std::memcpy(&length, known, sizeof length);
            item = {known + sizeof length, length};
            known += sizeof length + length;
            return item;
        }
        if (!room)
            room = ConvertedRoom(line, end - item.data());
        char* const text = room + sizeof length;
        room = FromGbkTo(text, item);
        length = static_cast<std::uint32_t>(room - text);
        std::memcpy(text - sizeof length, &length, sizeof length);
        return {text, length};
    };

    // The line holds one separator for each column, and ends with one. Its last block reaches into
    // the next line or the reader's zero bytes. The few items that need a look have theirs after.
    const bool anyLook = CutItems(FItems + FLineStarts[line], FColumnCount, Separator,
                                  FSplitItems.data(), FSplitLooks.data());
    if (anyLook)
        for (int column = 0; column < FColumnCount; ++column)
            if (FSplitLooks[column])
                FSplitItems[column] = special(FSplitItems[column]);
    if (room) {
        FBlockLeft -= room - FBlockFree;
        FBlockFree = room;
    }
    FSplitLine = line;
}

char* TUnpackSection::ConvertedRoom(std::size_t line, std::size_t bytes) const {
    // A byte of GBK takes at most three in UTF-8, and each item its length besides.
    const std::size_t room = 3 * bytes + sizeof(std::uint32_t) * FColumnCount;
    if (FBlockLeft < room) {
        constexpr std::size_t BlockBytes = 64 * 1024;
        FBlockLeft = std::max(room, BlockBytes);
        FBlocks.push_back(std::make_unique_for_overwrite<char[]>(FBlockLeft));
        FBlockFree = FBlocks.back().get();
    }
    if (FConvertedLines.empty())
        FConvertedLines.resize(FLineStarts.size() - 1);
    FConvertedLines[line] = FBlockFree;
    return FBlockFree;
}

std::string_view TUnpackSection::ColumnName(int column) const {
    if (column < 0 || column >= FColumnCount)
        throw Exception("找不到列 " + IntToStr(column));
    return Item(0, column);
}

std::optional<int> TUnpackSection::FindColumn(std::string_view name) const {
    const auto found = FColumns.find(name);
    return found == FColumns.end() ? std::nullopt : std::optional(found->second);
}

int TUnpackSection::ColumnOf(std::string_view name) const {
    if (const auto column = FindColumn(name))
        return *column;
    throw Exception(Concat("找不到列 ", name));
}

void TUnpackSection::RaiseOutside(int row, int column) const {
    throw Exception(row < 0 || row >= FRowCount ? "数据包中没有所需的记录"
                                                : "找不到列 " + IntToStr(column));
}

void TUnpackSection::First() {
    FRow = 0;
    FEof = FRowCount == 0;
}

void TUnpackSection::Next() {
    FEof = FRow + 1 >= FRowCount;
    if (!FEof)
        ++FRow;
}

void TUnpack::Open(std::string_view bytes) {
    FSections.clear();
    // A section keeps where its lines begin in 32 bits.
    if constexpr (sizeof(std::size_t) > sizeof(std::uint32_t))
        if (bytes.size() > MaxPacketBytes)
            throw Exception("应答数据过大（超过4 GB），无法解包");
    FData = TByteBlock(bytes);
    for (std::string_view rest = FData.View(); !rest.empty();)
        FSections.push_back(TUnpackSection(rest));
}

TUnpackSection& TUnpack::GetSection(int index) {
    return FSections[CheckedSection(index, FSections.size())];
}

const TUnpackSection& TUnpack::GetSection(int index) const {
    return FSections[CheckedSection(index, FSections.size())];
}
