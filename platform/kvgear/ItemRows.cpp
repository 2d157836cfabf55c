/*
 * Holds the rows behind a drop-down or list box as a Qt list model and paints them in two columns,
 * value and text. RowOf turns an item line into a row; SetRows, SetRow and SetChecked change the
 * rows and tell the view through the model's signals. DrawIn has to run before anything that
 * measures or repaints, because widths come from that view's font. The widest value is cached, so
 * whatever changes the texts has to reset it.
 */
#include "platform/kvgear/private/ItemRows.h"

#include "platform/forms/private/Qt.h"
#include "platform/system/Lines.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int Margin = 4;
constexpr int Gap = 8;

class TRowPainter : public QStyledItemDelegate {
public:
    TRowPainter(const TItemRows& rows, QObject* parent)
        : QStyledItemDelegate(parent), FRows(rows) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {0, std::max(20, option.fontMetrics.height() + 4)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The style draws background, tick box and selection for a cell without text; the texts
        // follow below in their columns.
        cell.text.clear();
        const QStyle& style = *cell.widget->style();
        style.drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

        QRect area = style.subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget)
                         .adjusted(Margin, 0, 0, 0);
        const auto draw = [&](const QString& text) {
            style.drawItemText(
                painter, area, Qt::AlignVCenter | Qt::TextSingleLine, cell.palette, true,
                cell.fontMetrics.elidedText(text, Qt::ElideRight, area.width()),
                cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        };
        const TItemRow& row = FRows.Rows()[index.row()];
        if (FRows.ValueWidth() > 0)
            draw(row.Value);
        area.adjust(FRows.ValueWidth(), 0, 0, 0);
        draw(row.Text);
    }

private:
    const TItemRows& FRows;
};

} // namespace

TItemRow RowOf(std::string_view item) {
    // "Other" becomes a row with a text and no value, while "01|North" gives the value "01" and
    // the text "North".
    if (!Contains(item, "|"))
        return {{}, ToQt(GetCol(item, 0))};
    return {ToQt(Trim(GetCol(item, 0))), ToQt(GetCol(item, 1))};
}

void TItemRows::DrawIn(QListView& view) {
    FView = &view;
    // setItemDelegate takes no ownership; the view frees the painter as its parent.
    view.setItemDelegate(new TRowPainter(*this, &view));
    view.setUniformItemSizes(true);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TItemRows::SetRows(std::vector<TItemRow> rows) {
    beginResetModel();
    FRows = std::move(rows);
    FWidestValue.reset();
    endResetModel();
}

void TItemRows::SetRow(int row, TItemRow content) {
    content.Checked = FRows[row].Checked;
    FRows[row] = std::move(content);
    FWidestValue.reset();
    // A new value can change the width of the value column and so move the texts of the other
    // rows, hence the signal for the whole list.
    emit dataChanged(index(0), index(rowCount() - 1));
}

void TItemRows::SetChecked(int row, bool checked) {
    if (!Has(row) || FRows[row].Checked == checked)
        return;
    FRows[row].Checked = checked;
    emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

void TItemRows::SetLeastValueWidth(int pixels) {
    FLeastValueWidth = pixels;
    FView->viewport()->update();
}

int TItemRows::Widest(QString TItemRow::*part) const {
    // Measuring is slow, so in a long list only some of the longest texts are measured.
    constexpr int MostMeasured = 500;
    qsizetype longest = 0;
    for (const TItemRow& row : FRows)
        longest = std::max(longest, (row.*part).size());
    // With 2000 rows whose longest text has 12 characters, texts of 11 or 12 are measured, and of
    // these the first 500. Up to 500 rows the bound is 0, so no text is left out.
    const qsizetype least = rowCount() > MostMeasured ? longest - 1 : 0;
    int widest = 0;
    for (int measured = 0; const TItemRow& row : FRows)
        if ((row.*part).size() >= least && measured++ < MostMeasured)
            widest = std::max(widest, FView->fontMetrics().horizontalAdvance(row.*part));
    return widest;
}

int TItemRows::ValueWidth() const {
    if (!FWidestValue)
        FWidestValue = Widest(&TItemRow::Value);
    // There is no value column without a positive least width, or when no row has a value. With a
    // least width of 40, a widest value of 20 gives 40 and one of 50 gives 58.
    if (FLeastValueWidth <= 0 || *FWidestValue == 0)
        return 0;
    return std::max(FLeastValueWidth, *FWidestValue + Gap);
}

int TItemRows::ListWidth() const {
    constexpr int CheckBox = 24, Limit = 600;
    const int scrollBar = FView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::min(Limit, (FCheckable ? CheckBox : 0) + Margin + ValueWidth() +
                               Widest(&TItemRow::Text) + Gap + scrollBar);
}

int TItemRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

QVariant TItemRows::data(const QModelIndex& index, int role) const {
    if (!Has(index.row()))
        return {};
    const TItemRow& row = FRows[index.row()];
    // A closed combo box and the hint of a tick combo show this joined form, as they have no
    // columns.
    if (role == Qt::DisplayRole)
        return row.Value.isEmpty() || FLeastValueWidth <= 0 ? row.Text : row.Value + " " + row.Text;
    if (role == Qt::CheckStateRole && FCheckable)
        return row.Checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool TItemRows::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Qt's delegate calls this when the operator clicks a tick box, which flags permits for
    // checkable lists alone.
    if (role == Qt::CheckStateRole)
        SetChecked(index.row(), value.toInt() == Qt::Checked);
    return role == Qt::CheckStateRole;
}

Qt::ItemFlags TItemRows::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index).setFlag(Qt::ItemIsUserCheckable, FCheckable);
}
