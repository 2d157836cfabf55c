#pragma once

// The bridge between the platform's own types and Qt's.

#include "platform/forms/Control.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QWidget>

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(TColor color) {
    return {color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF};
}

inline TColor FromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

QFont ToQFont(const TFont& font);
Qt::Alignment ToQt(TAlignment alignment);
/// The text with "\r\n" and "\n\r" as one line break each.
QString ToQtLines(std::string_view text);
/// A tool tip that shows the text as it is, whatever it holds.
QString PlainToolTip(std::string_view text);

/// The widget of a control whose class knows what it made.
template <class TWidget>
TWidget& As(const TControl& control) {
    return *static_cast<TWidget*>(control.Widget());
}

/// The innermost control that holds the widget; null when there is none.
TControl* ControlOf(const QWidget* widget);

/// Has Tab follow the eye through the form, and gives its stops in that order.
QWidgetList OrderTabStops(QWidget& form);

/// The window over which a dialog opens.
QWidget* DialogParent();
/// Null without a main form.
class QMdiArea* MdiArea();

/// Shows `filter` every event of the object first; true keeps the event from the object.
void FilterEvents(QObject& object, std::function<bool(QEvent&)> filter);
