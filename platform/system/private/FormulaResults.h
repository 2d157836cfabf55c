#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Rows and columns count from 0.
struct TFormulaResult {
    std::size_t Row;
    std::size_t Column;
    std::string Text;
};

/// The stored results of the formulas on the first worksheet of an .xls workbook of Excel 97 or
/// later, read from its records (WorkbookRecords). FreeXL takes such cells for empty, which would
/// import a computed threshold as none. Nothing is found in a sheet whose end is missing.
std::vector<TFormulaResult> FormulaResults(std::string_view records);
