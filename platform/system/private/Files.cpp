#include "platform/system/private/Files.h"

#include <QFile>
#include <QFileInfo>

std::optional<std::string> ReadWholeFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes.toStdString();
}
