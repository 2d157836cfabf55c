#include "framework/grid/Selection.h"

#include "platform/forms/Boxes.h"

bool RequireSelection(const TdxTreeList& grid) {
    if (!grid.SelectedRows().empty())
        return true;
    if (grid.Count() > 0)
        ShowInformation(SelectOneRow);
    return false;
}

TStringList SelectedLinesFromLast(const TdxTreeList& grid) {
    const std::vector<int> rows = grid.SelectedRows();
    TStringList lines;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        lines.push_back(grid.Lines()[*row]);
    return lines;
}
