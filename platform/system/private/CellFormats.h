#pragma once

#include <cstddef>
#include <set>
#include <string_view>
#include <utility>

/// A cell's row and column, from 0.
using TCellPlace = std::pair<std::size_t, std::size_t>;

/// The cells of the first worksheet of an .xls file of Excel 97 or later whose number format
/// shows them as a percentage: the sheet shows 0.125 there as 12.5%. Read from the workbook's
/// records (WorkbookRecords), as FormulaResults reads its cells.
std::set<TCellPlace> PercentCells(std::string_view records);
