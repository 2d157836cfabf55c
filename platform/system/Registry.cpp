// A key is a folder and a value a file in it. So a write is cheap and at once visible, two hosts
// never undo each other's changes, and damage to one value spares the rest.

#include "platform/system/Registry.h"

#include "platform/system/Environment.h"
#include "platform/system/Numbers.h"
#include "platform/system/private/Files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxNameLength = 200;

/// A name that the file system takes, and that can lead nowhere else. Bytes below 0x20 are
/// escaped, DEL is not.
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

[[noreturn]] void RaiseWriteError(const std::string& path, std::string_view reason) {
    throw Exception(Concat("无法写入文件", path, "：", reason));
}

} // namespace

bool TRegistryKey::Exists() const {
    std::error_code ignored;
    return fs::is_directory(FolderOf(FPath), ignored);
}

void TRegistryKey::Create() const {
    const std::string folder = FolderOf(FPath);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        RaiseWriteError(folder, error.message());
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

void TRegistryKey::WriteString(std::string_view name, std::string_view value) const {
    const std::string file = FileOf(FPath, name);
    if (ReadWholeFile(file) == value)
        return;
    Create();

    // Renamed into place, but not forced to the disk: a closing window writes hundreds.
    const std::string draft = file + '.' + IntToStr(getpid());
    QFile stream(QString::fromStdString(draft));
    const auto size = static_cast<qint64>(value.size());
    std::string reason;
    if (!stream.open(QIODevice::WriteOnly) || stream.write(value.data(), size) != size ||
        !stream.flush())
        reason = stream.errorString().toStdString();
    stream.close();
    std::error_code error;
    if (reason.empty()) {
        fs::rename(draft, file, error);
        if (!error)
            return;
        reason = error.message();
    }
    fs::remove(draft, error);
    RaiseWriteError(file, reason);
}

void TRegistryKey::WriteInteger(std::string_view name, int value) const {
    WriteString(name, IntToStr(value));
}
