#pragma once
// The preview widget scrolls through "pieces", not blocks: a block is one
// piece, except that a code block is cut into runs of lines and a table into
// its rows. A single huge code block or table then costs no more to show or
// edit than the few pieces on screen.
//
// Each piece carries a key, a hash of everything it draws, so the widget can
// keep the layout of a piece whose key did not change between two renders.
// Splitting runs on the render thread; it needs nothing of QtGui.
#include "core/markdown/preview.h"

#include <QtGlobal>
#include <vector>

namespace lumen {

enum class PieceKind : quint8 { Text, ListEnd, Rule, Code, TableRow };

struct Piece {
    quint32 block = 0; // index into the block list
    quint32 begin = 0; // Code: first byte of the run; TableRow: the row
    quint32 end = 0;   // Code: byte after the run (a line break between runs belongs to neither)
    PieceKind kind = PieceKind::Text;
    bool first = true; // Code, TableRow: carries the block's top padding or frame
    bool last = true;  // Code, TableRow: carries the bottom padding or frame and the margin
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

// Lines per piece of a code block.
inline constexpr int CODE_LINES_PER_PIECE = 40;

// Cuts the blocks into pieces and keys them.
std::vector<Piece> split_into_pieces(const std::vector<PreviewBlock> &blocks);

// Columns of a table: one per alignment, or the widest row when there are none.
int table_columns(const PreviewBlock &table);

} // namespace lumen
