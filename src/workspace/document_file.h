#pragma once
// Reading document files. Failures carry a short reason a user can act on.
#include "core/document_text.h"
#include "workspace/disk_state.h"

#include <QString>
#include <variant>

namespace lumen {

// The largest document that opens. Every tab holds its text several times
// (the bytes as read, the text in UTF-16 in its store, which the saved text
// shares, the editor's own document and its layout), so a 64 MiB file takes
// around half a gigabyte; typing stays smooth well past the 10 MB the
// benchmarks use; and the Markdown parser gives up at about 1 GiB.
constexpr qint64 MAX_DOCUMENT_BYTES = qint64(64) << 20;
// And the most lines: the editor keeps about a hundred bytes for each line
// however short, so 20 MB of empty lines would take gigabytes and a minute.
constexpr qsizetype MAX_DOCUMENT_LINES = 1'000'000;

struct ReadError {
    QString reason;
};

struct LoadedDocument {
    DecodedDocument decoded;
    QByteArray bytes;
    DiskState disk;
};

// The bytes of a regular file of at most MAX_DOCUMENT_BYTES. Nothing here can
// block: a pipe, a device or a socket is refused after a non-blocking open,
// judged on the opened descriptor, so swapping the file between a check and
// the open cannot fool it.
std::variant<QByteArray, ReadError> read_document_bytes(const QString &path, struct stat *opened = nullptr);

// Reads a whole regular file that must be valid UTF-8.
std::variant<LoadedDocument, ReadError> read_document_file(const QString &path);

} // namespace lumen
