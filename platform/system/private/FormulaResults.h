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

/// The stored results of the formulas on the first worksheet of an .xls file of Excel 97 or later.
/// FreeXL takes such cells for empty, which would import a computed threshold as none. Nothing is
/// found unless the sheet lies in the file in one piece, as spreadsheet programs write it.
std::vector<TFormulaResult> FormulaResults(std::string_view file);
