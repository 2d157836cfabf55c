/*
 * Joins the grid's data, held in FModel, to the widget that draws and edits it. Most changes are
 * written to the model first and then announced to the view through Invalidate. Rows are addressed
 * by their place in Lines(), whatever the sorting, and RowAt and PositionOf translate to and from
 * places on display. Calls that would make the open editor's row or column mean another cell, or
 * none, cancel the editor before they touch the model.
 */
#include "platform/kvgear/Dxtl.h"

#include "platform/kvgear/private/GridView.h"
#include "platform/system/Lines.h"

// The view is created while FModel does not exist yet, so its constructor must not ask for the
// model. FontChanged runs in the body, when both are there.
TdxTreeList::TdxTreeList(TComponent* owner, std::string name, std::string title)
    : TControl(owner, std::move(name), new TGridView(*this)),
      FModel(new TGridModel{*this, title, title}) {
    View().FontChanged();
}

TdxTreeList::~TdxTreeList() = default;

TGridView& TdxTreeList::View() const {
    return As<TGridView>(*this);
}

// Commits the open editor; false means that its value was refused and the editor is still open.
bool TdxTreeList::Validate() {
    return View().CommitEdit();
}

// Columns and bands

int TdxTreeList::ColumnCount() const {
    return FModel->Columns.Count();
}

const TdxTreeListColumn& TdxTreeList::ColumnAt(int index) const {
    return FModel->Columns[index];
}

void TdxTreeList::AddColumn(TdxTreeListColumn column) {
    FModel->Columns.Add(std::move(column));
    Invalidate();
}

void TdxTreeList::SetColumn(int index, TdxTreeListColumn column) {
    FModel->Columns.Set(index, std::move(column));
    Invalidate();
}

void TdxTreeList::SetColumnVisible(int index, bool visible) {
    FModel->Columns[index].Visible = visible;
    Invalidate();
}

// A caption equal to the last one given changes nothing. If "Price" was given and the operator
// renamed it to "P", giving "Price" again keeps "P", while giving "Last" replaces it.
void TdxTreeList::SetColumnCaption(int index, std::string caption) {
    // The operator's name lasts for as long as the column means the same.
    if (std::exchange(FModel->Columns[index].GivenCaption, caption) != caption)
        RenameColumn(index, std::move(caption));
}

// Leaves GivenCaption as it is, which is how SetColumnCaption can tell a new caption from a
// repeated one.
void TdxTreeList::RenameColumn(int index, std::string caption) {
    FModel->Columns[index].Caption = std::move(caption);
    Invalidate();
}

void TdxTreeList::DestroyColumns() {
    // The editor refers to a column by index, so it closes before the columns go. Field
    // definitions, sorting and the focused column go with them; the bands and the lines stay.
    View().CancelEdit();
    FModel->Columns.Clear();
    FModel->FieldDefs.clear();
    FModel->Rows.SortBy({});
    FModel->FocusedColumn = 0;
    View().ColumnsDestroyed();
}

std::vector<int> TdxTreeList::ColumnOrder() const {
    return FModel->Columns.Order();
}

int TdxTreeList::BandCount() const {
    return FModel->Columns.BandCount();
}

const TdxTreeListBand& TdxTreeList::BandAt(int index) const {
    return FModel->Columns.Band(index);
}

// Creates the bands up to this index if they are missing; a negative index throws.
void TdxTreeList::SetBand(int index, TdxTreeListBand band) {
    FModel->Columns.MakeBand(index) = std::move(band);
    Invalidate();
}

// Look

const TFont& TdxTreeList::Font() const {
    return FModel->Font;
}

void TdxTreeList::SetFont(const TFont& font) {
    FModel->Font = font;
    View().FontChanged();
}

TColor TdxTreeList::Color() const {
    return TGridModel::Background;
}

bool TdxTreeList::ShowGrid() const {
    return FModel->ShowGrid;
}

void TdxTreeList::SetShowGrid(bool show) {
    FModel->ShowGrid = show;
    Invalidate();
}

bool TdxTreeList::ShowFooter() const {
    return FModel->ShowFooter;
}

void TdxTreeList::SetShowFooter(bool show) {
    FModel->ShowFooter = show;
    Invalidate();
}

void TdxTreeList::SqueezeColumns() {
    FModel->Squeezed = true;
    View().Changed();
}

// Sets the mode only; rows that are selected now are left as they are.
void TdxTreeList::SetMultiSelect(bool multi) {
    FModel->MultiSelect = multi;
}

void TdxTreeList::LockHeader() {
    FModel->HeaderLocked = true;
}

void TdxTreeList::ShowNewestFirst() {
    FModel->Rows.ShowNewestFirst();
    Invalidate();
}

const std::string& TdxTreeList::GetMyTitle() const {
    return FModel->Title;
}

