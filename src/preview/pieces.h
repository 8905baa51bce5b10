#pragma once
// What the preview widget shows, compiled on the render thread from
// render_preview's blocks into a flat form: one buffer of text, spans with
// shared styles, and a list of "pieces". A 10 MB document's blocks take about
// 170 MB; this form takes about 30.
//
// The widget scrolls through pieces, not blocks: a block is one piece, except
// that a table is cut into its rows, and a code block or any text longer than
// PIECE_MAX_BYTES into runs. A single huge block then costs no more to lay out
// after an edit than the few pieces on screen; the runs of a long paragraph
// start a new line where they meet, the one visible trace of the cut.
//
// Each piece carries a key, a hash of everything it draws, so the widget can
// keep the layout of a piece whose key did not change between two renders.
// Nothing here needs QtGui.
#include "core/markdown/blocks.h"

#include <QtGlobal>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lumen {

enum class PieceKind : quint8 { Text, ListEnd, Rule, Code, TableRow };

// Bytes [start, end) of PreviewContent::text in style `style`.
struct ContentSpan {
    quint32 start = 0;
    quint32 end = 0;
    quint32 style = 0; // index into PreviewContent::styles
};

// Bytes [start, end) of PreviewContent::text that link to the destination
// at bytes [destination_begin, destination_end) of
// PreviewContent::destinations: one buffer for them all, not a string each
// (a 10 MB document has tens of thousands of links).
struct ContentLink {
    quint32 start = 0;
    quint32 end = 0;
    quint32 destination_begin = 0;
    quint32 destination_end = 0;
};

struct ContentCell {
    quint32 begin = 0, end = 0;           // bytes of PreviewContent::text
    quint32 span_begin = 0, span_end = 0; // its spans
};

struct ContentTable {
    quint32 first_alignment = 0; // into PreviewContent::alignments
    quint32 alignment_count = 0; // one per column, or none
    quint32 columns = 0;         // the alignments, or the widest row without them
};

// Kept for every piece of a document (some 330,000 for 10 MB), so packed:
// 40 bytes. A run's spans are not kept in it: spans_touching() finds them.
struct Piece {
    PieceKind kind = PieceKind::Text;
    BlockKind block = BlockKind::Paragraph; // Text: the kind of its block
    quint8 level = 0;                       // Text: heading level
    bool in_quote : 1 = false;              // Text: a quoted paragraph
    bool header : 1 = false;                // TableRow
    bool first : 1 = true; // carries the block's top margin, padding or frame
    bool last : 1 = true;  // carries the block's bottom margin, padding or frame
    qint32 depth = 0;      // Text: list item depth
    // Text, Code: the run's bytes of PreviewContent::text (a line break where
    // two runs meet belongs to neither). TableRow: the row's cells.
    quint32 begin = 0, end = 0;
    quint32 table = 0; // TableRow: index into PreviewContent::tables
    // Rough size for height estimates of pieces not laid out yet: characters
    // (the widest cell of a row) and line breaks, at most ROUGH_MAX each. A
    // run is cut long before that; only a table cell can be longer, and its
    // row is measured once it comes near the view.
    static constexpr quint32 ROUGH_MAX = 0xFFFF;
    quint16 chars = 0;
    quint16 breaks = 0;
    // 1-based source lines the piece came from: a table row's line; a code
    // run's own lines; a text run, whose line breaks may be soft ones that
    // became spaces, its block's lines. Not part of the key: moving a block
    // down the document changes nothing it draws.
    qint32 first_line = 0, last_line = 0;
    quint64 key = 0;
};
static_assert(sizeof(Piece) <= 40, "a piece per few dozen bytes of text: keep it small");

struct PreviewContent {
    QByteArray text; // every block's text, one after the other (UTF-8)
    std::vector<ContentSpan> spans;
    std::vector<ContentLink> links; // in text order
    QByteArray destinations;        // every link's destination, one after the other
    // Each distinct span style once, shared by every content (shared_style).
    std::vector<const RunStyle *> styles;
    std::vector<ContentCell> cells;
    std::vector<ContentTable> tables;
    std::vector<TableAlignment> alignments;
    std::vector<Piece> pieces; // in drawing order

    // The destination of the link covering byte `at`; nothing when none does.
    std::optional<std::string_view> link_at(quint32 at) const;

    std::string_view bytes(quint32 begin, quint32 end) const
    {
        return {text.constData() + begin, std::size_t(end - begin)};
    }
};

// The spans of `content` that touch its bytes [begin, end), as [first, last)
// indices into its spans: those of a text or code run. Spans are in order and
// never overlap, so their ends are in order too, and two binary searches
// find them.
std::pair<quint32, quint32> spans_touching(const PreviewContent &content, quint32 begin, quint32 end);

// Blocks up to PIECE_MAX_BYTES are one piece. Longer ones are cut where the
// content says so, not at fixed offsets, so that an edit moves none of the
// cuts in the text around it and only the piece it touches changes: a cut
// follows a space or line break (code: a line break) whose preceding word
// (code: line) hashes to a multiple of the cut rate, once the run has
// PIECE_MIN_BYTES; a run with no such place is cut at PIECE_MAX_BYTES.
inline constexpr qsizetype PIECE_MIN_BYTES = 512;
inline constexpr qsizetype PIECE_MAX_BYTES = 8192;
inline constexpr quint32 TEXT_CUT_RATE = 256; // about one word in 256
inline constexpr quint32 CODE_CUT_RATE = 64;  // about one line in 64

// Flattens the blocks, cuts them into pieces and keys them. Their colours
// stay roles: a key names what a piece draws in any appearance.
PreviewContent compile_preview(const std::vector<PreviewBlock> &blocks);

// The one copy of `style` (whose hash is `key`) that every content points
// to: a 10 MB document's sections held some 80,000 copies of a handful of
// styles, 18 MB.
const RunStyle *shared_style(const RunStyle &style, quint64 key);

} // namespace lumen
