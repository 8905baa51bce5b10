#include "workspace/document_file.h"

#include <QFile>
#include <QFileInfo>

namespace lumen {

std::variant<LoadedDocument, ReadError> read_document_file(const QString &path)
{
    if (path.isEmpty()) return ReadError{QStringLiteral("No file name")};
    const QFileInfo info(path);
    if (!info.exists()) return ReadError{QStringLiteral("No such file")};
    if (info.isDir()) return ReadError{QStringLiteral("It is a folder")};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::OpenError && !info.isReadable())
            return ReadError{QStringLiteral("Permission denied")};
        return ReadError{file.errorString()};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return ReadError{file.errorString()};

    auto decoded = decode_document(bytes);
    if (!decoded) return ReadError{QStringLiteral("Not valid UTF-8 text")};
    return LoadedDocument{std::move(*decoded), std::move(bytes)};
}

} // namespace lumen
