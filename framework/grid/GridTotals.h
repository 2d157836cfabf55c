#pragma once

#include "framework/grid/Column.h"
#include "platform/kvgear/Dxtl.h"

/// The footer of a wrapped grid: the number of rows, and the totals of the summed columns. They
/// are worked out when the footer is next drawn, once for each change of the rows.
class TGridTotals {
public:
    explicit TGridTotals(TdxTreeList& grid) : FGrid(grid) {}

    void SetColumns(const TColumns& columns) { FColumns = columns; }
    void RowsChanged() { FTotalsDirty = true; }
    std::string FooterText(int column);

private:
    std::string TotalText(int column) const;

    TdxTreeList& FGrid;
    TColumns FColumns;
    bool FTotalsDirty = false;
};
