#pragma once

#include "platform/system/Text.h"

/// The arguments of the host process, without the program's own path.
TStringList CommandLine();

/// The host's directory, with a separator at its end: where its executable lies, unless the host
/// has named another.
std::string HostDirectory();
void SetHostDirectory(std::string_view directory);

/// Where the operator's registry is kept, with a separator at its end. For both directories an
/// empty name brings the default back.
std::string SettingsDirectory();
void SetSettingsDirectory(std::string_view directory);

/// The path as the file system spells it. As on Windows, the file's name ignores case; a path
/// that names no file comes back unchanged.
std::string ResolvePath(std::string_view path);
/// Whether the resolved path names a regular file.
bool FileExists(std::string_view path);
