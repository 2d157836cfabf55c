/*
 * Resolves a menu's alert sound from the operator's own settings first and the installation's
 * second, and hands a new choice back to the caller after the dialog has closed with mrOk.
 */
#include "framework/notice/SoundFiles.h"

#include "framework/notice/SoundSettings.h"
#include "framework/notice/WaveSet.h"
#include "platform/forms/Application.h"
#include "platform/system/Environment.h"
#include "services/ModuleServices.h"

std::string SoundFileFor(int menuId) {
    std::string file = ClientSounds.Read(menuId);
    // CheckExists comes last because it may show a message: a menu that has a choice of its own
    // never gets that far.
    if (file.empty() && InstalledSounds.CheckExists())
        file = InstalledSounds.Read(menuId, BuiltInSoundFile);
    return FileExists(file) ? file : "";
}

bool ChooseSoundFile(int menuId, std::string& soundFile) {
    TfrmWaveSet dialog(Application(), menuId);
    dialog.edtFile.SetText(SoundFileFor(menuId));
    if (dialog.ShowModal() != mrOk)
        return false;
    soundFile = dialog.edtFile.Text();
    return true;
}
