/*
 * Opens files for reading, checking their kind first so that a directory or named pipe is turned
 * away before the open.
 */
#include "platform/system/private/Files.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool OpenRegularFile(QFile& file) {
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

bool IsReadableFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return OpenRegularFile(file);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!OpenRegularFile(file))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off. An empty file gives an empty
    // string, not nothing.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes.toStdString();
}
