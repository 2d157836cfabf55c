#pragma once

#include "platform/system/Text.h"

#include <optional>

/// Named settings that a window hands to its dialog. Names ignore case. A blank name raises, and
/// so does a name or value that holds "=".
class TParam {
public:
    void SetValue(std::string_view name, std::string_view value);
    /// Raises when the name is missing.
    std::string GetValue(std::string_view name) const;
    std::string GetValueDef(std::string_view name, std::string_view fallback) const;

    /// Lines "name=value".
    TStringList Items;

private:
    std::optional<std::size_t> IndexOf(std::string_view name) const;
};
