#pragma once

#include <string_view>

/// Writes the stop-loss settings of a dBase table (".dbf") or else an Excel workbook, row by row;
/// rows that are written stay so. True when the import reached the end of the file, false when the
/// operator stopped it or a failure did, which it has reported. Figures are read as they are
/// shown ("2,500" is 2500); a row with a figure that is still no number stops the import unsaved.
bool LoadLossSet(std::string_view fileName);