void TdxTreeList::SetMyTitle(std::string title) {
    FModel->Title = std::move(title);
}

void TdxTreeList::Invalidate() {
    View().Changed();
}

// Rows

int TdxTreeList::Count() const {
    return FModel->Rows.Count();
}

const TStringList& TdxTreeList::Lines() const {
    return FModel->Rows.Lines();
}

// An open editor takes over the new value only if the operator has not changed its text yet; typed
// text is not lost to an update.
void TdxTreeList::SetLine(int row, std::string line) {
    FModel->Rows.Replace(row, std::move(line));
    View().ReloadEditor();
    Invalidate();
}

// Lines added at the end leave the numbers of the present rows alone, so an open editor may stay,
// unlike in InsertLine.
void TdxTreeList::AddMyItems(TStringList lines) {
    FModel->Rows.Append(std::move(lines));
    Invalidate();
}

// Drops the text of an open editor without validating it. The columns remain. CommitEdit allows
// for its handler calling this.
void TdxTreeList::ClearMyItems() {
    View().CancelEdit();
    FModel->Rows.Clear();
    View().RowsCleared();
}

void TdxTreeList::InsertLine(int row, std::string line) {
    // The insertion shifts the rows from this one on, and an open editor would then write into
    // another line.
    View().CancelEdit();
    FModel->Rows.Insert(row, std::move(line));
    Invalidate();
}

void TdxTreeList::BeginUpdate() {
    View().BeginUpdate();
}

void TdxTreeList::EndUpdate() {
    View().EndUpdate();
}

// The column's index is also the place of its value in the line, so moving or hiding columns does
// not affect the data.
std::string TdxTreeList::GetDisplayValue(int row, int column) const {
    return GetCol(FModel->Rows.Line(row), column);
}

void TdxTreeList::SetValue(int row, int column, std::string_view value) {
    // Rewrites one part and stores the whole line again: value "7" for column 1 turns "a|5|c" into
    // "a|7|c".
    SetLine(row, SetCol(FModel->Rows.Line(row), value, column));
}

int TdxTreeList::RowAt(int position) const {
    return FModel->Rows.RowAt(position);
}

int TdxTreeList::PositionOf(int row) const {
    return FModel->Rows.PositionOf(row);
}

std::optional<TSortedColumn> TdxTreeList::GetSortedColumn() const {
    return FModel->Rows.Sorted();
}

void TdxTreeList::SetSortedColumn(std::optional<TSortedColumn> sorted) {
    // A sorted column that the grid does not have counts as no sorting, so an outdated index
    // removes the present sorting too.
    FModel->Rows.SortBy(sorted && FModel->Columns.Has(sorted->Index) ? sorted : std::nullopt);
    Invalidate();
}

// Selection

std::vector<int> TdxTreeList::SelectedRows() const {
    return FModel->Rows.Selected();
}

int TdxTreeList::FocusedRow() const {
    return FModel->Rows.Focused();
}

int TdxTreeList::FocusedColumn() const {
    // The model holds 0 even after DestroyColumns, when no column has that index, hence the -1.
    return ColumnCount() > 0 ? FModel->FocusedColumn : -1;
}

// A row that does not exist leaves the selection and the view as they were.
void TdxTreeList::SelectRow(int row) {
    if (!FModel->Rows.Has(row))
        return;
    FModel->Rows.SelectOnly(row);
    View().RevealChosen(row);
}

std::string TdxTreeList::GetCurrentLine() const {
    return FocusedRow() < 0 ? std::string() : Lines()[FocusedRow()];
}

// Fields and footer

const TStringList& TdxTreeList::FieldDefs() const {
    return FModel->FieldDefs;
}

void TdxTreeList::AddFieldDef(std::string definition) {
    FModel->FieldDefs.push_back(std::move(definition));
}

// A definition's place in the list is the place of its value in the line, and its name ends at the
// first bar or, without one, at its end. With "CODE|a" and "PRICE|b" defined, PRICE in
// "600000|12.5" gives "12.5". The first match counts; an unknown name gives an empty string.
std::string TdxTreeList::GetFieldByName(std::string_view line, std::string_view field) const {
    int index = 0;
    for (const std::string_view definition : FieldDefs()) {
        if (SameText(definition.substr(0, definition.find(MaskChar)), field))
            return GetCol(line, index);
        ++index;
    }
    return {};
}

const std::string& TdxTreeList::FooterLine() const {
    return FModel->FooterLine;
}

// Compares with the line before, because a repaint for an unchanged line would run such a handler
// again, and so on without end.
void TdxTreeList::SetFooterLine(std::string line) {
    // A footer handler may call this at every painting.
    if (std::exchange(FModel->FooterLine, line) != line)
        Invalidate();
}
