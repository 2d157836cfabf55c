#pragma once

#include <QLayout>

#include <memory>
#include <vector>

/// Lays its items out from left to right, in as many lines as its width asks for.
class TFlowLayout : public QLayout {
public:
    /// The widget starts at this left edge, unless those before it reach further.
    static void SetLeft(QWidget& widget, int left);

    void AddLayout(QLayout* layout);

    void addItem(QLayoutItem* item) override { FItems.emplace_back(item); }
    int count() const override { return static_cast<int>(FItems.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& area) override;

private:
    struct TPlace {
        QLayoutItem* Item;
        QRect Area;
    };

    std::vector<TPlace> Arrange(const QRect& area) const;
    QRect Extent(int width) const;

    std::vector<std::unique_ptr<QLayoutItem>> FItems;
};
