/*
 * Holds a grid's lines and answers which row stands at which position without moving a line. RowAt
 * and PositionOf have Sort build an index and its inverse on the first question after FOrder was
 * emptied, so whatever changes the number of lines or their sort keys must empty FOrder. Selection
 * is kept by row, not by position, so it survives a new sort; FSelected must stay as long as
 * FLines.
 */
#include "platform/kvgear/private/GridRows.h"

#include "platform/system/Gbk.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

/// Nothing unless every cell is a number or empty. Empty cells come before all numbers.
std::optional<std::vector<double>> NumberKeys(const TStringList& lines, int column) {
    std::vector<double> keys;
    keys.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::string cell = GetCol(line, column);
        const std::optional<double> key =
            TrimView(cell).empty() ? -std::numeric_limits<double>::infinity() : SortValue(cell);
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
    }
    return keys;
}

// GBK bytes serve as keys because their order follows pinyin for the common Chinese characters,
// which the order of UTF-8 bytes does not.
TStringList TextKeys(const TStringList& lines, int column) {
    TStringList keys;
    keys.reserve(lines.size());
    for (const std::string& line : lines)
        keys.push_back(ToGbk(GetCol(line, column)));
    return keys;
}

template <class TKeys>
std::vector<int> OrderOf(const TKeys& keys, bool descending) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the operands instead of reversing the result, so rows with equal keys keep
    // their line order both ways. Capturing a pointer spares copying the keys along with the
    // comparator.
    std::stable_sort(order.begin(), order.end(), [key = keys.data(), descending](int a, int b) {
        return descending ? key[b] < key[a] : key[a] < key[b];
    });
    return order;
}

[[noreturn]] void RefuseRow(int row) {
    throw Exception("表格行号越界：" + IntToStr(row));
}

} // namespace

const std::string& TGridRows::Line(int row) const {
    if (!Has(row))
        RefuseRow(row);
    return FLines[row];
}

void TGridRows::Append(TStringList lines) {
    if (FLines.empty())
        FLines = std::move(lines);
    else
        FLines.insert(FLines.end(), std::move_iterator(lines.begin()),
                      std::move_iterator(lines.end()));
    FSelected.resize(FLines.size());
    FOrder.clear();
}

void TGridRows::Insert(int row, std::string line) {
    if (row < 0 || row > Count())
        RefuseRow(row);
    FLines.insert(FLines.begin() + row, std::move(line));
    FSelected.insert(FSelected.begin() + row, false);
    // Marks at or below the new row move with their lines: inserting at 2 turns a focus of 3 into
    // 4, while -1 stays.
    for (int* mark : {&FFocused, &FAnchor})
        *mark += *mark >= row;
    FOrder.clear();
}

void TGridRows::Replace(int row, std::string line) {
    const std::string& old = Line(row);
    // A new line with the same text in the sorted column keeps the order and spares a sort.
    if (FSorted && GetCol(old, FSorted->Index) != GetCol(line, FSorted->Index))
        FOrder.clear();
    FLines[row] = std::move(line);
}

// The sorting and the direction outlive the lines; selection, focus and anchor do not.
void TGridRows::Clear() {
    TGridRows empty;
    empty.FSorted = FSorted;
    empty.FNewestFirst = FNewestFirst;
    *this = std::move(empty);
}

void TGridRows::SortBy(std::optional<TSortedColumn> sorted) {
    FSorted = sorted;
    FOrder.clear();
}

void TGridRows::Sort() const {
    if (!FOrder.empty())
        return;
    const auto [column, descending] = *FSorted;
    const auto numbers = NumberKeys(FLines, column);
    FOrder =
        numbers ? OrderOf(*numbers, descending) : OrderOf(TextKeys(FLines, column), descending);
    FPositions.resize(FOrder.size());
    for (int position = 0; position < Count(); ++position)
        FPositions[FOrder[position]] = position;
}

int TGridRows::RowAt(int position) const {
    if (!Has(position))
        return -1;
    // Of 5 rows shown newest first, position 0 is row 4.
    if (!FSorted)
        return FNewestFirst ? Count() - 1 - position : position;
    Sort();
    return FOrder[position];
}

int TGridRows::PositionOf(int row) const {
    if (!Has(row))
        return -1;
    if (!FSorted)
        return FNewestFirst ? Count() - 1 - row : row;
    Sort();
    return FPositions[row];
}

std::vector<int> TGridRows::Selected() const {
    std::vector<int> rows;
    for (int position = 0; position < Count(); ++position)
        if (const int row = RowAt(position); FSelected[row])
            rows.push_back(row);
    return rows;
}

void TGridRows::SelectOnly(int row) {
    FSelected.assign(FLines.size(), false);
    Toggle(row);
}

void TGridRows::Toggle(int row) {
    FSelected[row].flip();
    FFocused = FAnchor = row;
}

void TGridRows::ExtendTo(int row) {
    const int anchor = Has(FAnchor) ? FAnchor : row;
    const auto [first, last] = std::minmax({PositionOf(anchor), PositionOf(row)});
    // This sets focus and anchor to the anchor row. Afterwards the focus alone moves on, so the
    // next extension starts from the same row again.
    SelectOnly(anchor);
    for (int position = first; position <= last; ++position)
        FSelected[RowAt(position)] = true;
    FFocused = row;
}

void TGridRows::SelectAll() {
    FSelected.assign(FLines.size(), true);
}
