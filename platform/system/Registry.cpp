// A key is a folder and a value a file in it. So a write is cheap and at once visible, two hosts
// never undo each other's changes, and damage to one value spares the rest.

#include "platform/system/Registry.h"

#include "platform/system/Environment.h"
#include "platform/system/Numbers.h"
#include "platform/system/private/Files.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxNameLength = 200;

/// A name that the file system takes, and that can lead nowhere else.
std::string FileNameOf(std::string_view name) {
    std::string fileName;
    for (const char c : LowerCase(name)) {
        if (static_cast<unsigned char>(c) < ' ' || Contains("/\\.%", {&c, 1}))
            fileName += '%' + QByteArray(1, c).toHex().toStdString();
        else
            fileName += c;
    }
    if (fileName.size() <= MaxNameLength)
        return fileName;
    const auto hash = QCryptographicHash::hash(fileName.c_str(), QCryptographicHash::Sha256);
    return hash.toHex().toStdString();
}

std::string FolderOf(std::string_view path) {
    std::string folder = SettingsDirectory() + "registry/";
    for (const std::string& name : Split(path, '\\'))
        if (!name.empty())
            folder += FileNameOf(name) + '/';
    return folder;
}

std::string FileOf(std::string_view path, std::string_view name) {
    return FolderOf(path) + FileNameOf(name) + ".value";
}

} // namespace

bool TRegistryKey::Exists() const {
    std::error_code ignored;
    return fs::is_directory(FolderOf(FPath), ignored);
}

bool TRegistryKey::Create() const {
    std::error_code ignored;
    fs::create_directories(FolderOf(FPath), ignored);
    return Exists();
}

bool TRegistryKey::Erase() const {
    std::error_code error;
    fs::remove_all(FolderOf(FPath), error);
    return !error;
}

std::string TRegistryKey::ReadString(std::string_view name, std::string_view fallback) const {
    return ReadWholeFile(FileOf(FPath, name)).value_or(std::string(fallback));
}

int TRegistryKey::ReadInteger(std::string_view name, int fallback) const {
    return StrToIntDef(ReadString(name), fallback);
}

bool TRegistryKey::WriteString(std::string_view name, std::string_view value) const {
    const std::string file = FileOf(FPath, name);
    if (ReadWholeFile(file) == value)
        return true;
    if (!Create())
        return false;

    // Renamed into place, but not forced to the disk: a closing window writes hundreds.
    const std::string draft = file + '.' + IntToStr(getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream << value;
    stream.close();
    std::error_code error;
    if (stream)
        fs::rename(draft, file, error);
    if (stream && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

bool TRegistryKey::WriteInteger(std::string_view name, int value) const {
    return WriteString(name, IntToStr(value));
}
