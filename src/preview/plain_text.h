#pragma once
// The preview's text as a reader sees it: places in it, the plain text of a
// stretch of it (what a copy puts on the clipboard), and the whole text with
// an index from places to offsets (what assistive technology reads).
//
// A place names a piece, a "part" of it (a table row's cell; the one text of
// any other piece that has text) and a UTF-16 offset into that part's text.
// Pieces without text (rules, list ends) have no parts; a place on them is
// part 0, offset 0 and stands between their neighbours.
//
// Plain text: the runs of one block join as they were cut (a line break where
// the cut took one), a table's cells are separated by tabs and its rows by
// line breaks, list items by one line break and every other block by an
// empty line. List markers are part of the items' text. Nothing here needs
// QtGui.
#include "preview/document.h"

#include <QString>
#include <compare>
#include <vector>

namespace lumen {

struct PreviewPosition {
    int piece = 0;
    int part = 0;
    int offset = 0; // UTF-16 units into the part's text
    auto operator<=>(const PreviewPosition &) const = default;
};

// Text parts of a piece: a row's cells, one for text and code, none else.
int part_count(const PreviewContent &content, const Piece &piece);
// Bytes of PreviewContent::text that a part shows.
std::pair<quint32, quint32> part_bytes(const PreviewContent &content, const Piece &piece, int part);
// A part's text with its line breaks as '\n'.
QString part_text(const PreviewContent &content, const Piece &piece, int part);

// The first and last piece of the block that piece `index` belongs to.
std::pair<int, int> block_of_piece(const PreviewDocument &document, int index);

// The first and last place of the whole document.
PreviewPosition content_start();
PreviewPosition content_end(const PreviewDocument &document);

// Plain text between two places, in either order.
QString plain_text(const PreviewDocument &document, PreviewPosition from, PreviewPosition to);

// The whole plain text and where each part starts in it.
class PlainTextIndex {
public:
    PlainTextIndex() = default;
    explicit PlainTextIndex(const PreviewDocument &document);

    const QString &text() const { return text_; }
    // Offset of a place in text(); a place inside no part goes to the
    // start of the next part.
    int offset_of(PreviewPosition position) const;
    // The place at an offset of text(); offsets between parts (separators)
    // go to the end of the part before them.
    PreviewPosition position_at(int offset) const;

private:
    struct PartStart {
        PreviewPosition at; // offset 0
        int offset = 0;     // in text_
        int length = 0;
    };
    QString text_;
    std::vector<PartStart> starts_; // in order of both place and offset
};

} // namespace lumen
