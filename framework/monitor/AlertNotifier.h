#pragma once

// How a monitor warns: by its sound, by a notice, or as its check boxes say.

#include "framework/monitor/AlertList.h"
#include "framework/monitor/MonitorForm.h"
#include "framework/notice/PopupForm.h"
#include "platform/forms/Buttons.h"

/// The sound of a window's menu id.
class TAlertSound {
public:
    explicit TAlertSound(int menuId);

    void Play() const;
    /// The step of "声音设置".
    void Choose();

    std::string AlertSoundFile;

private:
    int FMenuId;
};

/// A notifier whose notices are titled "预警提示" and close after ten seconds or on a click.
class TAlertPopup : public TPopForm {
public:
    explicit TAlertPopup(TForm& window);

    /// The header is one line, without its line end.
    void Announce(std::string_view header, std::string_view entries);
};

/// The alert list of a window, with the sound and the notice that follow each refresh.
class TAlertNotifier : public TAlertList {
public:
    TAlertNotifier(TMonitorForm& window, const TCheckBox& soundBox, const TCheckBox& noticeBox);

    /// Nothing without entries. A notice brings the sound with it, whatever the sound box says.
    void Notify(std::string_view header);

    TAlertSound Sound;

private:
    TAlertPopup PopForm;
    const TCheckBox& FSoundBox;
    const TCheckBox& FNoticeBox;
};
