#pragma once

#include "platform/forms/Control.h"

#include <optional>

class TGridReport;
class TGridView;
struct TGridModel;

/// What a column's field holds: an export writes figures as numbers and the rest (codes, ids,
/// dates, names) as texts, whatever the values of the day. Unknown leaves it to the texts shown.
enum class TCellKind { Unknown, Figures, Texts };

/// A column shows the field of the row lines that has its own index: columns count in the order
/// of their making, wherever the operator moves them.
struct TdxTreeListColumn {
    std::string Caption;
    /// The column is shown wider where its texts need it, until the operator sizes it himself.
    int Width = 80;
    int Tag = 0;
    int BandIndex = 0;
    TAlignment Alignment = taLeftJustify;
    TAlignment HeaderAlignment = taLeftJustify;
    bool Visible = true;
    TCellKind Kind = TCellKind::Unknown;
};

struct TdxTreeListBand {
    std::string Caption;
    /// Band 0 only: it stays in view while the others scroll.
    bool FixedLeft = false;
    bool Visible = true;
};

struct TSortedColumn {
    int Index;
    bool Descending;
};

/// How a cell is about to be painted; a handler may change its colours.
struct TCellPaint {
    /// The absolute index of the row, and the place where it is shown.
    const int Row;
    const int Position;
    const int Column;
    const bool Selected;
    TColor Color;
    TFont Font;
};

/// The grid: a view of row lines (see Lines.h).
///
/// A row is addressed by its absolute index, its place among the kept lines, which no sorting
/// changes. Only RowAt and PositionOf deal in the places where rows are shown.
class TdxTreeList : public TControl {
public:
    static constexpr char MaskChar = '|';

    TdxTreeList(TComponent* owner, std::string name, std::string title = {});
    ~TdxTreeList() override;
    std::string ClassName() const override { return "TdxTreeList"; }

    // Columns and bands. A column's band is made when it does not exist yet.
    int ColumnCount() const;
    const TdxTreeListColumn& ColumnAt(int index) const;
    void AddColumn(TdxTreeListColumn column);
    void SetColumn(int index, TdxTreeListColumn column);
    void SetColumnVisible(int index, bool visible);
    /// The window's own caption: it says what the column holds now, and is never stored.
    void SetColumnCaption(int index, std::string caption);
    /// The operator's name for the column, which the stored layout keeps.
    void RenameColumn(int index, std::string caption);
    /// The field definitions go with them.
    void DestroyColumns();
    /// The indexes of all columns, hidden ones too, from left to right.
    std::vector<int> ColumnOrder() const;
    int BandCount() const;
    const TdxTreeListBand& BandAt(int index) const;
    /// Makes the bands up to this one when they are missing.
    void SetBand(int index, TdxTreeListBand band);

    // Look.
    const TFont& Font() const;
    void SetFont(const TFont& font) override;
    TColor Color() const;
    bool ShowGrid() const;
    void SetShowGrid(bool show);
    bool ShowFooter() const;
    void SetShowFooter(bool show);
    void SetMultiSelect(bool multi);
    /// The operator may still size the columns, but neither move them nor sort by them.
    void LockHeader();
    /// Columns give up the room that their texts do not need, where that brings all into view.
    void SqueezeColumns();
    /// Shows the unsorted rows from the last to the first, so that a log grows at its top and no
    /// line has to move.
    void ShowNewestFirst();
    const std::string& GetMyTitle() const;
    void SetMyTitle(std::string title);
    /// Paints again, after something that the paint handlers read has changed.
    void Invalidate();

    // Rows. They are shown in the order of the sorted column, if there is one.
    int Count() const;
    const TStringList& Lines() const;
    void SetLine(int row, std::string line);
    void AddMyItems(TStringList lines);
    /// Rows that are added afterwards show at the same scroll position.
    void ClearMyItems();
    /// Before the given row; at the end when that is Count().
    void InsertLine(int row, std::string line);
    /// Nothing is sorted or painted until the matching EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    std::string GetDisplayValue(int row, int column) const;
    /// Changes the cell, and with it the row's line.
    void SetValue(int row, int column, std::string_view value);

    int RowAt(int position) const;
    int PositionOf(int row) const;
    std::optional<TSortedColumn> GetSortedColumn() const;
    void SetSortedColumn(std::optional<TSortedColumn> sorted);

    // Selection.
    /// From top to bottom.
    std::vector<int> SelectedRows() const;
    /// -1 when there is none.
    int FocusedRow() const;
    int FocusedColumn() const;
    /// Focuses the row and selects it alone; nothing when there is no such row.
    void SelectRow(int row);
    /// The focused row's line; empty when there is none.
    std::string GetCurrentLine() const;

    // Fields: one definition per field of a line, as "name|ftString" or "name|ftFloat|2".
    const TStringList& FieldDefs() const;
    void AddFieldDef(std::string definition);
    /// Empty for a name that is not defined.
    std::string GetFieldByName(std::string_view line, std::string_view field) const;

    /// The footer cells, as a line with a field for each column.
    const std::string& FooterLine() const;
    void SetFooterLine(std::string line);

    // Storage. What is missing, damaged or made for other columns leaves the grid as it is.
    void SaveToRegistry(std::string_view key) const;
    void LoadFromRegistry(std::string_view key);
    void SaveSetUpToIni(std::string_view section, std::string_view iniFile) const;
    void LoadSetUpToIni(std::string_view section, std::string_view iniFile);

    // Output, which reports its own failures. Printing keeps the print set-up in the form's
    // section of the ini file, and goes to a PDF file where there is no printer.
    void KvPrint(std::string_view operatorName, std::string_view formName,
                 std::string_view iniFile);
    void KvPrintPrv(std::string_view operatorName, std::string_view formName,
                    std::string_view iniFile);
    void KvPrintSetUp();
    void SaveAllToFile();

    /// Commits an open editor; false when its text is refused.
    bool Validate() override;

    /// Must send no request and open no box; an exception leaves the cell in its own colours.
    std::function<void(TCellPaint& cell)> OnCustomDrawCell;
    /// The text of a column's footer cell; without a handler it is the footer line's field.
    std::function<std::string(int column)> OnCustomDrawFooter;
    /// Cells can be edited only while this is set. False refuses the text and keeps the cell.
    std::function<bool(int row, int column, const std::string& text)> OnEditValidate;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    std::function<void(TKey key)> OnKeyDown;

private:
    friend class TGridView;

    TGridView& View() const;
    void Output(std::string_view operatorName, std::string_view formName, std::string_view iniFile,
                const std::function<void(TGridReport&)>& output);

    std::unique_ptr<TGridModel> FModel;
};
