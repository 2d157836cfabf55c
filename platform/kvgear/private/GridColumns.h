#pragma once

#include "platform/kvgear/Dxtl.h"

/// A column, with what the grid remembers about it.
struct TGridColumn : TdxTreeListColumn {
    static constexpr int MinWidth = 16;
    static constexpr int MaxWidth = 2000;

    /// The caption and the band of its making, by which a stored layout knows it.
    std::string FirstCaption;
    int FirstBand = 0;
    /// The window's latest caption; Caption differs when the operator has renamed the column.
    std::string GivenCaption;
    bool SizedByOperator = false;
    /// The width that its texts have needed so far.
    int Needed = 0;
    /// What it has given up of its spare room.
    int Yielded = 0;

    int Spare() const { return SizedByOperator || Width < Needed ? 0 : Width - Needed; }
    int ShownWidth() const { return SizedByOperator ? Width : Needed + Spare() - Yielded; }
};

/// Neighbours under one band caption, as places in a list of columns.
struct TBandRun {
    std::string Caption;
    int First;
    int Last;
};

/// A grid's columns and bands, and the order in which they stand.
class TGridColumns {
public:
    int Count() const { return static_cast<int>(FColumns.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    /// Raises when there is no such column.
    TGridColumn& operator[](int index);
    const TGridColumn& operator[](int index) const;

    void Add(TdxTreeListColumn column);
    void Set(int index, TdxTreeListColumn column);
    void Clear();

    int BandCount() const { return static_cast<int>(FBands.size()); }
    const TdxTreeListBand& Band(int index) const;
    /// Makes the bands up to this one when they are missing.
    TdxTreeListBand& MakeBand(int index);

    /// From left to right: band by band, and within a band as the operator has put them.
    std::vector<int> Order() const;
    /// Those of them that are visible.
    std::vector<int> Shown() const;
    /// The given columns come first, in this order; the others follow.
    void SetOrder(const std::vector<int>& first);
    /// Puts the column in the target's place.
    void Move(int index, int target);

    bool IsFixed(int index) const;
    /// Empty when none of the columns stands under a caption.
    std::vector<TBandRun> BandRuns(const std::vector<int>& columns) const;

private:
    const std::string& BandCaptionOf(int index) const;

    std::vector<TGridColumn> FColumns;
    std::vector<TdxTreeListBand> FBands{1};
    std::vector<int> FOrder;
};
