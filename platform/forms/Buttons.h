#pragma once

#include "platform/forms/Control.h"

enum TButtonKind {
    bkCustom,
    bkDefault, ///< Enter presses it
    bkOK,      ///< Enter presses it, and it closes its form with OK after its handler
    bkCancel,  ///< closes its form after its handler, whatever the edits hold
};

/// What buttons, check boxes and radio buttons share. "&" in a caption marks its key.
class TButtonControl : public TControl {
public:
    void SetCaption(std::string_view caption);

    TNotifyEvent OnClick;

protected:
    TButtonControl(TComponent* owner, std::string name, QWidget* widget, std::string_view caption);
};

/// A push button. One that has no action when its form is shown is disabled.
class TButton : public TButtonControl {
public:
    TButton(TComponent* owner, std::string name, std::string_view caption,
            TButtonKind kind = bkCustom);
    std::string ClassName() const override { return "TButton"; }

    bool HasAction() const { return OnClick || FKind == bkOK || FKind == bkCancel; }
    /// Acts as the operator's click does.
    void Click();
    /// Has Enter press this button in place of the form's default one.
    void MakeDefault();
    /// Keeps Enter from pressing it in a dialog that has no default button, as it does the first.
    void NeverDefault();

protected:
    bool Cancels() const override { return FKind == bkCancel; }

private:
    TButtonKind FKind;
};

/// A button no wider than its caption.
class TSpeedButton : public TButton {
public:
    TSpeedButton(TComponent* owner, std::string name, std::string_view caption);
    std::string ClassName() const override { return "TSpeedButton"; }
};

/// A box or a radio button. OnClick also follows a change that the program makes.
class TCheckControl : public TButtonControl {
public:
    bool Checked() const;
    void SetChecked(bool checked);

protected:
    using TButtonControl::TButtonControl;
};

inline constexpr bool Ticked = true;

class TCheckBox : public TCheckControl {
public:
    TCheckBox(TComponent* owner, std::string name, std::string_view caption, bool checked = false);
    std::string ClassName() const override { return "TCheckBox"; }
};

/// Radio buttons of one container exclude each other; OnClick comes for the one that is chosen.
class TRadioButton : public TCheckControl {
public:
    TRadioButton(TComponent* owner, std::string name, std::string_view caption,
                 bool checked = false);
    std::string ClassName() const override { return "TRadioButton"; }
};

/// A titled row of radio buttons.
class TRadioGroup : public TControl {
public:
    TRadioGroup(TComponent* owner, std::string name, std::string_view caption,
                const TStringList& items, int itemIndex = 0);
    std::string ClassName() const override { return "TRadioGroup"; }

    int ItemIndex() const;
    void SetItemIndex(int index);

    /// Also follows a change that the program makes.
    TNotifyEvent OnClick;

protected:
    /// The choice may disable the very edit that would refuse to be left.
    bool Cancels() const override { return true; }
};
