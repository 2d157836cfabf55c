#pragma once

// Small services that every window uses.

#include "platform/system/Text.h"
#include "services/reference/SystemInfo.h"
#include "services/utils/Strings.h"

class TComponent;

/// The host's directory, with a separator at its end.
std::string GetAppDir();
inline std::string GetExeDir() {
    return GetAppDir();
}
/// The module's ini file in the host's directory.
std::string GetIniFileName();

/// Switches the input method off for all controls that the component owns, at any depth.
void CloseImeOfControls(TComponent& owner);

/// The business date.
inline int GetSysInitDate() {
    return SystemInfo().GetInitDate();
}

/// The file name that stands for the built-in sound.
inline constexpr std::string_view BuiltInSoundFile = "msgsound.wav";
/// Plays the file, or for an empty name the built-in sound, without waiting; beeps when it cannot.
void PlayAlertSound(std::string_view fileName);

/// Replaces the items by id and name of each kind of system message. A failure is shown in a box.
void FillMessageKinds(TStringList& items, char separator = '|');
