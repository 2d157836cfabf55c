/*
 * Lays items out from left to right and starts a new line when the next one does not fit. Arrange
 * works out the places without touching an item; setGeometry applies them, while heightForWidth
 * and sizeHint only measure them through Extent. Empty items take no room and no gap.
 */
#include "platform/forms/private/FlowLayout.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* LeftProperty = "left";
constexpr int ItemGap = 6;
constexpr int FieldGap = 12;
constexpr int LineGap = 4;

} // namespace

void TFlowLayout::SetLeft(QWidget& widget, int left) {
    widget.setProperty(LeftProperty, left);
    if (QWidget* parent = widget.parentWidget(); parent && parent->layout())
        parent->layout()->invalidate();
}

void TFlowLayout::AddLayout(QLayout* layout) {
    addChildLayout(layout);
    addItem(layout);
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? FItems[index].get() : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    if (!itemAt(index))
        return nullptr;
    QLayoutItem* item = FItems[index].release();
    FItems.erase(FItems.begin() + index);
    return item;
}

std::vector<TFlowLayout::TPlace> TFlowLayout::Arrange(const QRect& area) const {
    std::vector<TPlace> places;
    std::size_t lineStart = 0;
    int x = area.left(), top = area.top(), lineHeight = 0;
    const auto endLine = [&] {
        // A line's height is known only at its end, so its items are centred then: one 20 high in
        // a line of 30 moves down by 5.
        for (; lineStart < places.size(); ++lineStart)
            places[lineStart].Area.translate(0, (lineHeight - places[lineStart].Area.height()) / 2);
        x = area.left();
        top += lineHeight + LineGap;
        lineHeight = 0;
    };
    for (const auto& item : FItems) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // The wanted left edge counts from the parent's edge, like x, and can only push an item to
        // the right; without the property it is 0.
        if (const QWidget* widget = item->widget())
            x = std::max(x, widget->property(LeftProperty).toInt());
        // The first item of a line stays there even when it is too wide. In a width of 200 from 0,
        // widgets of 120 and 80 break, as 120 + 6 + 80 is 206.
        if (lineHeight > 0 && x + size.width() > area.right() + 1)
            endLine();
        places.push_back({item.get(), {QPoint(x, top), size}});
        x += size.width() + (item->layout() ? FieldGap : ItemGap);
        lineHeight = std::max(lineHeight, size.height());
    }
    endLine();
    return places;
}

QRect TFlowLayout::Extent(int width) const {
    QRect extent;
    for (const TPlace& place : Arrange({geometry().left(), 0, width, 0}))
        extent |= place.Area;
    extent.setLeft(geometry().left());
    return extent;
}

int TFlowLayout::heightForWidth(int width) const {
    return Extent(width).height();
}

QSize TFlowLayout::sizeHint() const {
    // The huge width puts everything on one line. With nothing to place the extent's width can
    // turn negative, hence the floor at zero.
    return Extent(QLAYOUTSIZE_MAX).size().expandedTo({0, 0});
}

QSize TFlowLayout::minimumSize() const {
    QSize size(0, 0);
    for (const auto& item : FItems)
        size = size.expandedTo(item->sizeHint());
    return size;
}

QSize TFlowLayout::maximumSize() const {
    return {QLAYOUTSIZE_MAX, sizeHint().height()};
}

void TFlowLayout::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    for (const TPlace& place : Arrange(area))
        place.Item->setGeometry(place.Area);
}
