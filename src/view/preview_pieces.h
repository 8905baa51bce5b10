#pragma once
// The preview widget scrolls through "pieces", not blocks: a block is one
// piece, except that a table is cut into its rows, a code block into runs of
// lines, and any text longer than a few kilobytes into runs that end at a
// space or line break. A single huge block then costs no more to lay out
// after an edit than the few pieces on screen; a long text's runs start a
// new line where they meet, the one visible trace of the cut.
//
// Each piece carries a key, a hash of everything it draws, so the widget can
// keep the layout of a piece whose key did not change between two renders.
// Splitting runs on the render thread; it needs nothing of QtGui.
#include "core/markdown/preview.h"

#include <QtGlobal>
#include <span>
#include <vector>

namespace lumen {

enum class PieceKind : quint8 { Text, ListEnd, Rule, Code, TableRow };

struct Piece {
    quint32 block = 0; // index into the block list
    // Text, Code: the run's bytes [begin, end) of the block's text (a line
    // break where two runs meet belongs to neither). TableRow: begin is the row.
    quint32 begin = 0;
    quint32 end = 0;
    PieceKind kind = PieceKind::Text;
    bool first = true; // carries the block's top margin, padding or frame
    bool last = true;  // carries the block's bottom margin, padding or frame
    // Rough size for height estimates of pieces not laid out yet: characters
    // (the widest cell of a row) and line breaks (lines of a code run).
    quint32 chars = 0;
    quint32 breaks = 0;
    quint64 key = 0;
};

struct PreviewContent {
    std::vector<PreviewBlock> blocks;
    std::vector<Piece> pieces; // in drawing order
    Palette palette;           // the blocks were rendered with it
};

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

// Cuts the blocks into pieces and keys them.
std::vector<Piece> split_into_pieces(const std::vector<PreviewBlock> &blocks);

// The spans that touch bytes [begin, end) of `text`.
std::span<const StyledSpan> spans_within(const StyledText &text, qsizetype begin, qsizetype end);

// Columns of a table: one per alignment, or the widest row when there are none.
int table_columns(const PreviewBlock &table);

} // namespace lumen
