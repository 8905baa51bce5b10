#pragma once
// How a document file's bytes become the editor's text and back.
//
// The editor cannot hold a lone carriage return or show a byte-order mark, so
// the file's line-ending style and BOM are kept beside the text and restored
// on write. The exact bytes that were read are kept too: a document saved
// without edits is written back byte for byte, even when its line endings
// were mixed.
#include "core/text_store.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumen {

enum class LineEnding { Lf, CrLf };

struct DocumentFormat {
    bool bom = false;
    LineEnding line_ending = LineEnding::Lf;
    bool operator==(const DocumentFormat &) const = default;
};

struct DecodedDocument {
    QString text;           // what the editor shows: LF line breaks, no BOM
    DocumentFormat format;
};

// Fails (nullopt) when the bytes are not valid UTF-8.
std::optional<DecodedDocument> decode_document(const QByteArray &bytes);

// The bytes to write for a text in a given format. A text that starts with
// U+FEFF gets a BOM before it even without one in the format, so that it
// reads back whole.
QByteArray encode_document(const TextSnapshot &text, const DocumentFormat &format);

} // namespace lumen
