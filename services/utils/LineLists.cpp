#include "services/utils/LineLists.h"

#include "platform/system/Gbk.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"

#include <algorithm>

namespace {

/// Far beyond what any list reaches whose pivots are not the worst time after time.
constexpr int MaxSortDepth = 96;

template <class TKey>
struct TKeyedLine {
    TKey Key;
    std::size_t Line;
};

/// Quicksort around the middle element, which settles the order of equal keys. A range that it
/// fails to split goes to the library's sort.
template <class TKey>
void QuickSort(std::vector<TKeyedLine<TKey>>& items, int low, int high, int depth = 0) {
    if (low >= high)
        return;
    if (depth == MaxSortDepth) {
        std::ranges::sort(items.begin() + low, items.begin() + high + 1, {},
                          &TKeyedLine<TKey>::Key);
        return;
    }
    const TKey pivot = items[low + (high - low) / 2].Key;
    int i = low;
    int j = high;
    while (i <= j) {
        while (items[i].Key < pivot)
            ++i;
        while (pivot < items[j].Key)
            --j;
        if (i <= j)
            std::swap(items[i++], items[j--]);
    }
    QuickSort(items, low, j, depth + 1);
    QuickSort(items, i, high, depth + 1);
}

template <class TKey>
void SortByKeys(TStringList& lines, std::vector<TKeyedLine<TKey>>& items) {
    QuickSort(items, 0, static_cast<int>(items.size()) - 1);
    TStringList sorted;
    sorted.reserve(lines.size());
    for (const auto& item : items)
        sorted.push_back(std::move(lines[item.Line]));
    lines = std::move(sorted);
}

bool TrySortAsNumbers(TStringList& lines, int n, char separator) {
    std::vector<TKeyedLine<double>> items;
    for (const std::string& line : lines) {
        const auto value = SortValue(GetCol(line, n, separator));
        if (!value)
            return false;
        items.push_back({*value, items.size()});
    }
    SortByKeys(lines, items);
    return true;
}

void SortAsTexts(TStringList& lines, int n, char separator) {
    std::vector<TKeyedLine<std::string>> items;
    for (const std::string& line : lines)
        items.push_back({ToGbk(GetCol(line, n, separator)), items.size()});
    SortByKeys(lines, items);
}

} // namespace

void SetColInPlace(std::string& line, std::string_view value, int n, char separator) {
    line = SetCol(line, value, n, separator);
}

TStringList SplitByBar(std::string_view line) {
    return GetCols(line.substr(0, line.rfind('|') + 1));
}

int GetIndexByStr(const TStringList& lines, int n, char separator, std::string_view text) {
    const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
        return TrimView(GetCol(line, n, separator)) == TrimView(text);
    });
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

std::string GetFirstColByStr(const TStringList& lines, int n, char separator,
                             std::string_view text) {
    const int index = GetIndexByStr(lines, n, separator, text);
    return index < 0 ? std::string() : GetCol(lines[index], 0, separator);
}

void SortItems(TStringList& lines, int n, char separator, char order) {
    if (!TrySortAsNumbers(lines, n, separator))
        SortAsTexts(lines, n, separator);
    if (order == SortDescending)
        std::ranges::reverse(lines);
}

double MaxColumnValue(const TStringList& lines, int n) {
    double largest = -9e9;
    for (const std::string& line : lines)
        largest = std::max(largest, StrToFloatDef(GetCol(line, n), 0));
    return largest;
}
