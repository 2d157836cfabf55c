#pragma once

// For commands that act on the rows that the operator has selected.

#include "platform/kvgear/Dxtl.h"

inline constexpr std::string_view SelectOneRow = "请先选择一条记录！";

/// Whether a row is selected; if not, it asks for one, unless the grid has none to offer.
bool RequireSelection(const TdxTreeList& grid);

/// The row that a command for one row acts on: the focused one while it is selected (it need not
/// be the first of the selected rows), otherwise the topmost selected one, since a Ctrl-click
/// that deselects a row leaves the focus on it. None while no row is selected.
std::optional<int> CurrentRow(const TdxTreeList& grid);
/// The selected row, while it is the only one: what the operator sees highlighted, even where the
/// focus has moved to a row that a Ctrl-click has just deselected.
std::optional<int> SoleSelectedRow(const TdxTreeList& grid);

/// The lines of the selected rows, from the last to the first. They are copies, so a refresh that
/// comes while a box is open cannot put other rows in their place.
TStringList SelectedLinesFromLast(const TdxTreeList& grid);
