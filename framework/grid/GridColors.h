#pragma once

#include "framework/grid/ColumnsList.h"
#include "framework/grid/GridSettings.h"
#include "platform/kvgear/Dxtl.h"

#include <map>

/// The cell-drawing handler of a wrapped grid: alternating backgrounds, and the text colour that
/// a row's colour field picks. Whatever it needs from the server is fetched when it is made.
class TGridColors {
public:
    /// The default field serves when neither the settings nor the columns name one.
    TGridColors(const TdxTreeList& grid, const TColumnsList& columns, const TGridSettings& settings,
                std::string_view defaultField);

    const std::string& ColorField() const { return FValues.Field; }
    /// Whether the colour field is an entrust direction, and has colours.
    bool ColorsByDirection() const;
    /// Whether any cell would differ from the grid's own colours.
    bool ChangesAnything() const { return Alternates() || !FValues.Colors.empty(); }

    void operator()(TCellPaint& cell) const;

private:
    bool Alternates() const { return FRows.First != FRows.Second; }
    std::optional<TColor> ValueColor(std::string_view line) const;
    std::optional<TColor> DirectionColor(std::string_view line, TColor ownColor) const;

    const TdxTreeList* FGrid;
    TRowColors FRows;
    TValueColorSettings FValues;
    /// The places of the two fields in a row line; -1 for one that plays no part.
    int FValueIndex = -1;
    int FDirectionIndex = -1;
    /// By entrust direction.
    std::map<std::string, std::string> FReportDirections;
};
