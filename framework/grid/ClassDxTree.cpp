/*
 * Keeps a grid, its column definitions and its totals in step. Columns go to the grid and to
 * `FColumns` in the same order, so an index found in one is used directly in the other. Replies
 * become text lines through a line maker and enter the grid in one update, after which the totals
 * are told. Colours and precisions are read from the settings stored under the grid's key, and
 * read again after the set-up dialog closes.
 */
#include "framework/grid/ClassDxTree.h"

#include "framework/grid/Fieldnames.h"
#include "framework/grid/GridColors.h"
#include "framework/grid/GridColumns.h"
#include "framework/grid/GridLayout.h"
#include "framework/grid/GridTotals.h"
#include "framework/grid/ReportTitle.h"
#include "framework/grid/uReportSetUpNew.h"
#include "platform/forms/Application.h"
#include "platform/system/Lines.h"
#include "services/utils/LineLists.h"

TClassDxTree::TClassDxTree(TdxTreeList& grid, std::string key)
    : FGrid(grid), FKey(std::move(key)), FPrecisions(Settings().ReadPrecisions()),
      FTotals(std::make_shared<TGridTotals>(grid)) {
    // Captures the shared totals and not `this`, so footers can still be drawn after the wrapper
    // is gone.
    FGrid.OnCustomDrawFooter = [totals = FTotals](int column) {
        return totals->FooterText(column);
    };
    // Without a key the colours wait for `LoadLayout`, which supplies the form's name.
    if (!FKey.empty())
        InitColors();
}

void TClassDxTree::AddColumn(const TColumn& column) {
    const bool figure = column.Format.IsFigure();
    const TAlignment alignment =
        column.Options.Alignment.value_or(figure ? taRightJustify : taLeftJustify);
    AddAlignedColumn(column, alignment, alignment);
}

void TClassDxTree::AddAlignedColumn(TColumn column, TAlignment alignment,
                                    TAlignment headerAlignment) {
    TCellFormat& format = column.Format;
    // A code given as 'a' becomes 'A' here, so the comparisons with `Amount.Code` and `Price.Code`
    // below and in later steps match it.
    format.Code = UpperCase({&format.Code, 1}).front();
    // Columns of negative width get no derived field or caption and keep their own precision;
    // `ShowColumns` passes over them too.
    if (column.Width >= 0) {
        if (column.Field.empty())
            column.Field = CaptionField(column.Caption);
        if (column.Caption.empty())
            column.Caption = FieldCaption(column.Field);
        if (format.Code == Amount.Code)
            format.Precision = FPrecisions.Amount;
        if (format.Code == Price.Code)
            format.Precision = FPrecisions.Price;
    }
    // The grid gets the column first, because the next line moves it away. Both lists must grow
    // together: `SetNodeText` and `ShowColumns` use an index from `FColumns` on the grid.
    AddGridColumn(FGrid, column, headerAlignment, alignment);
    FColumns.AddColumn(std::move(column));
    FTotals->SetColumns(FColumns.Items());
}

void TClassDxTree::AddColumns(const TColumns& columns) {
    for (const TColumn& column : columns)
        AddColumn(column);
}

void TClassDxTree::AddRawColumns() {
    // Twins are made for the columns present now; one added afterwards gets none.
    AddColumns(FColumns.RawTwins());
}

int TClassDxTree::IndexOfCaption(std::string_view caption) const {
    return FColumns.LastIndex([&](const TColumn& column) { return column.Caption == caption; });
}

int TClassDxTree::IndexOfColumnCaption(std::string_view caption) const {
    for (int column = 0; column < FGrid.ColumnCount(); ++column)
        if (FGrid.ColumnAt(column).Caption == caption)
            return column;
    return -1;
}

void TClassDxTree::ShowColumns(std::string_view fieldNames, bool visible) {
    int index = 0;
    for (const TColumn& column : FColumns.Items()) {
        if (column.Width >= 0 && !column.Field.empty() && Contains(fieldNames, column.Field))
            FGrid.SetColumnVisible(index, visible);
        // Counts skipped columns as well, since the index is the column's position in the grid.
        ++index;
    }
    UpdateBands(FGrid);
}

TStringList TClassDxTree::BuildRows(const TReply& reply) const {
    // One maker serves the whole reply, so a name list that failed to load is not requested again
    // for each row.
    TLineMaker maker = LineMaker(reply);
    TStringList lines;
    lines.reserve(reply.Count());
    for (const TRow& row : reply)
        lines.push_back(maker.Line(row));
    return lines;
}

void TClassDxTree::SetLineField(TStringList& lines, std::string_view field,
                                std::string_view value) const {
    if (const int index = FColumns.IndexOfField(field); index >= 0 && !lines.empty())
        SetColInPlace(lines.back(), value, index);
}

