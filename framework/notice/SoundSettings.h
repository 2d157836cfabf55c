#pragma once

#include <string>
#include <string_view>

/// An ini file in the host's directory that names a wave file for each menu.
struct TSoundSettings {
    /// Tells the operator when the file is missing.
    bool CheckExists() const;
    std::string Read(int menuId, std::string_view fallback = {}) const;
    void Write(int menuId, std::string_view soundFile) const;

    std::string_view FileName;
};

/// What the operator has chosen goes before what the installation sets.
inline constexpr TSoundSettings ClientSounds{"kvgearclient.ini"};
inline constexpr TSoundSettings InstalledSounds{"kvgear.ini"};
