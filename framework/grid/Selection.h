#pragma once

// For commands that act on the rows that the operator has selected.

#include "platform/kvgear/Dxtl.h"

inline constexpr std::string_view SelectOneRow = "请先选择一条记录！";

/// Whether a row is selected; if not, it asks for one, unless the grid has none to offer.
bool RequireSelection(const TdxTreeList& grid);

/// The lines of the selected rows, from the last to the first. They are copies, so a refresh that
/// comes while a box is open cannot put other rows in their place.
TStringList SelectedLinesFromLast(const TdxTreeList& grid);
