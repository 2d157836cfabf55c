/*
 * Derives the tab order from the layout instead of the order in which widgets were made. The two
 * CollectTabStops overloads call each other, one descending through widgets and the other through
 * layout items, and OrderTabStops links the stops they gather into a chain.
 */
#include "platform/forms/private/Qt.h"

#include <QLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace {

/// Collects the widgets that take the focus, in the order in which the eye meets them.
void CollectTabStops(QLayoutItem& item, QWidgetList& stops);

void CollectTabStops(QWidget& widget, QWidgetList& stops) {
    // The containers come before the focus test because tab widgets and scroll areas accept focus
    // themselves and would end the descent. Pages not on view are included too.
    if (auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        stops << pages->tabBar();
        for (int i = 0; i < pages->count(); ++i)
            CollectTabStops(*pages->widget(i), stops);
    } else if (auto* box = qobject_cast<QScrollArea*>(&widget); box && box->widget()) {
        CollectTabStops(*box->widget(), stops);
    } else if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            CollectTabStops(*splitter->widget(i), stops);
    } else if (widget.focusPolicy() & Qt::TabFocus) {
        stops << &widget;
    } else if (widget.layout()) {
        CollectTabStops(*widget.layout(), stops);
    }
}

void CollectTabStops(QLayoutItem& item, QWidgetList& stops) {
    if (QLayout* layout = item.layout()) {
        // Items come in the order they were added, so Fields is walked row by row.
        for (int i = 0; i < layout->count(); ++i)
            CollectTabStops(*layout->itemAt(i), stops);
    } else if (item.widget()) {
        CollectTabStops(*item.widget(), stops);
    }
}

} // namespace

QWidgetList OrderTabStops(QWidget& form) {
    QWidgetList stops;
    CollectTabStops(form, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    return stops;
}