void TClassDxTree::FillGrid(TStringList lines) {
    FGrid.BeginUpdate();
    FGrid.ClearMyItems();
    FGrid.AddMyItems(std::move(lines));
    // Inside the update, so that the grid is not released with new rows and old totals.
    TotalsChanged();
    FGrid.EndUpdate();
    if (FGrid.Count() > 0)
        FGrid.SelectRow(FGrid.RowAt(0));
}

void TClassDxTree::TotalsChanged() {
    FTotals->RowsChanged();
    FGrid.Invalidate();
}

std::string TClassDxTree::GetRowValue(int row, std::string_view field) const {
    if (row < 0 || row >= FGrid.Count())
        return {};
    return GetCol(FGrid.Lines()[row], FColumns.IndexOfValue(field));
}

std::string TClassDxTree::GetSelectedValue(std::string_view field, int n) const {
    const std::vector<int> selected = FGrid.SelectedRows();
    // Also covers an empty selection, where even n = 0 is out of range.
    if (n < 0 || n >= std::ssize(selected))
        return {};
    const std::string& line = FGrid.Lines()[selected[n]];
    const std::string raw = FGrid.GetFieldByName(line, Concat(TColumnsList::RawPrefix, field));
    return raw.empty() ? FGrid.GetFieldByName(line, field) : raw;
}

void TClassDxTree::SetNodeText(int row, std::string_view field, std::string_view value) {
    if (const int index = FColumns.IndexOfField(field); index >= 0)
        FGrid.SetValue(row, index, value);
}

void TClassDxTree::SetCellText(int position, std::string_view field, std::string_view value) {
    SetNodeText(FGrid.RowAt(position), field, value);
}

void TClassDxTree::LoadLayout(const TForm& form, int index, int columnsVersion) {
    // Must be set before `InitColors`, whose settings are looked up by this key. A key from the
    // constructor is kept.
    if (FKey.empty())
        FKey = form.Name();
    FLayoutIndex = index;
    LoadGridLayout(FGrid, form.Name(), index, columnsVersion);
    InitColors();
}

void TClassDxTree::SaveLayout(const TForm& form, int index) const {
    // After a reset nothing is saved, or the closing window would store its present layout over
    // the restored defaults. Index 0 stands for the one last loaded.
    if (!FResetDone)
        SaveGridLayout(FGrid, form.Name(), index != 0 ? index : FLayoutIndex);
}

bool TClassDxTree::ColorEnabled() const {
    // The target is non-null only if the handler is our own `TGridColors`, which may be replaced;
    // a form's handler yields null and is kept.
    return !FGrid.OnCustomDrawCell || FGrid.OnCustomDrawCell.target<TGridColors>();
}

void TClassDxTree::InitColors(std::string_view defaultField) {
    if (!ColorEnabled())
        return;
    TGridColors colors(FGrid, FColumns, Settings(), defaultField);
    // Only an empty list gets the default choice, so repeated calls add it once and a form's
    // earlier choices suppress it.
    if (FColorChoices.empty() && colors.ColorsByDirection())
        AddColorChoice({0, std::string(DirectionChoiceCaption), colors.ColorField()});
    // An existing handler is replaced even by colours that change nothing; otherwise settings the
    // operator has removed would go on being painted.
    if (colors.ChangesAnything() || FGrid.OnCustomDrawCell)
        FGrid.OnCustomDrawCell = std::move(colors);
    FGrid.Invalidate();
}

void TClassDxTree::ShowSetUp(bool offerTitle) {
    if (FResetDone) {
        ShowWarning("目前恢复默认开关已经打开,请退出当前菜单,重新进入!");
        return;
    }
    TfrmReportSetUpNew dialog(Application(), FGrid,
                              {.Key = FKey,
                               .LayoutIndex = FLayoutIndex,
                               .ColorEnabled = ColorEnabled(),
                               .ColorChoices = FColorChoices,
                               .OfferTitle = offerTitle || !FTitleParams.Items.empty(),
                               .TitleParams = FTitleParams});
    dialog.ShowModal();
    FResetDone = dialog.ResetDone();

    InitColors();
    FPrecisions = Settings().ReadPrecisions();
    // The columns take the new precisions first, because the totals are then handed those same
    // columns.
    FColumns.SetPrecision(Amount.Code, FPrecisions.Amount);
    FColumns.SetPrecision(Price.Code, FPrecisions.Price);
    FTotals->SetColumns(FColumns.Items());
    FGrid.Invalidate();
}

std::string TClassDxTree::BuildTitle() const {
    return ExpandTitle(Settings().ReadTitleFormat(), FTitleParams);
}

void TClassDxTree::SaveToFile() {
    const std::string ownTitle = FGrid.GetMyTitle();
    // The built title is borrowed for the export only. It is put back on both paths, and a failed
    // export still reaches the caller.
    FGrid.SetMyTitle(BuildTitle());
    try {
        FGrid.SaveAllToFile();
    } catch (...) {
        FGrid.SetMyTitle(ownTitle);
        throw;
    }
    FGrid.SetMyTitle(ownTitle);
}
