#pragma once

// Lists of lines, as platform/system/Lines.h describes them.

#include "platform/system/Text.h"

void SetColInPlace(std::string& line, std::string_view value, int n, char separator = '|');

/// The text before each "|"; what follows the last one is dropped.
TStringList SplitByBar(std::string_view line);
/// At least one piece, and an empty one behind a comma at the end.
inline TStringList SplitByComma(std::string_view text) {
    return Split(text, ',');
}

/// The largest number in column n, where any other text counts as 0; -9e9 without lines.
double MaxColumnValue(const TStringList& lines, int n);

/// The first line whose column n equals the text, blanks around either aside; -1 without one.
int GetIndexByStr(const TStringList& lines, int n, char separator, std::string_view text);
/// Column 0 of that line; empty without one.
std::string GetFirstColByStr(const TStringList& lines, int n, char separator,
                             std::string_view text);

inline constexpr char SortAscending = '0';
inline constexpr char SortDescending = '1';

/// Sorts by column n: as numbers when every line has a SortValue there, else in GBK order.
/// Lines with equal keys do not keep their order.
void SortItems(TStringList& lines, int n, char separator = '|', char order = SortAscending);
