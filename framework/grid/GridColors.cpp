/*
 * Colours the cells of a grid from its stored settings and its column definitions. The constructor
 * settles the colour field, the colours and the places of the fields in a row line, so that
 * painting only has to cut values out of the line and look them up. For each cell the handler
 * first sets the stripe, then tries the colour of the row's value and, failing that, the colour of
 * its entrust direction.
 */
#include "framework/grid/GridColors.h"

#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/reference/EntrustDirections.h"
#include "services/reference/Switches.h"
#include "services/utils/Figures.h"

#include <algorithm>

namespace {

/// The ways to tell the field of the entrust direction, the surest first.
constexpr bool (*DirectionRules[])(const TColumn&) = {
    [](const TColumn& column) { return column.Field == "_M_c_entrust_direction"; },
    [](const TColumn& column) {
        return Contains(LowerCase(column.Field), "entrust_direction") && column.Caption.empty();
    },
    [](const TColumn& column) {
        return Contains(LowerCase(column.Field), "m_c_entrust_direction");
    },
    [](const TColumn& column) { return column.Field == "c_entrust_direction"; },
};

// Goes through all columns for one rule before trying the next, so a raw twin wins over a plain
// field wherever they stand. Within one rule the last column wins.
std::string SurestDirectionField(const TColumnsList& columns) {
    for (const auto rule : DirectionRules)
        if (const int index = columns.LastIndex(rule); index >= 0)
            return columns.Items()[index].Field;
    return {};
}

// Here the rules rank equally: the last column that fits one of them is taken, and then exchanged
// for its raw twin if that stands later.
int LastDirectionIndex(const TColumnsList& columns) {
    const int index = columns.LastIndex([](const TColumn& column) {
        return std::ranges::any_of(DirectionRules, [&](auto rule) { return rule(column); });
    });
    return index < 0 ? -1 : columns.IndexOfValue(columns.Items()[index].Field);
}

bool IsDirectionField(std::string_view field) {
    return field == "c_entrust_direction" || field == "_M_c_entrust_direction" ||
           field == "entrust_direction" || field == "m_c_entrust_direction";
}

std::map<std::string, std::string> FetchReportDirections() {
    TStringList items;
    EntrustDirections().FillDirections(items);
    std::map<std::string, std::string> reported;
    for (const std::string& item : items) {
        // A direction whose lookup fails is left out of the map, and the loop goes on with the
        // others.
        const std::string direction = GetCol(item, 0);
        try {
            reported.emplace(direction, EntrustDirections().GetReportDirection(direction));
        } catch (const Exception&) {
            // A direction that is not reported has no colour.
        }
    }
    return reported;
}

/// Purchases are red and sales green.
std::optional<TColor> ColorOfReportDirection(std::string_view reported) {
    if (reported == "1")
        return clRed;
    return reported == "2" ? std::optional(clGreen) : std::nullopt;
}

/// Empty for what is no number.
std::string SignOf(std::string_view value) {
    // "1,234.50" gives "+", "-3" gives "-" and "0" gives "=".
    const auto number = TryStrToFloat(RemoveCommas(value));
    return !number ? "" : *number < 0 ? "-" : *number > 0 ? "+" : "=";
}

} // namespace

TGridColors::TGridColors(const TdxTreeList& grid, const TColumnsList& columns,
                         const TGridSettings& settings, std::string_view defaultField)
    : FGrid(&grid), FRows(settings.ReadRowColors()), FValues(settings.ReadValueColors()) {
    if (FValues.Field.empty())
        FValues.Field = SurestDirectionField(columns);
    if (FValues.Field.empty())
        FValues.Field = defaultField;
    FValueIndex = columns.IndexOfValue(FValues.Field);

    // Standard colours stand in only where none are stored. This has to come before the direction
    // fields are set below, which requires a list of colours that is not empty.
    if (FValues.Colors.empty() && IsDirectionField(FValues.Field))
        for (const auto& [direction, reported] : FetchReportDirections())
            if (const auto color = ColorOfReportDirection(reported))
                FValues.Colors.push_back({direction, *color});

    const int directionIndex = LastDirectionIndex(columns);
    if (!FValues.Colors.empty() && directionIndex >= 0 && IsSwitchOn(Switch::DirectionColours)) {
        FDirectionIndex = directionIndex;
        FReportDirections = FetchReportDirections();
    }
}

bool TGridColors::ColorsByDirection() const {
    return !FValues.Colors.empty() && Contains(LowerCase(FValues.Field), "entrust_direction");
}

void TGridColors::operator()(TCellPaint& cell) const {
    // Stripes follow the position on screen, while the line is looked up by Row. Position 0 gets
    // the first colour.
    if (!cell.Selected && Alternates())
        cell.Color = cell.Position % 2 == 0 ? FRows.First : FRows.Second;
    if (FValues.Colors.empty())
        return;

    const std::string& line = FGrid->Lines().at(cell.Row);
    std::optional<TColor> color = ValueColor(line);
    if (!color)
        color = DirectionColor(line, cell.Font.Color);
    if (!color)
        return;
    // A selected cell is inverted: the found colour becomes its background, and the first stripe
    // colour its text.
    cell.Font.Color = cell.Selected ? FRows.First : *color;
    if (cell.Selected)
        cell.Color = *color;
}

std::optional<TColor> TGridColors::ValueColor(std::string_view line) const {
    const std::string value = GetCol(line, FValueIndex);
    // Unless signs are compared, only the first character counts: a value "12" looks for the entry
    // "1".
    const std::string mark =
        FValues.Match == TColorMatch::Sign ? SignOf(value) : value.substr(0, 1);
    const auto entry = std::ranges::find(FValues.Colors, mark, &TRValueColor::Value);
    if (mark.empty() || entry == FValues.Colors.end())
        return std::nullopt;
    return entry->Color;
}

std::optional<TColor> TGridColors::DirectionColor(std::string_view line, TColor ownColor) const {
    const auto entry = FReportDirections.find(Trim(GetCol(line, FDirectionIndex)));
    if (entry == FReportDirections.end() || entry->second.empty())
        return std::nullopt;
    // A direction reported as something other than "1" or "2" keeps the cell's font colour. That
    // still counts as a colour, so a selected cell is inverted with it.
    return ColorOfReportDirection(entry->second).value_or(ownColor);
}
