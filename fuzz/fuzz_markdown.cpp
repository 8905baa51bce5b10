// Feeds arbitrary bytes to both Markdown outputs and checks what their
// consumers rely on: spans inside their text, ordered, not overlapping and on
// UTF-8 character boundaries; all text valid UTF-8; the document framed.
#include "core/markdown/html_document.h"
#include "core/markdown/preview.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

namespace {

void check(bool ok)
{
    if (!ok) __builtin_trap();
}

// A byte of the form 10xxxxxx continues a character, and masking with 0xC0 finds it: 0x41 and 0xC3
// pass, 0xA9 does not. The end of the text counts as a boundary and is tested first, so text[i] is
// not read there.
bool starts_character(const QByteArray &text, qsizetype i)
{
    return i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

void check_text(const lumen::StyledText &t)
{
    check(QByteArrayView(t.text).isValidUtf8());
    qsizetype previous_end = 0;
    for (const lumen::StyledSpan &s : t.spans) {
        // Touching spans pass, empty ones fail: in a text of 5 bytes 0-3 and 3-5 are fine, 0-3 and
        // 2-5 are not. This must come before the boundary test, which indexes the text with both
        // ends.
        check(previous_end <= s.start && s.start < s.end && s.end <= t.text.size());
        check(starts_character(t.text, s.start) && starts_character(t.text, s.end));
        previous_end = s.end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Borrows the fuzzer's bytes without copying, so md must not outlive this call.
    const QByteArray md = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    static const lumen::Palette palette = lumen::Palette::for_mode(true);

    for (const lumen::PreviewBlock &b : lumen::render_preview(md, palette)) {
        check_text(b.content);
        if (b.kind == lumen::BlockKind::Heading) check(b.level >= 1 && b.level <= 6);
        if (b.kind == lumen::BlockKind::ListItem) check(b.depth >= 1);
        for (const lumen::TableRow &row : b.rows) {
            // Alignments belong to columns, so a row with more or fewer cells would leave some
            // unmatched.
            check(row.cells.size() == b.alignments.size());
            for (const lumen::StyledText &cell : row.cells) check_text(cell);
        }
    }

    const QByteArray doc = lumen::markdown_to_html_doc(md);
    const auto &frame = lumen::HTML_DOCUMENT_TEMPLATE;
    check(doc.startsWith(QByteArrayView(frame.head.data(), qsizetype(frame.head.size()))));
    check(doc.endsWith(QByteArrayView(frame.close.data(), qsizetype(frame.close.size()))));
    check(QByteArrayView(doc).isValidUtf8());
    return 0;
}
