#pragma once

// What an operator does, done to real widgets by mouse and keyboard. Components are named as in
// their form, and found at any depth below it. A step that cannot be done raises.

#include "platform/forms/Form.h"

/// Null when there is no such component.
TComponent* FindComponent(const TComponent& root, std::string_view name);

template <class T = TControl>
T& Find(const TComponent& root, std::string_view name) {
    if (auto* found = dynamic_cast<T*>(FindComponent(root, name)))
        return *found;
    throw Exception(Concat(root.Name(), " has no such component: ", name));
}

/// Lets everything run that is waiting, focus changes and releases among it.
void Settle();

/// Whether the control is on view, with its page and form.
bool OnView(const TControl& control);

/// Brings the widget's window to the front, as reaching for it with the mouse does.
QWidget& Reach(QWidget& widget, std::string_view name);

/// Clicks a button, a box or a menu item, which must be on view and enabled.
void Click(const TComponent& form, std::string_view name);
/// Goes into an edit and types over its text; the focus stays there.
void Type(const TComponent& form, std::string_view name, std::string_view text);
/// Types over the text of the edit that has the focus.
void TypeOver(std::string_view text);
/// Goes into a control.
void Focus(const TComponent& form, std::string_view name);
/// Presses a key such as "Tab", "Return", "Esc", "Down" or "Alt+Q" where the focus is.
void Press(std::string_view key);
/// Clicks the tab of the named page.
void TurnTo(const TComponent& form, std::string_view page);

/// Runs `open`, which must bring up a modal window, and does `work` in that window. Unless the
/// work has closed it, it is cancelled afterwards.
void InModalWindow(const std::function<void()>& open, const std::function<void(QWidget&)>& work);
/// The same for one of our own dialogs.
void InDialog(const std::function<void()>& open, const std::function<void(TForm&)>& work);
/// The same for the dialog of a button or menu item.
void InDialog(const TComponent& form, std::string_view opener,
              const std::function<void(TForm&)>& work);

void SavePicture(QWidget& widget, const std::string& path);
