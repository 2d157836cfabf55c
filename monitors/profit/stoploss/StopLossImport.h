#pragma once

#include <string_view>
#include <vector>

/// How an import ended.
struct TLossImport {
    /// The import reached the end of the file; false when the operator stopped it or a failure
    /// did, which it has reported.
    bool Complete = false;
    int Saved = 0;
    /// In a workbook: the row whose blank kind ended the rows, and the rows from there on that
    /// hold something and were not read.
    int BlankRow = 0;
    std::vector<int> LeftOut;
};

/// Writes the stop-loss settings of a dBase table (".dbf") or else an Excel workbook, row by row;
/// rows that are written stay so, records marked deleted are passed over. Figures are read as
/// they are shown ("2,500" is 2500, a percentage "12.5%" is 12.5); a row with a figure that is
/// still no number stops the import unsaved.
TLossImport LoadLossSet(std::string_view fileName);
