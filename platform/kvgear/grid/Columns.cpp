/*
 * Keeps a grid's columns and bands, and works out which columns are shown, in what order and under
 * which band captions. A column's index is its place in FColumns and does not change when it is
 * moved; only FOrder, a list of those indexes, is rearranged. Order puts the bands before FOrder,
 * Shown drops what is hidden from that, and BandRuns groups such a list under captions.
 */
#include "platform/kvgear/private/GridColumns.h"

#include "platform/system/Numbers.h"

#include <algorithm>

namespace {

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw Exception("表格列号越界：" + IntToStr(index));
}

} // namespace

TGridColumn& TGridColumns::operator[](int index) {
    CheckIndex(index, Count());
    return FColumns[index];
}

const TGridColumn& TGridColumns::operator[](int index) const {
    CheckIndex(index, Count());
    return FColumns[index];
}

// MakeBand comes first, so a negative band throws before anything is added. Count() is the new
// column's index only until the column itself is pushed.
void TGridColumns::Add(TdxTreeListColumn column) {
    MakeBand(column.BandIndex);
    FOrder.push_back(Count());
    FColumns.push_back({column, column.Caption, column.BandIndex, column.Caption});
}

void TGridColumns::Set(int index, TdxTreeListColumn column) {
    TGridColumn& present = (*this)[index];
    MakeBand(column.BandIndex);
    // A caption that is merely written back, perhaps one the operator chose, leaves GivenCaption
    // alone.
    if (column.Caption != present.Caption)
        present.GivenCaption = column.Caption;
    // Assigns the base part only, so what the grid keeps beside it, such as FirstBand, survives.
    static_cast<TdxTreeListColumn&>(present) = std::move(column);
}

void TGridColumns::Clear() {
    FColumns.clear();
    FOrder.clear();
}

const TdxTreeListBand& TGridColumns::Band(int index) const {
    CheckIndex(index, BandCount());
    return FBands[index];
}

TdxTreeListBand& TGridColumns::MakeBand(int index) {
    // Asking for band 3 when there is one makes bands 1 to 3. A negative index skips this and
    // throws below. Growing the vector invalidates references to bands taken earlier.
    if (index >= BandCount())
        FBands.resize(index + 1);
    CheckIndex(index, BandCount());
    return FBands[index];
}

std::vector<int> TGridColumns::Order() const {
    std::vector<int> order = FOrder;
    // With columns 0, 1 and 2 in bands 1, 0 and 1, the order 0, 1, 2 becomes 1, 0, 2.
    std::ranges::stable_sort(order, {}, [this](int index) { return FColumns[index].BandIndex; });
    return order;
}

std::vector<int> TGridColumns::Shown() const {
    std::vector<int> shown = Order();
    std::erase_if(shown, [this](int index) {
        return !FColumns[index].Visible || !FBands[FColumns[index].BandIndex].Visible;
    });
    return shown;
}

void TGridColumns::SetOrder(const std::vector<int>& first) {
    // Columns missing from the given list all compare as its end, so they follow in their present
    // order: 2, 0 applied to 0, 1, 2, 3 gives 2, 0, 1, 3.
    std::ranges::stable_sort(FOrder, {},
                             [&](int index) { return std::ranges::find(first, index); });
}

void TGridColumns::Move(int index, int target) {
    // The place is taken before the erasure, so a column lands behind a target to its right and
    // before one to its left. In 0, 1, 2, 3, moving 0 to 2 gives 1, 2, 0, 3, and moving 3 to 1
    // gives 0, 3, 1, 2. Both must be present in FOrder.
    const auto place = std::ranges::find(FOrder, target) - FOrder.begin();
    std::erase(FOrder, index);
    FOrder.insert(FOrder.begin() + place, index);
}

bool TGridColumns::IsFixed(int index) const {
    return FBands[0].FixedLeft && (*this)[index].BandIndex == 0;
}

const std::string& TGridColumns::BandCaptionOf(int index) const {
    // Fixing columns moves them between the first two bands, whose captions say nothing of them.
    const TGridColumn& column = (*this)[index];
    return FBands[column.BandIndex <= 1 ? column.FirstBand : column.BandIndex].Caption;
}

// First and last are places in the given list, not column indexes. Neighbours with equal captions
// share a run, except across the edge of the fixed columns. Captions A, A, B give A for 0 to 1 and
// B for 2; if all are empty there are no runs.
std::vector<TBandRun> TGridColumns::BandRuns(const std::vector<int>& columns) const {
    std::vector<TBandRun> runs;
    for (int place = 0; place < std::ssize(columns); ++place) {
        const std::string& caption = BandCaptionOf(columns[place]);
        if (place > 0 && caption == runs.back().Caption &&
            IsFixed(columns[place]) == IsFixed(columns[place - 1]))
            runs.back().Last = place;
        else
            runs.push_back({caption, place, place});
    }
    if (std::ranges::all_of(runs, &std::string::empty, &TBandRun::Caption))
        runs.clear();
    return runs;
}
