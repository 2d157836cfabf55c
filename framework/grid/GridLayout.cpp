/*
 * Restores and stores a grid's arrangement in the registry and the ini file, and keeps its leading
 * columns fixed by means of bands. Fixed columns live in band 0, which is fixed to the left, and
 * the others in band 1 or above. Only the position of the last fixed column is stored for this, so
 * loading rebuilds the bands from it after the column order is back.
 */
#include "framework/grid/GridLayout.h"

#include "framework/monitor/ControlStates.h"
#include "platform/system/Numbers.h"
#include "platform/system/Registry.h"
#include "services/HostContext.h"
#include "services/ModuleServices.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int NoFixedColumn = -1;
constexpr int DefaultFontSize = 9;

bool HasBandCaptions(const TdxTreeList& grid) {
    for (int band = 0; band < grid.BandCount(); ++band)
        if (!grid.BandAt(band).Caption.empty())
            return true;
    return false;
}

// Counts the leading columns of band 0 in display order: bands 0, 0, 1 give position 1. If the
// first column is already in another band the result is -1, the same as NoFixedColumn.
int LastFixedPosition(const TdxTreeList& grid) {
    if (grid.BandCount() == 0 || !grid.BandAt(0).FixedLeft)
        return NoFixedColumn;
    const std::vector<int> order = grid.ColumnOrder();
    const auto firstLoose = std::ranges::find_if(
        order, [&](int column) { return grid.ColumnAt(column).BandIndex != 0; });
    return static_cast<int>(firstLoose - order.begin()) - 1;
}

void SplitBands(TdxTreeList& grid, int lastPosition) {
    int position = 0;
    for (const int index : grid.ColumnOrder()) {
        TdxTreeListColumn column = grid.ColumnAt(index);
        // With a last position of 1, the columns at 0 and 1 go to band 0. A later one that was in
        // band 0 moves to band 1, and one in band 2 stays there.
        const int band = position++ <= lastPosition ? 0 : std::max(column.BandIndex, 1);
        if (std::exchange(column.BandIndex, band) != band)
            grid.SetColumn(index, std::move(column));
    }
}

} // namespace

std::string GridKeyPath(std::string_view formName, const TdxTreeList& grid, int index) {
    return Concat(formName, '\\', grid.Name(), index > 0 ? IntToStr(index) : "");
}

void LoadGridLayout(TdxTreeList& grid, std::string_view formName, int index, int columnsVersion) {
    const std::string path = GridKeyPath(formName, grid, index);
    // Font size and fixed columns are read from source, which may be the shared key; the column
    // layout is loaded from the own key.
    const TRegistryKey own(RegistryRoot + path);
    TRegistryKey source = own;
    // Writes made here are not told when they fail (SaveWhileOpening).
    if (!own.Exists()) {
        // A new instance of the host starts from the shared font size and fixed columns.
        SaveWhileOpening([&] { own.WriteInteger("ColumnsVersion", columnsVersion); });
        source = TRegistryKey(Concat(BaseRegistryRoot, path));
    }
    const int fontSize = source.ReadInteger("FontSize", DefaultFontSize);
    const int lastFixed = source.ReadInteger("SplitCol", NoFixedColumn);
    // Saving the grid as it stands now overwrites the stored layout, so the load further down
    // brings back the current columns. It must therefore happen before that load.
    if (columnsVersion != 0 && columnsVersion != source.ReadInteger("ColumnsVersion")) {
        // Only in the own key: the shared one still holds a layout of its old version.
        SaveWhileOpening([&] {
            own.WriteInteger("ColumnsVersion", columnsVersion);
            grid.SaveToRegistry(own.Path());
        });
    }

    TFont font = grid.Font();
    font.Size = fontSize > 0 ? fontSize : DefaultFontSize;
    grid.SetFont(font);
    grid.LoadFromRegistry(own.Path());
    grid.LoadSetUpToIni(formName, GetIniFileName());
    // The position refers to the restored column order, so this has to follow the loading. The
    // bands come last, when both the visible columns and their bands are settled.
    if (lastFixed >= 0)
        FixColumns(grid, lastFixed);
    UpdateBands(grid);
}

void SaveGridLayout(const TdxTreeList& grid, std::string_view formName, int index) {
    const TRegistryKey key(RegistryRoot + GridKeyPath(formName, grid, index));
    grid.SaveToRegistry(key.Path());
    key.WriteInteger("FontSize", grid.Font().Size);
    // Stored as -1 when the first band is not fixed, and loading then leaves the bands alone.
    key.WriteInteger("SplitCol", LastFixedPosition(grid));
    grid.SaveSetUpToIni(formName, GetIniFileName());
}

void FixColumns(TdxTreeList& grid, int lastPosition) {
    // Band 1 has to exist before SplitBands can move columns into it.
    while (grid.BandCount() < 2)
        grid.SetBand(grid.BandCount(), {});
    if (!HasBandCaptions(grid))
        SplitBands(grid, lastPosition);
    TdxTreeListBand first = grid.BandAt(0);
    first.FixedLeft = true;
    grid.SetBand(0, std::move(first));
}

void UpdateBands(TdxTreeList& grid) {
    std::vector<bool> used(grid.BandCount());
    // Hidden columns do not count. A visible column whose band does not exist makes at() raise.
    for (int column = 0; column < grid.ColumnCount(); ++column)
        if (grid.ColumnAt(column).Visible)
            used.at(grid.ColumnAt(column).BandIndex) = true;
    for (int index = 0; index < grid.BandCount(); ++index) {
        TdxTreeListBand band = grid.BandAt(index);
        band.Visible = used[index];
        grid.SetBand(index, std::move(band));
    }
}
