#pragma once
// Reading document files. Failures carry a short reason a user can act on.
#include "core/document_text.h"

#include <QString>
#include <variant>

namespace lumen {

struct ReadError {
    QString reason;
};

struct LoadedDocument {
    DecodedDocument decoded;
    QByteArray bytes;
};

// Reads a whole regular file that must be valid UTF-8.
std::variant<LoadedDocument, ReadError> read_document_file(const QString &path);

} // namespace lumen
