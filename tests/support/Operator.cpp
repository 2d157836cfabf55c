/*
 * Carries out an operator's steps on live widgets and raises when one cannot be done. A step
 * usually finds its component by name, lets Reach bring the window forward and check the widget,
 * sends the input, and calls Settle so that the consequences have run before it returns. Keys go
 * to whatever has the focus at that moment, so the order of steps matters. Modal windows block
 * their opener, so work inside them is run from a timer.
 */
#include "tests/support/Operator.h"

#include "platform/forms/Containers.h"
#include "platform/forms/Menus.h"
#include "platform/forms/private/Qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

QWidget& Reach(QWidget& widget, std::string_view name) {
    // An open popup takes the mouse and keyboard for itself, so it is closed before another widget
    // is used.
    if (QWidget* list = QApplication::activePopupWidget())
        list->close();
    Settle();
    if (!widget.isVisible() || !widget.isEnabled())
        throw Exception(Concat(name, " is hidden or disabled"));
    // The walk goes from the widget outwards, so a frame nested in another has each enclosing
    // frame activated as well.
    for (QWidget* above = &widget; above; above = above->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(above))
            frame->mdiArea()->setActiveSubWindow(frame);
    if (!widget.window()->isActiveWindow() && widget.window()->windowType() != Qt::ToolTip) {
        widget.window()->activateWindow();
        Settle();
    }
    return widget;
}

// Direct children are compared before any is searched, so a name right below the root wins over
// the same name deeper down. The root itself is not compared.
TComponent* FindComponent(const TComponent& root, std::string_view name) {
    for (TComponent* component : root.Components())
        if (component->Name() == name)
            return component;
    for (const TComponent* component : root.Components())
        if (TComponent* found = FindComponent(*component, name))
            return found;
    return nullptr;
}

void Settle() {
    // One round brings the window system's events, the next what their handlers have posted.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // processEvents leaves deferred deletes waiting, so they are sent explicitly. Pointers to
    // widgets released with deleteLater may dangle after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt counts a widget as visible only when its ancestors are shown too, but one covered by another
// window still counts.
bool OnView(const TControl& control) {
    return control.Widget()->isVisible();
}

void Click(const TComponent& form, std::string_view name) {
    // A menu item is clicked through its own method, so the check that Reach makes for widgets is
    // made here.
    if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(form, name))) {
        if (!item->Visible() || !item->Enabled())
            throw Exception(Concat(name, " is hidden or disabled"));
        item->Click();
    } else {
        QWidget& widget = Reach(*Find(form, name).Widget(), name);
        // The point lies near the left edge, where a check box has its mark, and within narrow
        // widgets: 200 by 24 gives (8, 12), 10 by 24 gives (5, 12).
        const QPoint at(std::min(8, widget.width() / 2), widget.height() / 2);
        widget.setFocus(Qt::MouseFocusReason);
        const THandlerScope keepsTheWidget;
        QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    }
    Settle();
}

void Focus(const TComponent& form, std::string_view name) {
    Reach(*Find(form, name).Widget(), name).setFocus(Qt::MouseFocusReason);
    Settle();
}

void Type(const TComponent& form, std::string_view name, std::string_view text) {
    Focus(form, name);
    // Without this check TypeOver would clear and overwrite whichever widget has the focus
    // instead.
    if (!Find(form, name).Focused())
        throw Exception(Concat(name, " did not get the focus"));
    TypeOver(text);
}

void TypeOver(std::string_view text) {
    Press("Ctrl+A");
    Press("Del");
    for (const QChar character : ToQt(text)) {
        // Each character travels as the text of its own key press, so any script can be typed
        // without a matching key code. Empty text leaves the field cleared.
        QKeyEvent stroke(QEvent::KeyPress, Qt::Key_unknown, {}, character);
        QApplication::sendEvent(QApplication::focusWidget(), &stroke);
    }
    Settle();
}

void Press(std::string_view key) {
    // An open popup comes first, and within it the widget that has its focus. Then come the
    // application's focus widget and the active window.
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        throw Exception(Concat("no window takes the key ", key));
    {
        const THandlerScope keepsTheWidget;
        const QKeyCombination keys = QKeySequence(ToQt(key))[0];
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }
    Settle();
}

void TurnTo(const TComponent& form, std::string_view page) {
    const auto& sheet = Find<TTabSheet>(form, page);
    if (!sheet.Visible())
        throw Exception(Concat(page, " is hidden"));
    // QTabWidget keeps its pages in an inner stack, so the tab widget is the page's grandparent.
    QTabBar& tabs = *static_cast<QTabWidget*>(sheet.Widget()->parent()->parent())->tabBar();
    Reach(tabs, page);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(sheet.PageIndex()).center());
    Settle();
}

void InModalWindow(const std::function<void()>& open, const std::function<void(QWidget&)>& work) {
    // A modal window that is already up is remembered, so that calls can be nested and the timer
    // waits for a new one.
    const QWidget* before = QApplication::activeModalWidget();
    bool came = false;
    std::exception_ptr failure;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The work may close and free the window. QPointer then turns null, and the check after
        // the work skips it.
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window == before)
            return;
        // The work runs events itself, so a timer left running would fire again and start the work
        // a second time.
        watch.stop();
        came = true;
        try {
            window->activateWindow();
            Settle();
            work(*window);
        } catch (...) {
            // An exception must not pass through Qt's event loop, so it is kept and raised again
            // once `open` has returned.
            failure = std::current_exception();
        }
        if (window && window->isVisible())
            window->close();
    });
    watch.start(0);
    open();
    // If `open` returned without blocking, this gives the timer its chance to find the window.
    Settle();
    if (failure)
        std::rethrow_exception(failure);
    if (!came)
        throw Exception("no modal window came up");
}

void InDialog(const std::function<void()>& open, const std::function<void(TForm&)>& work) {
    InModalWindow(open, [&](QWidget& window) {
        auto* dialog = dynamic_cast<TForm*>(ControlOf(&window));
        // ControlOf may answer with a control whose widget is not the window itself, so the two
        // are compared.
        if (!dialog || dialog->Widget() != &window)
            throw Exception("the modal window is no dialog of ours");
        work(*dialog);
    });
}

void InDialog(const TComponent& form, std::string_view opener,
              const std::function<void(TForm&)>& work) {
    InDialog([&] { Click(form, opener); }, work);
}

void SavePicture(QWidget& widget, const std::string& path) {
    // Pending layout and paint events run first, so the picture shows the widget's current state.
    Settle();
    if (!widget.grab().save(ToQt(path)))
        throw Exception("cannot write " + path);
}
