#pragma once

#include <optional>
#include <string>

/// Whether the path names a regular file that can be opened for reading.
bool IsReadableFile(const std::string& path);
/// Nothing when the path names no regular file that can be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
