#include "core/document_text.h"

#include <QStringDecoder>

namespace lumen {

std::optional<DecodedDocument> decode_document(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;

    DecodedDocument doc;
    // The decoder already drops a leading BOM; remember that it was there.
    doc.format.bom = bytes.startsWith("\xEF\xBB\xBF");
    if (!doc.format.bom && text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    // The style is CRLF when the first line break is CRLF. Every CR, paired
    // or lone, becomes a line break in the editor, as the editor would do.
    const qsizetype first_lf = text.indexOf(u'\n');
    const qsizetype first_cr = text.indexOf(u'\r');
    if (first_cr >= 0 && first_lf == first_cr + 1) doc.format.line_ending = LineEnding::CrLf;
    if (first_cr >= 0) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    doc.text = std::move(text);
    return doc;
}

QByteArray encode_document(const TextSnapshot &text, const DocumentFormat &format)
{
    QByteArray out;
    // A text that starts with U+FEFF (a deletion left it first) gets a BOM
    // in front of it all the same: read back, the first U+FEFF of a file is
    // taken for a BOM, and the character the user has would be gone.
    if (format.bom || text.startsWith(QChar(0xFEFF))) out = QByteArray("\xEF\xBB\xBF");
    if (format.line_ending == LineEnding::Lf) {
        if (out.isEmpty()) return text.toUtf8();
        return out + text.toUtf8();
    }
    // Chunk by chunk: a large text is not copied whole to change its line
    // breaks (no chunk splits a pair, so each converts as in the whole).
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.chunk_count(); ++i) {
        QString copy = text.chunk(i).toString();
        copy.replace(u'\n', QStringLiteral("\r\n"));
        out += copy.toUtf8();
    }
    return out;
}

} // namespace lumen
