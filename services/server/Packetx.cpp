#include "services/server/Packetx.h"

#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr char Separator = '\x01';
constexpr const char* CountMismatch = "行、列数与实际不符";

std::size_t CheckedSection(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw Exception("数据包中没有第" + IntToStr(index + 1LL) + "个数据段");
    return index;
}

/// Takes a count off the data. What is no number counts as 0.
int TakeCount(std::string_view& data) {
    const std::string_view item = data.substr(0, data.find(Separator));
    data.remove_prefix(std::min(item.size() + 1, data.size()));
    return TField(item).GetAsInteger();
}

constexpr std::size_t BlockSize = 64;

/// A bit for each byte of the block that is a separator. Items are so short that a search for each
/// would cost a large reply three times as much.
std::uint64_t SeparatorsIn(std::string_view block) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t flags[BlockSize / 8]{};
    std::ranges::transform(block, reinterpret_cast<unsigned char*>(flags),
                           [](char c) { return c == Separator; });
    std::uint64_t marks = 0;
    for (int word = 0; word < std::ssize(flags); ++word) // the product gathers 8 flags in one byte
        marks |= (flags[word] * 0x0102040810204080 >> 56) << (8 * word);
    return marks;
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

std::optional<int> TryReplyInt(std::string_view text) {
    if (const auto number = TryStrToInt(text))
        return number;
    if (const auto number = TryStrToFloat(text))
        return static_cast<int>(std::clamp<double>(*number, INT_MIN, INT_MAX));
    return std::nullopt;
}

int ReplyInt(std::string_view text) {
    if (const auto number = TryReplyInt(text))
        return *number;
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
    const std::uint64_t items = FColumnCount * (std::uint64_t{1} + FRowCount);
    if (items > data.size())
        throw Exception(CountMismatch);
    FStarts.reserve(items + BlockSize);
    FStarts.push_back(0);
    for (std::size_t block = 0; FStarts.size() <= items; block += BlockSize) {
        if (block >= data.size())
            throw Exception(CountMismatch);
        for (auto marks = SeparatorsIn(data.substr(block, BlockSize)); marks; marks &= marks - 1)
            FStarts.push_back(block + std::countr_zero(marks) + 1);
    }
    FStarts.resize(items + 1);
    const std::size_t length = FStarts.back();

    FItems = data.data();
    FHasZeroBytes = data.substr(0, length).find('\0') != data.npos;
    data.remove_prefix(length);
    for (int column = 0; column < FColumnCount; ++column)
        FColumns.emplace(Item(column), column);
    First();
}

std::string_view TUnpackSection::ColumnName(int column) const {
    if (column < 0 || column >= FColumnCount)
        throw Exception("找不到列 " + IntToStr(column));
    return Item(column);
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
    FData = FromGbk(bytes);
    for (std::string_view rest = FData; !rest.empty();)
        FSections.push_back(TUnpackSection(rest));
}

TUnpackSection& TUnpack::GetSection(int index) {
    return FSections[CheckedSection(index, FSections.size())];
}

const TUnpackSection& TUnpack::GetSection(int index) const {
    return FSections[CheckedSection(index, FSections.size())];
}
