#include "platform/system/Environment.h"

#include <QStandardPaths>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string NamedHostDirectory;
std::string NamedSettingsDirectory;

/// Absolute, so that it stays the same when the host changes its working directory.
std::string AsDirectory(std::string_view directory) {
    std::error_code ignored;
    return directory.empty() ? std::string() : (fs::absolute(directory, ignored) / "").string();
}

} // namespace

TStringList CommandLine() {
    // Asked of the system: a module may be loaded before there is an application object.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    TStringList arguments;
    std::string argument;
    std::getline(file, argument, '\0');
    while (std::getline(file, argument, '\0'))
        arguments.push_back(argument);
    return arguments;
}

std::string HostDirectory() {
    if (!NamedHostDirectory.empty())
        return NamedHostDirectory;
    std::error_code ignored;
    return AsDirectory(fs::read_symlink("/proc/self/exe", ignored).parent_path().string());
}

void SetHostDirectory(std::string_view directory) {
    NamedHostDirectory = AsDirectory(directory);
}

std::string SettingsDirectory() {
    if (!NamedSettingsDirectory.empty())
        return NamedSettingsDirectory;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return perUser.toStdString() + "/rw_guard/";
}

void SetSettingsDirectory(std::string_view directory) {
    NamedSettingsDirectory = AsDirectory(directory);
}

std::string ResolvePath(std::string_view path) {
    const fs::path given(path);
    std::error_code error;
    if (!given.has_filename() || fs::exists(given, error))
        return std::string(path);
    const fs::path folder = given.parent_path();
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error)) {
        const fs::path name = entry->path().filename();
        if (SameText(name.string(), given.filename().string()))
            return (folder / name).string();
    }
    return std::string(path);
}

bool FileExists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(ResolvePath(path), ignored);
}
