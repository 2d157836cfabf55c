#pragma once

#include <string>

/// The wave file that is set for the menu's alerts; empty, which plays the built-in sound, when
/// there is no such file.
std::string SoundFileFor(int menuId);

/// Lets the operator choose and save the menu's sound. When he does, `soundFile` takes its path.
bool ChooseSoundFile(int menuId, std::string& soundFile);
