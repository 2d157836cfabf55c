/*
 * Warns of the entries gathered in the alert list, by a notice or by the sound alone. The notice
 * box is asked first, so the sound box counts just when no notice is wanted.
 */
#include "framework/monitor/AlertNotifier.h"

#include "framework/notice/SoundFiles.h"
#include "services/ModuleServices.h"

TAlertSound::TAlertSound(int menuId) : AlertSoundFile(SoundFileFor(menuId)), FMenuId(menuId) {}

void TAlertSound::Play() const {
    PlayAlertSound(AlertSoundFile);
}

void TAlertSound::Choose() {
    ChooseSoundFile(FMenuId, AlertSoundFile);
}

TAlertPopup::TAlertPopup(TForm& window) : TPopForm(window) {
    Title = "预警提示";
    NotifyHandle = &window;
    SetAutoClose(true, 10);
}

void TAlertPopup::Announce(std::string_view header, std::string_view entries) {
    Text = Concat(header, "\n\r\n\r", entries);
    Popup();
}

TAlertNotifier::TAlertNotifier(TMonitorForm& window, const TCheckBox& soundBox,
                               const TCheckBox& noticeBox)
    : Sound(window.MenuId), PopForm(window), FSoundBox(soundBox), FNoticeBox(noticeBox) {}

void TAlertNotifier::Notify(std::string_view header) {
    if (Text().empty())
        return;
    if (FNoticeBox.Checked()) {
        // Handed over for each notice, since AlertSoundFile can change after the popup was built.
        PopForm.SoundFile = Sound.AlertSoundFile;
        PopForm.Announce(header, Text());
        // The notice has taken the entries over; the branch with the sound alone leaves them in
        // the list.
        Clear();
    } else if (FSoundBox.Checked()) {
        Sound.Play();
    }
}
