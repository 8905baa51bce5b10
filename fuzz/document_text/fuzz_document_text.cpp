// A file's bytes as a document: decoding them (BOM, UTF-8, NUL, CR and
// CRLF) and saving the tab. Saving an unedited tab writes back exactly the
// bytes read, whatever their line endings; an edited one, reopened, reads
// as the text that was saved, in the file's format where the text shows it.
#include "core/document_text.h"
#include "fuzz_check.h"
#include "workspace/save_snapshot.h"

#include <QByteArrayView>
#include <fuzzer/FuzzedDataProvider.h>

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string raw = in.ConsumeRandomLengthString(size);
    const QByteArray bytes(raw.data(), qsizetype(raw.size()));
    const auto decoded = decode_document(bytes);
    FUZZ_CHECK(decoded.has_value() == QByteArrayView(bytes).isValidUtf8());
    if (!decoded) return 0;
    FUZZ_CHECK(!decoded->text.contains(u'\r'));
    FUZZ_CHECK(decoded->format.bom == bytes.startsWith("\xEF\xBB\xBF"));

    TabDocument tab;
    tab.adopt_as_saved({decoded->text, QStringLiteral("/doc.md"), decoded->format, bytes, std::nullopt});
    FUZZ_CHECK(snapshot_for_save(tab).bytes == bytes);

    // Bytes already in the document's own form come back from the text alone.
    const QByteArray canonical = encode_document(decoded->text, decoded->format);
    const auto again = decode_document(canonical);
    FUZZ_CHECK(again && again->text == decoded->text && again->format.bom == decoded->format.bom);
    if (decoded->text.contains(u'\n')) FUZZ_CHECK(again->format == decoded->format);
    FUZZ_CHECK(encode_document(again->text, again->format) == canonical);

    // An edit as the editor makes it: no carriage returns, whole characters.
    QString text = decoded->text;
    const qsizetype from = in.ConsumeIntegralInRange<qsizetype>(0, text.size());
    const qsizetype removed = in.ConsumeIntegralInRange<qsizetype>(0, text.size() - from);
    QString added = QString::fromUtf8(in.ConsumeRandomLengthString(64));
    added.replace(u'\r', u'\n');
    text.replace(from, removed, added);
    if (text.isValidUtf16() && text != decoded->text) {
        tab.content.set(text);
        const QByteArray saved = snapshot_for_save(tab).bytes;
        const auto reopened = decode_document(saved);
        FUZZ_CHECK(reopened && reopened->text == text);
    }
    return 0;
}
