/*
 * Adds columns and field definitions to a grid directly, and sorts lines by the column the user
 * chose. Columns and fields must run in step: a column made from a TColumn gets a tag one above
 * the index of its field. SortByGridColumn relies on this when it turns a tag back into a place in
 * the line.
 */
#include "framework/grid/GridColumns.h"

#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/utils/LineLists.h"

#include <algorithm>

namespace {

constexpr int LastSetTag = 15;

// Fixed(2) gives "ftFloat" with the decimals 2, while Fixed(0) gives "ftInteger", like the code
// 'N'.
std::string FieldDefinition(const TColumn& column) {
    const TCellFormat& format = column.Format;
    if (format.IsFigure() && format.Precision > 0)
        return MakeLine({column.Field, "ftFloat", IntToStr(format.Precision)});
    const bool whole = format.IsFigure() || format.Code == 'N';
    return MakeLine({column.Field, whole ? "ftInteger" : "ftString"});
}

/// A field shown as it came says by its type: "en_" fields are figures, and "l_" fields ids, dates
/// and times, unless the format says that they are figures.
TCellKind CellKind(const TColumn& column) {
    const TCellFormat& format = column.Format;
    // The order of these tests matters. A direct text decides first, because it is what the cell
    // shows whatever its code; a dictionary caption is text even under a figure code; and a figure
    // code outranks the window's own Convert.
    if (const auto direct = format.DirectText())
        return direct->Kind == TDirectText::Figure ? TCellKind::Figures : TCellKind::Texts;
    if (format.DictNo != 0)
        return TCellKind::Texts;
    if (format.IsFigure() || format.Code == WholeNumber.Code)
        return TCellKind::Figures;
    if (format.Convert || format.Compute)
        return TCellKind::Unknown;
    if (column.Field.starts_with("en_"))
        return TCellKind::Figures;
    for (const std::string_view prefix : {"l_", "vc_", "c_"})
        if (column.Field.starts_with(prefix))
            return TCellKind::Texts;
    return TCellKind::Unknown;
}

} // namespace

void AddGridColumn(TdxTreeList& grid, int tag, int width, std::string caption,
                   TAlignment headerAlignment, TAlignment alignment) {
    grid.AddColumn({.Caption = std::move(caption),
                    .Width = width,
                    .Tag = tag == -1 ? grid.ColumnCount() : tag,
                    .Alignment = alignment,
                    .HeaderAlignment = headerAlignment});
}

void AddGridColumn(TdxTreeList& grid, const TColumn& column, TAlignment headerAlignment,
                   TAlignment alignment) {
    if (column.Width >= 0) {
        // Given columns a and c with a hidden field b between them, c arrives when there are two
        // fields but one column. Its tag would be 2 while its field is the third, so it is
        // refused.
        if (std::ssize(grid.FieldDefs()) > grid.ColumnCount())
            throw Exception(Concat("表格列“", column.Caption, "”必须定义在隐藏字段之前"));
        grid.AddColumn({.Caption = column.Caption,
                        .Width = column.Width,
                        .Tag = grid.ColumnCount() + 1,
                        .BandIndex = column.Options.Band,
                        .Alignment = alignment,
                        .HeaderAlignment = headerAlignment,
                        .Visible = column.Options.Visible,
                        .Kind = CellKind(column)});
    }
    grid.AddFieldDef(FieldDefinition(column));
}

void AddGridColumns(TdxTreeList& grid, const TColumns& columns) {
    for (const TColumn& column : columns) {
        const TAlignment alignment = column.Options.Alignment.value_or(taRightJustify);
        AddGridColumn(grid, column, alignment, alignment);
    }
}

// A tag above 15 is ignored even when it is listed.
void SetColumnsVisibleByTag(std::initializer_list<int> tags, TdxTreeList& grid, bool visible) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        const int tag = grid.ColumnAt(column).Tag;
        if (tag >= 0 && tag <= LastSetTag && std::ranges::count(tags, tag) > 0)
            grid.SetColumnVisible(column, visible);
    }
}

void SortByGridColumn(const TdxTreeList& grid, TStringList& lines) {
    // Tag 1 stands for the field at index 0. Without a sorted column the lines keep their order.
    if (const auto sorted = grid.GetSortedColumn())
        SortItems(lines, grid.ColumnAt(sorted->Index).Tag - 1, TdxTreeList::MaskChar,
                  sorted->Descending ? SortDescending : SortAscending);
}
