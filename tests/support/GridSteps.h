#pragma once

// What an operator does to a grid and sees in it. A position counts the rows as they are shown,
// from 0; a column is named by its index, or found by its caption with ColumnOf.

#include "platform/kvgear/Dxtl.h"

enum class THeld { Nothing, Ctrl, Shift };

/// The first column with this caption; raises when there is none.
int ColumnOf(const TdxTreeList& grid, std::string_view caption);

/// The captions of the visible columns, from left to right.
TStringList ShownCaptions(const TdxTreeList& grid);
/// The texts of a column from top to bottom.
TStringList ShownColumn(const TdxTreeList& grid, int column);
TStringList ShownColumn(const TdxTreeList& grid, std::string_view caption);
/// The texts of a row's visible cells, and of the footer's, from left to right.
TStringList ShownRow(const TdxTreeList& grid, int position);
TStringList ShownFooter(const TdxTreeList& grid);

/// How the cell is painted now, selected or not.
TCellPaint PaintOf(const TdxTreeList& grid, int position, int column = 0);
/// The colour of a row's text as it is painted while the row is not selected.
TColor RowColor(const TdxTreeList& grid, int position, int column = 0);
/// The same for all rows, from top to bottom.
std::vector<TColor> RowColors(const TdxTreeList& grid, int column = 0);

void ClickRow(const TdxTreeList& grid, int position, THeld held = THeld::Nothing);
void ClickCell(const TdxTreeList& grid, int position, int column, THeld held = THeld::Nothing);
/// Both clicks with the key held.
void DoubleClickRow(const TdxTreeList& grid, int position, THeld held = THeld::Nothing);
/// Clicks the cell and types over its text. The editor stays open: Press("Return") commits it.
void TypeInCell(const TdxTreeList& grid, int position, int column, std::string_view text);

void ClickHeader(const TdxTreeList& grid, int column);
/// Drags the column's header onto that of another.
void DragColumn(const TdxTreeList& grid, int column, int target);
/// Drags the right edge of the column's header.
void SizeColumn(const TdxTreeList& grid, int column, int width);
