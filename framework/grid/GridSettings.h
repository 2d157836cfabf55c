#pragma once

#include "platform/forms/Graphics.h"
#include "platform/system/Registry.h"

#include <optional>

class TdxTreeList;

/// The backgrounds of rows, in turn.
struct TRowColors {
    TColor First = clWhite;
    TColor Second = clWhite;
};

enum class TBackColorMode { Plain = 0, Shared = 1, Own = 2 };

struct TRowColorSettings {
    TBackColorMode Mode;
    TRowColors Own;
    /// Those of all grids.
    TRowColors Shared;
};

enum class TColorMatch { FirstCharacter = 0, Sign = 1 };

struct TRValueColor {
    std::string Value;
    TColor Color;
};

/// Which field picks the text colour of a row, and how.
struct TValueColorSettings {
    std::string Field;
    /// What the set-up dialog calls the field.
    std::string Caption;
    TColorMatch Match = TColorMatch::FirstCharacter;
    std::vector<TRValueColor> Colors;
};

/// A field by whose values the operator may colour the rows.
struct TColorChoice {
    /// The dictionary that lists the values.
    int DictNo = 0;
    std::string Caption;
    std::string Field;
    TColorMatch Match = TColorMatch::FirstCharacter;
};

/// The choice with this caption lists the entrust directions instead.
inline constexpr std::string_view DirectionChoiceCaption = "委托方向";

struct TPrecisions {
    int Amount = 0;
    int Price = 3;

    bool operator==(const TPrecisions&) const = default;
};

/// What the set-up dialog stores for one grid. Writing raises when it fails.
class TGridSettings {
public:
    /// The key is the name of the grid's form.
    TGridSettings(const TdxTreeList& grid, std::string key) : FGrid(grid), FKey(std::move(key)) {}

    TRowColorSettings ReadRowColorSettings() const;
    void Write(const TRowColorSettings& colors) const;
    /// The colours that the stored mode selects.
    TRowColors ReadRowColors() const;

    TValueColorSettings ReadValueColors() const;
    void Write(const TValueColorSettings& colors) const;
    /// The colour stored for exactly this value; `unreadable` in place of one that is no number.
    std::optional<TColor> ColorOf(std::string_view value, TColor unreadable = clBlack) const;

    /// The grid's own, else the system's, for which the server is asked once.
    TPrecisions ReadPrecisions() const;
    void Write(const TPrecisions& precisions) const;

    /// The grid's own title when no format is stored.
    std::string ReadTitleFormat() const;
    void WriteTitleFormat(std::string_view format) const;

    /// Also the grid's layout of that index.
    void Erase(int layoutIndex) const;

private:
    TRegistryKey Registry(int layoutIndex = 0) const;
    std::string TitleSection() const;

    const TdxTreeList& FGrid;
    std::string FKey;
};

/// Has the next ReadPrecisions ask the server again.
void ForgetSystemPrecisions();
