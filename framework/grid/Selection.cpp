/*
 * Works out which selected rows a command acts on, reading the grid's selection anew at each call.
 * Only RequireSelection speaks to the operator; the others report a missing selection by an empty
 * result.
 */
#include "framework/grid/Selection.h"

#include "platform/forms/Boxes.h"

#include <algorithm>

bool RequireSelection(const TdxTreeList& grid) {
    if (!grid.SelectedRows().empty())
        return true;
    if (grid.Count() > 0)
        ShowInformation(SelectOneRow);
    return false;
}

std::optional<int> CurrentRow(const TdxTreeList& grid) {
    const std::vector<int> rows = grid.SelectedRows();
    if (rows.empty())
        return std::nullopt;
    const int focused = grid.FocusedRow();
    // With rows 2, 5 and 7 selected, a focus on 5 gives 5, but a focus on 4 gives 2.
    return std::ranges::find(rows, focused) != rows.end() ? focused : rows.front();
}

std::optional<int> SoleSelectedRow(const TdxTreeList& grid) {
    const std::vector<int> rows = grid.SelectedRows();
    return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
}

TStringList SelectedLinesFromLast(const TdxTreeList& grid) {
    const std::vector<int> rows = grid.SelectedRows();
    TStringList lines;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        lines.push_back(grid.Lines()[*row]);
    return lines;
}
