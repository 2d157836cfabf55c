#pragma once

#include "platform/system/Text.h"

/// A key of the operator's registry, which is kept in SettingsDirectory(). Backslashes divide its
/// path; the names of keys and values ignore case. What cannot be read counts as missing. A write
/// that fails raises, naming the file and the system's reason, and leaves the value as it was.
class TRegistryKey {
public:
    explicit TRegistryKey(std::string_view path) : FPath(path) {}

    const std::string& Path() const { return FPath; }
    TRegistryKey SubKey(std::string_view name) const {
        return TRegistryKey(Concat(FPath, '\\', name));
    }

    bool Exists() const;
    void Create() const;
    /// With its values and all keys below it. Tells whether it was done.
    bool Erase() const;

    std::string ReadString(std::string_view name, std::string_view fallback = {}) const;
    int ReadInteger(std::string_view name, int fallback = 0) const;

    /// Writing creates the key.
    void WriteString(std::string_view name, std::string_view value) const;
    void WriteInteger(std::string_view name, int value) const;

private:
    std::string FPath;
};
