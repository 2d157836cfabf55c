#pragma once

// How a wrapped grid's columns are arranged, and how that is kept between two openings.

#include "platform/kvgear/Dxtl.h"

/// The path of a grid's key below a registry root. An index of 0 is left out.
std::string GridKeyPath(std::string_view formName, const TdxTreeList& grid, int index);

/// A layout stored with another columns version is dropped; version 0 takes any.
void LoadGridLayout(TdxTreeList& grid, std::string_view formName, int index, int columnsVersion);
void SaveGridLayout(const TdxTreeList& grid, std::string_view formName, int index);

/// Keeps the columns up to this position in view while the others scroll. Where bands have
/// captions, every column stays under its own and the first band is fixed as it is.
void FixColumns(TdxTreeList& grid, int lastPosition);

/// Shows exactly those bands that have a visible column.
void UpdateBands(TdxTreeList& grid);
