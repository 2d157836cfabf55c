#pragma once

// What the operator last chose in a form's controls, kept for the next time it opens.
//
// The controls that take part are those that the form owns and whose upper-case class name occurs
// in the filter, such as "TKVEDIT|TKVCHECKCOMBO". An empty filter means "TKVCHECKBOX".

#include "platform/forms/Boxes.h"
#include "platform/forms/Component.h"

#include <string_view>
#include <vector>

class TForm;

/// Runs the steps that keep the window's settings, each also when one before it failed. The first
/// failure is told in one error box.
void SaveWindowSettings(const TForm& window, const std::vector<TNotifyEvent>& steps);

/// Runs a step that keeps a setting while a window opens. What cannot be written then is not
/// told: the window works on without it, and the next opening tries again.
void SaveWhileOpening(const TNotifyEvent& step);

/// In the registry, below the prefix and the form's class.
void SaveControlStates(std::string_view keyPrefix, TComponent& form, std::string_view classFilter);
/// A control with nothing stored under the prefix takes what is stored below the root without a
/// client number, and else stays as it is.
void RestoreControlStates(std::string_view keyPrefix, TComponent& form,
                          std::string_view classFilter);

/// In the module's ini file, under the menu id and the form's name. Raises when the file cannot be
/// written.
void SaveControlStatesToIni(int menuId, TComponent& form, std::string_view classFilter);
/// A control with nothing stored is emptied, unticked or set to its first item.
void RestoreControlStatesFromIni(int menuId, TComponent& form, std::string_view classFilter);
bool HasControlStatesInIni(int menuId, const TComponent& form);

/// What the controls of a form offer and hold at one moment, each as its ini file keeps it.
class TControlSnapshot {
public:
    TControlSnapshot(TComponent& form, std::string_view classFilter);

    /// Without running the controls' handlers.
    void PutBack() const;

private:
    std::vector<TNotifyEvent> FSteps;
};

/// Shows a dialog of conditions that its window keeps and reads. Anything but its OK puts back
/// what the dialog held as it opened, the conditions last confirmed: "取消" changes nothing.
TModalResult ShowConditions(TForm& dialog);
