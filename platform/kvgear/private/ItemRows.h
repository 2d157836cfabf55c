#pragma once

#include "platform/system/Text.h"

#include <QAbstractListModel>
#include <QListView>

/// An item as a list shows it.
struct TItemRow {
    QString Value;
    QString Text;
    bool Checked = false;
};

/// An item without a separator is all text.
TItemRow RowOf(std::string_view item);

/// The rows of one list, which it draws as a column of values with the texts beside it.
class TItemRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    /// Lets the view draw such rows. Setting its model is left to its owner.
    void DrawIn(QListView& view);

    const std::vector<TItemRow>& Rows() const { return FRows; }
    bool Has(int row) const { return row >= 0 && row < rowCount(); }
    void SetRows(std::vector<TItemRow> rows);
    void SetRow(int row, TItemRow content);
    void SetChecked(int row, bool checked);
    void SetCheckable() { FCheckable = true; }
    void SetLeastValueWidth(int pixels);
    /// The width of a list that cuts no text.
    int ListWidth() const;
    /// The room before the texts.
    int ValueWidth() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int Widest(QString TItemRow::*part) const;

    std::vector<TItemRow> FRows;
    QListView* FView = nullptr;
    bool FCheckable = false;
    int FLeastValueWidth = 20;
    /// Measured on demand.
    mutable std::optional<int> FWidestValue;
};
