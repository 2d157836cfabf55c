/*
 * Defines a grid's columns and layout, then turns replies into its lines. Define has to come
 * first, because it sets the column table and, for a wrapped grid, the wrapper that AppendLines,
 * SetLines and Run use. Load collects lines apart from the grid, so after a failure it can still
 * choose what is shown. Closing steps registered by Define refer back to the grid, which must
 * outlive them.
 */
#include "framework/monitor/MonitorGrid.h"

#include "framework/grid/GridColumns.h"
#include "framework/grid/LineMaker.h"
#include "framework/monitor/AlertLevels.h"
#include "platform/kvgear/KvLists.h"
#include "services/HostContext.h"
#include "services/ModuleServices.h"

#include <algorithm>

namespace {

bool OperatorIsEditing(const TComponent& window) {
    return std::ranges::any_of(window.Components(), [](const TComponent* component) {
        const bool takesInput = dynamic_cast<const TEdit*>(component) ||
                                dynamic_cast<const TKvItemsControl*>(component);
        return takesInput && static_cast<const TControl*>(component)->Focused();
    });
}

} // namespace

TMonitorGrid::TMonitorGrid(TMonitorForm* window, std::string name, std::string title)
    : TdxTreeList(window, std::move(name), std::move(title)), FWindow(*window),
      FPrintSection(window->Name()) {}

void TMonitorGrid::ColorByLevels(TStringList fields) {
    OnCustomDrawCell = [this, fields = std::move(fields)](TCellPaint& cell) {
        // Folds the fields into one level, starting from an empty name, which is also what remains
        // when the list has no fields.
        std::string gravest;
        for (const std::string& field : fields)
            gravest = GraverAlertLevel(gravest, Field(cell.Row, field));
        SetAlertLevelFont(gravest, cell.Font);
    };
}

void TMonitorGrid::Define(TColumns columns, TPlainGrid plain) {
    FColumns = std::move(columns);
    AddGridColumns(*this, FColumns);
    UseOwnLayout(plain);
}

void TMonitorGrid::UseOwnLayout(const TPlainGrid& plain) {
    const std::string key =
        Concat(RegistryRoot, FWindow.Name(), "\\", plain.Key.empty() ? Name() : plain.Key);
    // The step copies the key, so saving goes where loading read. With an empty Key, grid g in
    // window w uses RegistryRoot followed by w\g.
    FWindow.AtClose([this, key] { SaveToRegistry(key); });
    LoadFromRegistry(key);
    if (plain.PrintSetUp != TIniSetUp::Ignored)
        LoadSetUpToIni(FWindow.Name(), GetIniFileName());
    if (plain.PrintSetUp == TIniSetUp::LoadedAndSaved)
        FWindow.AtClose([this] { SaveSetUpToIni(FWindow.Name(), GetIniFileName()); });
}

void TMonitorGrid::Define(TColumns columns, const TWrappedGrid& wrapped) {
    FColumns = std::move(columns);
    FRowText = wrapped.RowText;
    FWrapper.emplace(*this, wrapped.Keyed ? FWindow.Name() : "");
    FWrapper->AddColumns(FColumns);
    if (wrapped.RawColumns)
        FWrapper->AddRawColumns();
    if (wrapped.Prepare)
        wrapped.Prepare(*FWrapper);
    // OwnLayout is tested first and so wins over StoredLayout, whatever that says.
    if (wrapped.OwnLayout)
        return UseOwnLayout(*wrapped.OwnLayout);
    if (!wrapped.StoredLayout)
        return;

    // Only an absent LayoutIndex falls back to the menu id; an index of 0 is kept. The step
    // captures the result, so loading and saving agree.
    const int index = wrapped.LayoutIndex.value_or(FWindow.MenuId);
    FWrapper->LoadLayout(FWindow, index, wrapped.ColumnsVersion);
    FWindow.AtClose([this, index] { FWrapper->SaveLayout(FWindow, index); });
}

bool TMonitorGrid::Load(const std::function<TReply()>& request, const TLoadOptions& options) {
    TStringList lines;
    // Lines arrive one by one: if the fifth row raises, four are already held. ShowRowsRead then
    // shows those four, ShowNoRows an empty grid, and KeepRows leaves the old rows untouched.
    const bool complete =
        ReportFailure(options.ErrorPrefix, [&] { AppendLines(request(), lines, options); });
    if (!complete && options.OnFailure == TOnFailure::ShowNoRows)
        lines.clear();
    if (complete || options.OnFailure != TOnFailure::KeepRows)
        SetLines(std::move(lines), options.Selection);
    return complete;
}

void TMonitorGrid::AppendLines(const TReply& reply, TStringList& lines,
                               const TLoadOptions& options) {
    // FRowText is Window until the wrapped Define changes it, so a plain grid never reaches for
    // the wrapper it lacks.
    TLineMaker maker =
        FRowText == TRowText::Wrapper ? FWrapper->LineMaker(reply) : TLineMaker(FColumns, reply);
    lines.reserve(lines.size() + reply.Count());
    for (const TRow& row : reply) {
        if (options.Keep && !options.Keep(row))
            continue;
        lines.push_back(maker.Line(row));
        if (options.OnRow)
            options.OnRow(row);
    }
}

void TMonitorGrid::SetLines(TStringList lines, TSelection selection) {
    int position = 0;
    // The position must be read before the rows are cleared. SamePlace means the place on the
    // screen, not the same object.
    if (selection == TSelection::SamePlace)
        if (const std::vector<int> selected = SelectedRows(); !selected.empty())
            position = PositionOf(selected.front());

    BeginUpdate();
    ClearMyItems();
    AddMyItems(std::move(lines));
    if (FWrapper)
        FWrapper->TotalsChanged();
    EndUpdate();

    if (selection == TSelection::None || Count() == 0)
        return;
    // With position 7 remembered, ten new rows select the one at 7, but five select the one at 0.
    SelectRow(RowAt(position < Count() ? position : 0));
    // A reload by a timer must not pull the focus out of a box in which the operator is typing.
    if (selection == TSelection::SamePlace && !OperatorIsEditing(FWindow))
        SetFocus();
}

// The row is an index into Lines, not a position on the screen; ShownRows translates from
// positions.
std::string TMonitorGrid::Field(int row, std::string_view field) const {
    return GetFieldByName(Lines().at(row), field);
}

std::vector<int> TMonitorGrid::ShownRows() const {
    std::vector<int> rows;
    for (int position = 0; position < Count(); ++position)
        rows.push_back(RowAt(position));
    return rows;
}

void TMonitorGrid::Run(TGridCommand command) {
    switch (command) {
    case gcSetUp:
    case gcSetUpStayingOpen:
        // Wrapper raises on a grid defined without one, so the set-up commands and gcSaveTitled
        // belong to wrapped grids.
        Wrapper().ShowSetUp();
        if (command == gcSetUp && Wrapper().ResetDone())
            FWindow.Close();
        return;
    case gcPrintSetUp:
        return KvPrintSetUp();
    case gcPrint:
        return KvPrint(OperatorName(), FPrintSection, GetIniFileName());
    case gcPreview:
        return KvPrintPrv(OperatorName(), FPrintSection, GetIniFileName());
    case gcSave:
        return SaveAllToFile();
    case gcSaveTitled:
        return Wrapper().SaveToFile();
    }
}
