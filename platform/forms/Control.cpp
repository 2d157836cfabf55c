/*
 * Binds a control and its widget in both directions: FWidget points down, and a property on the
 * widget leads back up, so ControlOf can tell which control an inner part belongs to. Whichever
 * side dies first clears the other's link. Form climbs the owners to the nearest form; through it
 * Enter asks MoveFocusTo for leave before a control acts, and SetFocus leaves its wish in
 * FFirstFocus while that form is hidden.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/forms/private/FlowLayout.h"
#include "platform/forms/private/MessageQueue.h"
#include "platform/forms/private/Qt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

namespace {

constexpr const char* ControlProperty = "control";

/// Whether the widget lies in an MDI child other than the one that the operator works in.
bool InBackgroundWindow(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget))
            return frame->mdiArea() && frame->mdiArea()->currentSubWindow() != frame;
    return false;
}

} // namespace

TControl* ControlOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (void* control = widget->property(ControlProperty).value<void*>())
            return static_cast<TControl*>(control);
    return nullptr;
}

TControl::TControl(TComponent* owner, std::string name, QWidget* widget)
    : TComponent(owner, std::move(name)), FWidget(widget) {
    widget->setObjectName(ToQt(Name()));
    widget->setProperty(ControlProperty, QVariant::fromValue<void*>(this));
    // A container may die before the controls that lie in it, and takes their widgets along.
    QObject::connect(widget, &QObject::destroyed, [this] { FWidget = nullptr; });
    // While this constructor runs the object is not yet a TForm, so Form() gives the form above
    // even when a form is being built. Until the widget is placed it waits under that form's
    // hidden FUnplaced; dialogs and notices stay windows of their own.
    if (TForm* form = Form();
        form && widget->windowType() != Qt::Dialog && widget->windowType() != Qt::ToolTip)
        widget->setParent(form->FUnplaced);
}

TControl::~TControl() {
    // The dying widgets can still send signals, which must not run handlers now.
    ++TMessageQueue::Instance().Muted;
    FreeKept();
    // An embedded form leaves FEntered to its outer form, so the forms further up are searched
    // too, not just the nearest.
    for (TComponent* above = Owner(); above; above = above->Owner())
        if (auto* form = dynamic_cast<TForm*>(above); form && form->FEntered == this)
            form->FEntered = nullptr;
    // Deleting the widget can move the focus, and ControlOf must not lead from it to a
    // half-destroyed control.
    if (FWidget)
        FWidget->setProperty(ControlProperty, {});
    delete FWidget;
    --TMessageQueue::Instance().Muted;
}

void TControl::SetVisible(bool visible) {
    FVisible = visible;
    FWidget->setVisible(visible);
}

bool TControl::InFront() const {
    return FWidget->isVisibleTo(Form()->Widget());
}

bool TControl::Enabled() const {
    // The widget's own switch: isEnabled would also be false because of a disabled parent.
    return !FWidget->testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled) {
    FWidget->setEnabled(enabled);
}

void TControl::SetHint(std::string_view hint) {
    FWidget->setToolTip(PlainToolTip(hint));
}

void TControl::SetFont(const TFont& font) {
    FWidget->setFont(ToQFont(font));
    QPalette palette = FWidget->palette();
    // The Disabled group is left alone, so a disabled control keeps its grey text.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, ToQColor(font.Color));
    FWidget->setPalette(palette);
}

void TControl::SetWidth(int pixels) {
    FWidget->setFixedWidth(pixels);
}

void TControl::SetHeight(int pixels) {
    FWidget->setFixedHeight(pixels);
}

void TControl::SetLeft(int pixels) {
    TFlowLayout::SetLeft(*FWidget, pixels);
}

void TControl::SetPopupMenu(TPopupMenu& menu) {
    FWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without this a second call would leave the earlier menu connected as well.
    QObject::disconnect(FWidget, &QWidget::customContextMenuRequested, nullptr, nullptr);
    QObject::connect(FWidget, &QWidget::customContextMenuRequested, [this, &menu](QPoint at) {
        // Scroll areas give the position relative to their viewport, not to themselves.
        const QWidget* origin =
            FWidget->findChild<QWidget*>("qt_scrollarea_viewport", Qt::FindDirectChildrenOnly);
        at = (origin ? origin : FWidget)->mapToGlobal(at);
        if (Enter())
            menu.Popup(at.x(), at.y());
    });
}

void TControl::CloseIme() {
    FWidget->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QWidget* part : FWidget->findChildren<QWidget*>())
        part->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TControl::RemoveTabStop() {
    FWidget->setFocusPolicy(Qt::ClickFocus);
}

void TControl::SetFocus() {
    TForm* form = Form();
    if (form && !form->Widget()->isVisible())
        form->FFirstFocus = this;
    else if (FWidget->isVisible() && !InBackgroundWindow(FWidget))
        FWidget->setFocus();
}

bool TControl::Focused() const {
    // focusWidget is the focus that the window remembers, so this can hold while another window is
    // active.
    return ControlOf(FWidget->window()->focusWidget()) == this;
}

TForm* TControl::Form() const {
    for (auto* above = const_cast<TComponent*>(static_cast<const TComponent*>(this)); above;
         above = above->Owner())
        if (auto* form = dynamic_cast<TForm*>(above))
            return form;
    return nullptr;
}

bool TControl::Enter() {
    TForm* form = Form();
    return !form || form->MoveFocusTo(*this);
}

void SetControlsVisible(std::initializer_list<TComponent*> controls, bool visible) {
    // Components that are no controls are passed over.
    for (TComponent* component : controls)
        if (auto* control = dynamic_cast<TControl*>(component))
            control->SetVisible(visible);
}

void SetControlsEnabled(std::initializer_list<TControl*> controls, bool enabled) {
    for (TControl* control : controls)
        control->SetEnabled(enabled);
}
