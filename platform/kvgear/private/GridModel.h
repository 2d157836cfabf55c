#pragma once

#include "platform/kvgear/private/GridColumns.h"
#include "platform/kvgear/private/GridRows.h"
#include "platform/kvgear/private/PrintSetUp.h"

/// All that a grid holds: what its view, its printout and its export are made from.
struct TGridModel {
    static constexpr TColor Background = clWhite;
    /// Light enough for every alert colour to be read on it.
    static constexpr TColor SelectionTint = Rgb(214, 231, 252);

    /// The cell's colours once the window has had its say.
    TCellPaint CellPaint(int position, int column, bool selected) const;
    std::string FooterText(int column) const;

    const TdxTreeList& Grid;
    const std::string FirstTitle;
    std::string Title;
    TGridColumns Columns;
    TGridRows Rows;
    TStringList FieldDefs;
    std::string FooterLine;
    TFont Font;
    /// Nothing until it is loaded or the operator has chosen one.
    std::optional<TPrintSetUp> PrintSetUp;
    int FocusedColumn = 0;
    bool ShowGrid = true;
    bool ShowFooter = false;
    bool MultiSelect = true;
    bool Squeezed = false;
    bool HeaderLocked = false;
};
