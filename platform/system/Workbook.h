#pragma once

#include "platform/system/Text.h"

/// The cells of the first worksheet of an .xls workbook, as texts.
class TWorksheet {
public:
    /// Reads the whole sheet. Raises when the file is missing, damaged or no such workbook.
    explicit TWorksheet(std::string_view path);

    int RowCount() const { return static_cast<int>(FRows.size()); }
    /// Rows and columns count from 1, as in the spreadsheet; a cell outside the sheet is empty.
    /// A number comes as FloatToStr writes it, one in a percent format as the sheet shows it
    /// (0.125 as "12.5%"), a formula as its stored result.
    std::string Cell(int row, int column) const;
    /// The rows from `from` on that hold anything but blanks in the columns from `first` to `last`.
    std::vector<int> FilledRows(int from, int first, int last) const;

private:
    std::vector<TStringList> FRows;
};

/// A cell as the spreadsheet names it: "K3" for row 3, column 11.
std::string CellName(int row, int column);
