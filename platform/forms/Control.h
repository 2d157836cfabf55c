#pragma once

#include "platform/forms/Component.h"
#include "platform/forms/Graphics.h"

#include <span>

class QWidget;
class TForm;
class TPopupMenu;

/// The keys that windows tell apart.
enum class TKey { Other, Enter, Up, Down, Space, F5 };

/// A component that shows as a widget.
class TControl : public TComponent {
public:
    ~TControl() override;

    /// The control's own setting, whether or not its form or page is showing.
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    /// Visible, on pages and panels that are in front; its form need not be showing yet.
    bool InFront() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetHint(std::string_view hint);
    virtual void SetFont(const TFont& font);
    /// Fix the control's size; otherwise its content and its layout decide.
    void SetWidth(int pixels);
    void SetHeight(int pixels);
    /// The left edge that the control keeps in its Flow.
    void SetLeft(int pixels);
    /// The menu of the right mouse button and the menu key.
    void SetPopupMenu(TPopupMenu& menu);
    /// Switches the input method off, so that keys give plain characters.
    void CloseIme();
    /// The Tab key passes the control over; a click still reaches it.
    void RemoveTabStop();

    /// Within its own form only: it never brings a window to the front.
    void SetFocus();
    bool Focused() const;

    /// Whether the control's value is acceptable. A control that refuses says why, and keeps the
    /// focus when the operator tries to move on to anything but a cancel button.
    virtual bool Validate() { return true; }

    /// The form that owns the control; a form's own self.
    TForm* Form() const;

    /// For the platform's own sources and the tests.
    QWidget* Widget() const { return FWidget; }

    TNotifyEvent OnEnter;
    /// After a successful Validate.
    TNotifyEvent OnExit;

protected:
    /// Takes the widget over.
    TControl(TComponent* owner, std::string name, QWidget* widget);

    /// Lets the control that the operator was in validate and exit before this one acts.
    /// False when it refuses.
    bool Enter();
    /// Whether the operator may come here from a control that would refuse to be left.
    virtual bool Cancels() const { return false; }

    bool FVisible = true;

private:
    friend class TForm;

    QWidget* FWidget;
};

void SetControlsVisible(std::initializer_list<TComponent*> controls, bool visible);
void SetControlsEnabled(std::initializer_list<TControl*> controls, bool enabled);
