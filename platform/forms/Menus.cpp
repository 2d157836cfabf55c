/*
 * Builds menus from QMenu and QAction objects owned by the components. A new item adds its action
 * to the parent's Menu(), and for a parent that is itself an item this call also hangs the QMenu
 * on its action, so the first child turns it into a submenu. An operator's click arrives through
 * the triggered signal at Click, which settles the tick before it dispatches OnClick.
 */
#include "platform/forms/Menus.h"

#include "platform/forms/Form.h"
#include "platform/forms/private/Qt.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

TMenu::TMenu(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

// Defined here because the header only declares QMenu, and unique_ptr needs the complete type to
// delete it.
TMenu::~TMenu() = default;

QMenu& TMenu::Menu() {
    if (!FMenu) {
        FMenu = std::make_unique<QMenu>();
        FMenu->setObjectName(ToQt(Name()));
    }
    return *FMenu;
}

TPopupMenu::TPopupMenu(TComponent* owner, std::string name) : TMenu(owner, std::move(name)) {}

void TPopupMenu::Popup(int x, int y) {
    Menu().popup({x, y});
}

TMenuItem::TMenuItem(TComponent* owner, std::string name, TMenu& parent, std::string_view caption,
                     TMenuCheck check)
    : TMenu(owner, std::move(name)), FAction(std::make_unique<QAction>()), FParent(&parent),
      FCheck(check) {
    FAction->setObjectName(ToQt(Name()));
    // The style would draw a separator's text beside its line.
    if (caption == "-")
        FAction->setSeparator(true);
    else
        FAction->setText(ToQt(caption));
    FAction->setCheckable(check != TMenuCheck::ByProgram);
    parent.Menu().addAction(FAction.get());
    QObject::connect(FAction.get(), &QAction::triggered, [this] { Click(); });
}

// The main form's widget must be a QMainWindow, whose menu bar takes the action. FParent stays
// null, as no TMenu holds this item.
TMenuItem::TMenuItem(TForm& mainForm, std::string name, std::string_view caption)
    : TMenu(&mainForm, std::move(name)), FAction(std::make_unique<QAction>(ToQt(caption))) {
    As<QMainWindow>(mainForm).menuBar()->addAction(FAction.get());
}

TMenuItem::~TMenuItem() = default;

QMenu& TMenuItem::Menu() {
    QMenu& menu = TMenu::Menu();
    FAction->setMenu(&menu);
    return menu;
}

void TMenuItem::SetCaption(std::string_view caption) {
    FAction->setText(ToQt(caption));
}

bool TMenuItem::Visible() const {
    return FAction->isVisible();
}

void TMenuItem::SetVisible(bool visible) {
    FAction->setVisible(visible);
}

bool TMenuItem::Enabled() const {
    return FAction->isEnabled();
}

void TMenuItem::SetEnabled(bool enabled) {
    FAction->setEnabled(enabled);
}

void TMenuItem::SetChecked(bool checked) {
    // Siblings share both owner and parent menu; a separator between them does not split the
    // group. The loop also meets this item itself, which does no harm: the nested calls pass false
    // and so go no deeper, and the tick is set afterwards.
    if (checked && FCheck == TMenuCheck::Radio)
        for (TComponent* component : Owner()->Components())
            if (auto* item = dynamic_cast<TMenuItem*>(component))
                if (item->FParent == FParent && item->FCheck == TMenuCheck::Radio)
                    item->SetChecked(false);
    FChecked = checked;
    // An action shows a tick only while checkable, so a ByProgram item is made checkable for as
    // long as it is ticked.
    FAction->setCheckable(checked || FCheck != TMenuCheck::ByProgram);
    FAction->setChecked(checked);
}

void TMenuItem::Click() {
    // Qt has already flipped a checkable action when triggered arrives, so the tick is set again
    // from FChecked. A ticked ByProgram item, unticked by Qt, thus gets its tick back.
    SetChecked(FCheck == TMenuCheck::Radio || (AutoCheck() ? !FChecked : FChecked));
    Dispatch(OnClick);
}
