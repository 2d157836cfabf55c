#pragma once

#include "platform/system/Text.h"

/// An ini file in GBK that the host reads and writes too, so every call goes to the file. The
/// names of the file, its sections and its keys ignore case; a missing file reads as an empty one.
class TIniFile {
public:
    explicit TIniFile(std::string_view path) : FPath(path) {}

    bool SectionExists(std::string_view section) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;

    /// Any value reads back unchanged, and every other line of the file stays as it is. Raises
    /// when the file cannot be written, which then is left intact.
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::string FPath;
};
