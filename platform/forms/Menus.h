#pragma once

#include "platform/forms/Component.h"

class QAction;
class QMenu;
class TForm;

/// What holds menu items; they stand in the order of their making.
class TMenu : public TComponent {
public:
    ~TMenu() override;

protected:
    TMenu(TComponent* owner, std::string name);
    /// Made on first use.
    virtual QMenu& Menu();

private:
    friend class TMenuItem;

    std::unique_ptr<QMenu> FMenu;
};

class TPopupMenu : public TMenu {
public:
    TPopupMenu(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TPopupMenu"; }

    /// Opens at a point of the screen.
    void Popup(int x, int y);
};

enum class TMenuCheck {
    ByProgram, ///< ticked only by SetChecked
    AutoCheck, ///< a click turns its tick over before OnClick
    Radio,     ///< ticking it, by a click or by SetChecked, unticks its radio siblings
};

/// An item, a submenu when it holds items itself, or with the caption "-" a separator.
class TMenuItem : public TMenu {
public:
    TMenuItem(TComponent* owner, std::string name, TMenu& parent, std::string_view caption,
              TMenuCheck check = TMenuCheck::ByProgram);
    /// A menu in the bar of the main form.
    TMenuItem(TForm& mainForm, std::string name, std::string_view caption);
    ~TMenuItem() override;
    std::string ClassName() const override { return "TMenuItem"; }

    void SetCaption(std::string_view caption);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool AutoCheck() const { return FCheck == TMenuCheck::AutoCheck; }
    bool Checked() const { return FChecked; }
    /// Fires no event.
    void SetChecked(bool checked);

    /// Acts as the operator's click does.
    void Click();

    TNotifyEvent OnClick;

protected:
    QMenu& Menu() override;

private:
    std::unique_ptr<QAction> FAction;
    const TMenu* FParent = nullptr;
    TMenuCheck FCheck = TMenuCheck::ByProgram;
    bool FChecked = false;
};
