#pragma once

#include "platform/kvgear/Dxtl.h"

/// A grid's lines, the order in which they are shown, and which of them are selected.
/// The lines never move: sorting arranges an index, and only once somebody asks for it.
class TGridRows {
public:
    int Count() const { return static_cast<int>(FLines.size()); }
    bool Has(int row) const { return row >= 0 && row < Count(); }
    const TStringList& Lines() const { return FLines; }
    /// Raises when there is no such row.
    const std::string& Line(int row) const;

    void Append(TStringList lines);
    void Insert(int row, std::string line);
    void Replace(int row, std::string line);
    void Clear();

    std::optional<TSortedColumn> Sorted() const { return FSorted; }
    void SortBy(std::optional<TSortedColumn> sorted);
    void ShowNewestFirst() { FNewestFirst = true; }
    /// Both give -1 for what does not exist.
    int RowAt(int position) const;
    int PositionOf(int row) const;

    int Focused() const { return FFocused; }
    bool IsSelected(int row) const { return FSelected[row]; }
    std::vector<int> Selected() const;
    void SelectOnly(int row);
    void Toggle(int row);
    /// Selects what is shown between the row and the last one that was chosen by itself.
    void ExtendTo(int row);
    void SelectAll();

private:
    void Sort() const;

    TStringList FLines;
    std::optional<TSortedColumn> FSorted;
    bool FNewestFirst = false;
    /// The row at each position and the position of each row; empty until they are needed.
    mutable std::vector<int> FOrder;
    mutable std::vector<int> FPositions;
    std::vector<bool> FSelected;
    int FFocused = -1;
    int FAnchor = -1;
};
