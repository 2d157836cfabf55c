#pragma once

#include "platform/forms/Form.h"

#include <list>

/// Posted to the NotifyHandle of a notice whose text is clicked. LParam points to the text, a
/// std::string that lives as long as the notifier.
inline constexpr unsigned NoticeClickedMessage = 1028;
/// Posted to a notice: LParam points to a std::string, the line that it is to drop.
inline constexpr unsigned RemoveLineMessage = 1029;
/// Posted to the host's main form when a notice with a menu id is clicked; WParam is the id.
inline constexpr unsigned OpenMenuMessage = 0x1401;

/// The digits of the screen slots, 1 to 6, that notices occupy.
extern std::string PopupSlots;

/// Raises notices in the lower right corner of the screen; they die with it.
class TPopForm : public TComponent {
public:
    /// Every new notifier counts all slots as free.
    explicit TPopForm(TComponent& owner);
    std::string ClassName() const override { return "TPopForm"; }

    /// For the notices to come.
    void SetAutoClose(bool autoClose, int seconds);
    /// Shows Title and Text if a slot is free, and plays the sound in any case. Colour 0 is the
    /// notice's own.
    bool Popup(TColor fontColor = 0);

    std::string Title;
    std::string Text;
    std::string SoundFile;
    int MenuId = 0;
    TForm* NotifyHandle = nullptr;
    TNotifyEvent OnNoticeClosed;

private:
    friend class TfrmPopup;

    bool AutoClose = false;
    int CloseSeconds = 10;
    std::list<std::string> FClickedTexts;
};
