#pragma once

#include "framework/grid/ColumnsList.h"
#include "framework/grid/GridSettings.h"
#include "platform/kvgear/Dxtl.h"
#include "services/utils/Param.h"

class TForm;
class TGridTotals;

/// Wraps one grid of a form: its columns, row lines and totals, and what the operator sets up for
/// it. A form adds the columns, then AddRawColumns, then LoadLayout; at its end SaveLayout.
///
/// The handlers that it gives the grid stand on their own, so either of the two may die first.
class TClassDxTree {
public:
    /// With a key, the form's name, the operator's precisions hold from the start. The first
    /// wrapper of all asks the server for the system's.
    explicit TClassDxTree(TdxTreeList& grid, std::string key = {});
    TClassDxTree(const TClassDxTree&) = delete;

    // Columns.
    /// Figures are right-aligned and all else left, unless the column says otherwise.
    void AddColumn(const TColumn& column);
    void AddAlignedColumn(TColumn column, TAlignment alignment, TAlignment headerAlignment);
    void AddColumns(const TColumns& columns);
    /// Adds hidden twins that keep the received text of coded fields and "F" figures.
    void AddRawColumns();
    /// By the caption as defined, and as shown now; -1 without such a column.
    int IndexOfCaption(std::string_view caption) const;
    int IndexOfColumnCaption(std::string_view caption) const;
    /// Every column whose field's name occurs anywhere in the comma-separated text.
    void ShowColumns(std::string_view fieldNames, bool visible);

    // Row lines. A field that is missing or cannot be converted stays empty; only a column's own
    // Convert or Compute may raise.
    /// For a loop over the rows of the reply.
    TLineMaker LineMaker(const TReply& reply) const { return FColumns.LineMaker(reply); }
    /// For a single row.
    std::string BuildRowText(const TRow& row) const { return FColumns.Line(row); }
    TStringList BuildRows(const TReply& reply) const;
    /// In the last of the lines.
    void SetLineField(TStringList& lines, std::string_view field, std::string_view value) const;

    // The grid's rows, by their absolute index. An unknown field reads as empty and is not set.
    /// Replaces the rows, and selects the first one shown.
    void FillGrid(const TReply& reply) { FillGrid(BuildRows(reply)); }
    void FillGrid(TStringList lines);
    /// For a window that loads the rows itself.
    void TotalsChanged();
    /// As received, where the field has a raw twin.
    std::string GetRowValue(int row, std::string_view field) const;
    /// Of the nth selected row; as shown, where the raw twin is empty.
    std::string GetSelectedValue(std::string_view field, int n = 0) const;
    void SetNodeText(int row, std::string_view field, std::string_view value);
    /// The same for the row that is shown at this position.
    void SetCellText(int position, std::string_view field, std::string_view value);

    // Layout.
    /// The index is the menu id. A form raises the version whenever it changes its columns.
    void LoadLayout(const TForm& form, int index, int columnsVersion);
    void SaveLayout(const TForm& form, int index) const;

    // Colours. A grid whose form has given it an OnCustomDrawCell, at any time, is left alone.
    /// Offers a field in the set-up dialog; before LoadLayout.
    void AddColorChoice(TColorChoice choice) { FColorChoices.push_back(std::move(choice)); }
    /// Reads the colour settings and applies them; LoadLayout and ShowSetUp do that too.
    void InitColors(std::string_view defaultField = {});
    /// What is stored for the grid, such as `Settings().ColorOf(level)`.
    TGridSettings Settings() const { return {FGrid, FKey}; }

    // Set-up, title and export.
    void ShowSetUp(bool offerTitle = false);
    /// Whether the operator has restored the defaults, which hold once the window opens again.
    bool ResetDone() const { return FResetDone; }
    TParam& TitleParams() { return FTitleParams; }
    std::string BuildTitle() const;
    /// Exports the grid under the built title.
    void SaveToFile();

private:
    bool ColorEnabled() const;

    TdxTreeList& FGrid;
    std::string FKey;
    int FLayoutIndex = 0;
    bool FResetDone = false;
    TPrecisions FPrecisions;
    TColumnsList FColumns;
    /// Shared with the grid's footer handler.
    std::shared_ptr<TGridTotals> FTotals;
    std::vector<TColorChoice> FColorChoices;
    TParam FTitleParams;
};
