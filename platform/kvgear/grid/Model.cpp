#include "platform/kvgear/private/GridModel.h"

#include "platform/system/Lines.h"

// Painting opens no box, so a handler's failure only costs the cell what the handler would add.

TCellPaint TGridModel::CellPaint(int position, int column, bool selected) const {
    const TColor color = selected ? SelectionTint : Background;
    const TCellPaint plain{Rows.RowAt(position), position, column, selected, color, Font};
    if (!Grid.OnCustomDrawCell)
        return plain;
    try {
        TCellPaint cell = plain;
        Grid.OnCustomDrawCell(cell);
        return cell;
    } catch (...) {
        return plain;
    }
}

std::string TGridModel::FooterText(int column) const {
    try {
        return Grid.OnCustomDrawFooter ? Grid.OnCustomDrawFooter(column)
                                       : GetCol(FooterLine, column);
    } catch (...) {
        return {};
    }
}
