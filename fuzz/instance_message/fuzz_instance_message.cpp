// The message a second launch sends over the single-instance socket, read
// from arbitrary bytes: whatever decodes is bounded as the header promises
// (entries, their size, absolute paths or file URLs, a plausible token) and
// survives encoding again unchanged; a current-format message encodes back
// to exactly its bytes.
#include "fuzz_check.h"
#include "platform/single_instance.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto message = SingleInstance::decode(bytes);
    if (!message) return 0;
    FUZZ_CHECK(message->documents.size() <= SingleInstance::MAX_ENTRIES);
    FUZZ_CHECK(message->activation_token.isEmpty() || SingleInstance::is_valid_token(message->activation_token));
    for (const QString &doc : message->documents) {
        FUZZ_CHECK(!doc.isEmpty() && !doc.contains(QChar(0)));
        FUZZ_CHECK(doc.toUtf8().size() <= SingleInstance::MAX_ENTRY_BYTES);
        FUZZ_CHECK(doc.startsWith(u'/') || doc.startsWith(QStringLiteral("file://")));
    }
    const QByteArray again = SingleInstance::encode(*message);
    const auto decoded = SingleInstance::decode(again);
    FUZZ_CHECK(decoded && decoded->documents == message->documents
               && decoded->activation_token == message->activation_token);
    // The older format has no token field; the current one is written back byte for byte.
    const qsizetype header = again.indexOf('\n') + 1; // the current format's magic line
    if (bytes.startsWith(again.left(header))) FUZZ_CHECK(again == bytes);
    return 0;
}
