/*
 * Shows the percentages of a threshold record as editable text and hands them to a request. The
 * constructor derives the columns from the risk type and the five levels, and later calls find
 * their cells by the same field names. Typed text goes through EditValidate, which also reports a
 * new boundary in the first row through OnBoundary.
 */
#include "monitors/assets/market/StockRiskGrid.h"

#include "services/HostContext.h"
#include "services/server/Request.h"

namespace {

constexpr int ColumnsVersion = 9;
constexpr const char* BoundaryField = "en_balance";

} // namespace

TStockRiskGrid::TStockRiskGrid(TForm* dialog, std::string name, std::string menuItem,
                               TRiskType type, const TRiskLevels& levels)
    : TdxTreeList(dialog, std::move(name)), FDialog(*dialog), FType(type), FLevels(levels),
      FMenuId(HostContext->MenuId), FMenu(dialog, Name() + "Menu"),
      FSetUp(dialog, std::move(menuItem), FMenu, "设置") {
    const TCellFormat figure = Fixed(2).ShownAs(AsReceived);
    if (type == TRiskType::Stock)
        FColumns.push_back({BoundaryField, "资产(万元)", 90, figure});
    for (const TRiskLevel& level : levels)
        FColumns.push_back(
            {level.Field("percent"), level.Caption(), type == TRiskType::Stock ? 80 : 90, figure});
    FWrapper.AddColumns(FColumns);
    FWrapper.LoadLayout(FDialog, FMenuId, ColumnsVersion);
    // Needs the finished columns, since a blank row is as long as their number. It gives the grid
    // empty rows to start with.
    LoadRows({});

    SetHeight(88);
    // Only its place tells a row's tier, so the rows must not be sorted.
    LockHeader();
    SetPopupMenu(FMenu);
    FSetUp.OnClick = [this] { KvPrintSetUp(); };
    OnEditValidate = std::bind_front(&TStockRiskGrid::EditValidate, this);
}

void TStockRiskGrid::LoadRows(const std::vector<TRow>& rows) {
    TStringList lines;
    for (const TRow& row : rows)
        lines.push_back(FWrapper.BuildRowText(row));
    // A missing tier gets a line of one MaskChar for each column, so that its cells can be typed
    // in. A stock's grid has six columns, so with no rows given it gets two lines of six such
    // characters. Rows beyond the tiers are kept.
    const std::size_t tiers = FType == TRiskType::Stock ? 2 : 1;
    if (lines.size() < tiers)
        lines.resize(tiers, std::string(FColumns.size(), MaskChar));
    FWrapper.FillGrid(std::move(lines));
}

void TStockRiskGrid::AddPercents(Request& request, std::optional<int> row) const {
    for (const TRiskLevel& level : FLevels) {
        const std::string field = level.Field("percent");
        // The cell's text is trimmed but not converted, so the digits go out as they were typed.
        request.Add(field, row ? Trim(FWrapper.GetRowValue(*row, field)) : "");
    }
}

std::string TStockRiskGrid::Boundary() const {
    return Trim(FWrapper.GetRowValue(0, BoundaryField));
}

void TStockRiskGrid::SetBoundary(std::string_view boundary) {
    // Both tiers share one boundary, so the second row is written together with the first.
    for (const int row : {0, 1})
        FWrapper.SetNodeText(row, BoundaryField, boundary);
}

// Blank text passes, so a figure can be cleared. Other text must parse as a number; if not, the
// operator is warned and OnBoundary is not called.
bool TStockRiskGrid::EditValidate(int row, int column, const std::string& text) {
    if (!TrimView(text).empty() && !TryStrToFloat(text)) {
        ShowWarning(FColumns[column].Caption + "必须是数字！");
        return false;
    }
    if (row == 0 && FColumns[column].Field == BoundaryField && OnBoundary)
        OnBoundary(TrimView(text));
    return true;
}
