#pragma once
// Source lines and the preview's pieces: which piece shows a line of the
// Markdown source and which line a place in a piece came from. Each piece
// covers its lines [first, last]; a place inside it is spread evenly over
// them, so long code blocks and tables track line by line. Binary searches:
// no step walks the document. Nothing here needs QtGui.
#include "preview/document.h"

namespace lumen {

// A piece and how far into its height (0..1).
struct PiecePlace {
    int piece = -1;
    double fraction = 0;
    bool operator==(const PiecePlace &) const = default;
};

// The source lines (from 1) piece `p` came from; {0, 0} when it has none.
std::pair<int, int> piece_lines(const Piece &p);

// Where line `line` (from 1; the fraction is how far into it) shows: the
// first piece whose lines reach it; a line between blocks shows at the top
// of the next block. Past the end: the last piece's end. No pieces: piece -1.
PiecePlace place_of_line(const PreviewDocument &document, double line);

// The source line (from 1, with a fraction) that a place shows.
double line_of_place(const PreviewDocument &document, PiecePlace place);

} // namespace lumen
