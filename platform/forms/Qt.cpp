/*
 * Converts the platform's fonts, alignments and texts to Qt's, and finds the windows that dialogs
 * and MDI forms attach to. Those lookups return null while there is no main form, unless a modal
 * window can serve as the dialog's parent.
 */
#include "platform/forms/private/Qt.h"

#include "platform/forms/Application.h"

#include <QApplication>
#include <QMdiArea>

QFont ToQFont(const TFont& font) {
    QFont result = QApplication::font();
    // The application's faces stay behind the named one as fallbacks.
    if (!font.Name.empty())
        result.setFamilies(QStringList{ToQt(font.Name)} + result.families());
    // Points times 4/3, rounded to the nearest pixel: 10 gives 41 / 3 = 13 and 11 gives 45 / 3 =
    // 15. The clamp keeps results between 7 and 96.
    result.setPixelSize((std::clamp(font.Size, 5, 72) * 4 + 1) / 3);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

Qt::Alignment ToQt(TAlignment alignment) {
    return Qt::AlignVCenter | (alignment == taRightJustify ? Qt::AlignRight
                               : alignment == taCenter     ? Qt::AlignHCenter
                                                           : Qt::AlignLeft);
}

QString ToQtLines(std::string_view text) {
    return ToQt(text).remove('\r');
}

QString PlainToolTip(std::string_view text) {
    if (text.empty())
        return {};
    // Escaping makes markup in the text appear literally, and "pre" keeps its line breaks.
    return "<p style='white-space:pre'>" + ToQtLines(text).toHtmlEscaped() + "</p>";
}

QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const TForm* mainForm = Application().MainForm();
    return mainForm ? mainForm->Widget() : nullptr;
}

QMdiArea* MdiArea() {
    const TForm* mainForm = Application().MainForm();
    return mainForm ? mainForm->Widget()->findChild<QMdiArea*>() : nullptr;
}

void FilterEvents(QObject& object, std::function<bool(QEvent&)> filter) {
    struct TFilter : QObject {
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* event) override { return Filter(*event); }
        std::function<bool(QEvent&)> Filter;
    };
    // Being a child of the object, the watcher is deleted with it. A filter that returns true
    // stops the event.
    auto* watcher = new TFilter(&object);
    watcher->Filter = std::move(filter);
    object.installEventFilter(watcher);
}
