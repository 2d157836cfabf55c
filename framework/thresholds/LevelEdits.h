#pragma once

#include "platform/forms/Labels.h"
#include "platform/forms/Layout.h"
#include "platform/kvgear/KvEdit.h"

#include <deque>

/// The edit of one level.
struct TLevelRow {
    std::string Name;
    std::string Caption;
    std::string Default = "0";
    /// The names of the labels around the edit; they follow from its own when they are empty.
    std::string SignName;
    std::string UnitName;
    std::string NoteName;
};

/// The rows of the levels 1 to `count`; "#" in the name stands for the level: "kvedtRatio#Group".
std::vector<TLevelRow> LevelRows(std::string_view name, int count = 5);

/// What the edits of a set have in common.
struct TLevelStyle {
    /// "<", ">" or none.
    std::string Sign;
    std::string Unit = "%";
    int Decimals = 0;
    std::optional<double> Min = -100'000;
    std::optional<double> Max = 1'000'000'000;
};

/// A threshold with its sign, its unit and a note.
class TLevelEdit {
public:
    TLevelEdit(TComponent& form, const TLevelRow& row, const TLevelStyle& style);

    /// A number with more decimals than the edit's keeps them all, so that it is saved unchanged.
    void Show(std::string_view threshold);
    /// The text of an edit that takes text; otherwise a plain number, or it raises.
    std::string Value() const;

    /// Whether the edit's change comes from Show: a stored threshold is never refused.
    bool Loading() const { return FLoading; }

    void SetDecimals(int decimals);
    /// Zero with the edit's decimals, or no text; and the note of the default.
    void Reset();
    void ShowNote(std::string_view text, TAlignment alignment = taCenter);
    /// Repeats an amount in the note with thousands separators; one that is too large is refused.
    void FormatToThousand();

    const std::string Caption;
    TLabel Sign;
    TKvEdit Edit;
    TStaticText Unit;
    TStaticText Note;

private:
    void UseDecimals(int decimals);

    std::string FDefaultNote;
    int FDecimals;
    int FShownDecimals;
    bool FLoading = false;
};

/// The edits of one threshold set.
class TLevelEdits {
public:
    TLevelEdits(TComponent& form, const std::vector<TLevelRow>& rows, const TLevelStyle& style);

    /// The group box "预警阀值" with a line for each level.
    TLayout Layout();

    /// Anything but one threshold for each edit leaves them as they are.
    void Show(const TStringList& thresholds);
    void ShowZeros();
    TStringList Values() const;
    void SetSign(std::string_view sign);

    /// Counted from 0.
    TLevelEdit& operator[](std::size_t index) { return FEdits[index]; }
    auto begin() { return FEdits.begin(); }
    auto end() { return FEdits.end(); }

private:
    std::deque<TLevelEdit> FEdits;
};
