#pragma once

// The columns of a grid that has no wrapper.

#include "framework/grid/Column.h"
#include "platform/kvgear/Dxtl.h"

/// A tag of -1 stands for the number of columns that the grid had before.
void AddGridColumn(TdxTreeList& grid, int tag, int width, std::string caption,
                   TAlignment headerAlignment = taRightJustify,
                   TAlignment alignment = taRightJustify);

/// Tags count from 1, and cells and headers are right-aligned unless a column says otherwise.
/// The fields are defined too, for the grid's GetFieldByName.
void AddGridColumns(TdxTreeList& grid, const TColumns& columns);
/// One such column. Raises when it would follow a field that has no column, and so show the wrong
/// figures.
void AddGridColumn(TdxTreeList& grid, const TColumn& column, TAlignment headerAlignment,
                   TAlignment alignment);

/// Only the tags 0 to 15 count.
void SetColumnsVisibleByTag(std::initializer_list<int> tags, TdxTreeList& grid, bool visible);

/// Puts the lines into the order of the grid's sorted column, if it has one.
void SortByGridColumn(const TdxTreeList& grid, TStringList& lines);
