/*
 * Wraps Qt's panels, group boxes, scroll areas and tab widgets as controls. A TTabSheet adds its
 * widget to the TPageControl it is given and finds its place again by that widget, so no index is
 * stored. Page changes made by the program run under a signal blocker and stay out of OnChange;
 * the operator's clicks, wheel turns and page keys first have to get past Enter.
 */
#include "platform/forms/Containers.h"

#include "platform/forms/Form.h"
#include "platform/forms/private/Qt.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

bool IsPageKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& stroke = static_cast<const QKeyEvent&>(event);
    // Shift may be down as well: Qt reports Ctrl+Shift+Tab as Key_Backtab, hence the second key.
    return stroke.modifiers().testFlag(Qt::ControlModifier) &&
           (stroke.key() == Qt::Key_Tab || stroke.key() == Qt::Key_Backtab);
}

} // namespace

TPanel::TPanel(TComponent* owner, std::string name)
    : TContainer(owner, std::move(name), new QWidget, 0) {}

TGroupBox::TGroupBox(TComponent* owner, std::string name, std::string_view caption)
    : TContainer(owner, std::move(name), new QGroupBox(ToQt(caption)), 6) {}

TScrollBox::TScrollBox(TComponent* owner, std::string name)
    : TContainer(owner, std::move(name), new QScrollArea, 6) {
    auto& area = As<QScrollArea>(*this);
    area.setFocusPolicy(Qt::NoFocus);
    area.setWidgetResizable(true);
    area.setWidget(new QWidget);
}

QWidget* TScrollBox::Client() const {
    return As<QScrollArea>(*this).widget();
}

TPageControl::TPageControl(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new QTabWidget) {
    auto& pages = As<QTabWidget>(*this);
    // A dialog grows until all its tabs are on view.
    if (Form() && Form()->Style() == fsDialog)
        pages.setUsesScrollButtons(false);
    QObject::connect(&pages, &QTabWidget::currentChanged, [this] { Dispatch(OnChange); });
    // An edit must be asked before its page is hidden, or its bad value would slip through.
    const auto refused = [this, &pages] {
        // With the focus here first, MoveFocusTo finds the page control focused and records it as
        // entered; a refusal sends the focus back.
        pages.tabBar()->setFocus();
        return !Enter();
    };
    FilterEvents(*pages.tabBar(), [refused](QEvent& event) {
        const QEvent::Type type = event.type();
        return (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                type == QEvent::Wheel) &&
               refused();
    });
    FilterEvents(pages, [refused](QEvent& event) { return IsPageKey(event) && refused(); });
}

int TPageControl::ActivePageIndex() const {
    return As<QTabWidget>(*this).currentIndex();
}

void TPageControl::SetActivePageIndex(int index) {
    const QSignalBlocker quiet(Widget());
    As<QTabWidget>(*this).setCurrentIndex(index);
}

TTabSheet::TTabSheet(TComponent* owner, std::string name, TPageControl& pages,
                     std::string_view caption)
    : TContainer(owner, std::move(name), new QWidget, 4), FPages(pages) {
    // The first tab added becomes the current one, which would raise OnChange without the blocker.
    const QSignalBlocker quiet(pages.Widget());
    As<QTabWidget>(pages).addTab(Widget(), ToQt(caption));
}

int TTabSheet::PageIndex() const {
    return As<QTabWidget>(FPages).indexOf(Widget());
}

void TTabSheet::SetCaption(std::string_view caption) {
    As<QTabWidget>(FPages).setTabText(PageIndex(), ToQt(caption));
}

// Suppose pages 0 and 1 are both hidden and 1 is still current: showing page 0 finds the current
// tab hidden and activates 0.
void TTabSheet::SetVisible(bool visible) {
    FVisible = visible;
    auto& pages = As<QTabWidget>(FPages);
    const QSignalBlocker quiet(pages);
    pages.setTabVisible(PageIndex(), visible);
    // Qt leaves the last hidden page on view, and keeps it there when another comes back.
    if (!pages.isTabVisible(pages.currentIndex()) && visible)
        Activate();
    // With no tab left on view the current page would still show its controls, so its widget is
    // hidden by hand, and shown again with its tab.
    pages.currentWidget()->setVisible(pages.isTabVisible(pages.currentIndex()));
}
