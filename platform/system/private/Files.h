#pragma once

#include <optional>
#include <string>

/// Nothing when the path names no regular file that can be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
