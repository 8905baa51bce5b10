// Feeds arbitrary bytes to every Markdown output and checks what their
// consumers rely on: spans inside their text, ordered, not overlapping and on
// UTF-8 character boundaries; all text valid UTF-8; the HTML document framed
// around the body; the compiled pieces' offsets inside their content; the
// plain text the same whether read whole or through its index, with every
// part's text where the index says; source lines ascending and found again.
#include "core/markdown/html_body.h"
#include "core/markdown/html_document.h"
#include "core/markdown/blocks.h"
#include "fuzz_check.h"
#include "preview/document.h"
#include "preview/source_lines.h"
#include "preview/plain_text.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

using namespace lumen;

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so a byte whose top two bits are 10 lies inside
// a character. For "é" (C3 A9), index 1 fails because 0xA9 & 0xC0 is 0x80, while 0 and 2 pass. The
// end of the text is tested first, since a span may end there and no byte follows. The caller must
// already have checked that i is in range.
bool starts_character(const QByteArray &text, qsizetype i)
{
    return i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

void check_text(const StyledText &t)
{
    FUZZ_CHECK(QByteArrayView(t.text).isValidUtf8());
    qsizetype previous_end = 0;
    for (const StyledSpan &s : t.spans) {
        // Starting from 0 also rules out negative starts. Spans may touch but not be empty. This
        // range check must precede the next one, which indexes the text with both ends.
        FUZZ_CHECK(previous_end <= s.start && s.start < s.end && s.end <= t.text.size());
        FUZZ_CHECK(starts_character(t.text, s.start) && starts_character(t.text, s.end));
        previous_end = s.end;
    }
}

void check_blocks(const std::vector<PreviewBlock> &blocks)
{
    for (const PreviewBlock &b : blocks) {
        check_text(b.content);
        if (b.kind == BlockKind::Heading) FUZZ_CHECK(b.level >= 1 && b.level <= 6);
        if (b.kind == BlockKind::ListItem) FUZZ_CHECK(b.depth >= 1);
        for (const TableRow &row : b.rows) {
            // Cells are matched to columns by index, so each row needs exactly one cell per
            // alignment.
            FUZZ_CHECK(row.cells.size() == b.alignments.size());
            for (const StyledText &cell : row.cells) check_text(cell);
        }
    }
}

void check_content(const PreviewContent &c)
{
    const auto size = quint32(c.text.size());
    FUZZ_CHECK(QByteArrayView(c.text).isValidUtf8());
    // Unlike in check_text, an empty span passes here.
    for (const ContentSpan &s : c.spans) FUZZ_CHECK(s.start <= s.end && s.end <= size && s.style < c.styles.size());
    // A run's spans are found by binary search: they must be in order and
    // never overlap.
    for (size_t i = 1; i < c.spans.size(); ++i) FUZZ_CHECK(c.spans[i - 1].end <= c.spans[i].start);
    // A cell carries two ranges: begin and end count bytes of the text, span_begin and span_end
    // index the shared span list.
    for (const ContentCell &cell : c.cells) {
        FUZZ_CHECK(cell.begin <= cell.end && cell.end <= size);
        FUZZ_CHECK(cell.span_begin <= cell.span_end && cell.span_end <= c.spans.size());
    }
    // Tables share one alignment list and each takes a slice: a first_alignment of 3 with 2
    // columns needs at least 5 entries.
    for (const ContentTable &t : c.tables) FUZZ_CHECK(t.first_alignment + t.alignment_count <= c.alignments.size());
    qint32 previous_line = 0;
    // What begin and end count depends on the kind: cells for a table row, text bytes for text and
    // code.
    for (const Piece &p : c.pieces) {
        if (p.kind == PieceKind::TableRow) {
            FUZZ_CHECK(p.table < c.tables.size() && p.begin <= p.end && p.end <= c.cells.size());
        } else if (p.kind == PieceKind::Text || p.kind == PieceKind::Code) {
            FUZZ_CHECK(p.begin <= p.end && p.end <= size);
            const auto [first, last] = spans_touching(c, p.begin, p.end);
            FUZZ_CHECK(first <= last && last <= c.spans.size());
            // Both comparisons are strict, so for a piece 10..20 a span 5..10 must not be
            // returned, while 5..11 may be.
            for (quint32 i = first; i < last; ++i) FUZZ_CHECK(c.spans[i].start < p.end && c.spans[i].end > p.begin);
        }
        FUZZ_CHECK(p.first_line <= p.last_line);
        // Pieces with no positive first line are skipped and leave previous_line as it was. Equal
        // lines pass, as several pieces can come from one source line.
        if (p.first_line > 0) {
            FUZZ_CHECK(p.first_line >= previous_line);
            previous_line = p.first_line;
        }
    }
}

void check_plain_text(const PreviewDocument &d)
{
    const PlainTextIndex index(d);
    const QString &all = index.text();
    FUZZ_CHECK(plain_text(d, content_start(), content_end(d)) == all);
    // A selection dragged backwards must give the same text as one dragged forwards.
    FUZZ_CHECK(plain_text(d, content_end(d), content_start()) == all);
    for (int i = 0; i < d.piece_count(); ++i) {
        const PieceRef r = d.piece(i);
        for (int part = 0; part < part_count(*r.content, r.piece); ++part) {
            const QString text = part_text(*r.content, r.piece, part);
            // Comparing at the indexed offset, rather than searching, catches a wrong offset even
            // when the same text occurs elsewhere.
            FUZZ_CHECK(all.mid(index.offset_of({i, part, 0}), text.size()) == text);
        }
    }
    PreviewPosition previous;
    // Texts under 128 characters are probed at every offset, longer ones at roughly 64 places:
    // 1000 characters give a step of 15 and 67 probes. The minimum of 1 keeps the loop advancing
    // on short or empty text.
    const int step = std::max<int>(1, int(all.size() / 64));
    for (int offset = 0; offset <= all.size(); offset += step) {
        const PreviewPosition at = index.position_at(offset);
        FUZZ_CHECK(previous <= at);
        // The round trip starts from the position, not the offset, because neighbouring offsets
        // may share one position.
        FUZZ_CHECK(index.position_at(index.offset_of(at)) == at);
        previous = at;
    }
    // The step alternates whole and half lines up to 63, whatever the document's length, so short
    // documents are also asked about lines past their end. With no pieces, -1 is the only piece
    // index that passes.
    for (double line = 0; line < 64; line += 1.5) {
        const PiecePlace place = place_of_line(d, line);
        FUZZ_CHECK(place.piece >= -1 && place.piece < d.piece_count());
        FUZZ_CHECK(place.fraction >= 0 && place.fraction <= 1);
        (void)line_of_place(d, place);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes are not copied, so md is valid only during this call, and no terminating zero may
    // be assumed after them.
    const QByteArray md = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    static const Palette palette = Palette::for_mode(true);

    const std::vector<PreviewBlock> blocks = render_preview(md);
    check_blocks(blocks);
    PreviewContent content = compile_preview(blocks);
    check_content(content);
    // The content is moved away here, so its own checks have to run before this.
    check_plain_text(PreviewDocument::whole(std::move(content), palette));

    const QByteArray body = markdown_to_html_body(md);
    FUZZ_CHECK(QByteArrayView(body).isValidUtf8());
    const QByteArray doc = markdown_to_html_doc(md);
    const auto &frame = HTML_DOCUMENT_TEMPLATE;
    FUZZ_CHECK(doc.startsWith(QByteArrayView(frame.head.data(), qsizetype(frame.head.size()))));
    FUZZ_CHECK(doc.endsWith(QByteArrayView(frame.close.data(), qsizetype(frame.close.size()))));
    FUZZ_CHECK(doc.contains(body));
    FUZZ_CHECK(QByteArrayView(doc).isValidUtf8());
    return 0;
}
