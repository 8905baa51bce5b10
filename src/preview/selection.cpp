/*
 * Holds a text selection as an anchor and a moving end, either of which may come first in the
 * document. begin() records a unit and the span it starts from, and extend() reads both, so for
 * words and blocks begin() has to run first. After a new render follow() carries the positions
 * over or clears them, and range_in() cuts the selection down to one text part.
 */
#include "preview/selection.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace lumen {

bool PreviewSelection::set(PreviewPosition anchor, PreviewPosition end)
{
    if (anchor == anchor_ && end == end_) return false;
    anchor_ = anchor;
    end_ = end;
    return true;
}

void PreviewSelection::begin(const PreviewDocument &document, Unit unit, PreviewPosition at)
{
    // Set before the call below, because unit_at() reads unit_ to choose the kind of span.
    unit_ = unit;
    origin_ = unit_at(document, at);
}

bool PreviewSelection::extend(const PreviewDocument &document, PreviewPosition to)
{
    // Characters need no origin: the anchor stays where set() last put it, since begin() does not
    // move it.
    if (unit_ == Unit::Character) return set(anchor_, to);
    const auto [start, end] = unit_at(document, to);
    // Going backwards, the anchor jumps to the far end of the origin. With an origin word at
    // offsets 4 to 9, a pointer in the word at 0 to 3 gives anchor 9 and end 0; one in the word at
    // 10 to 15 gives anchor 4 and end 15.
    if (start < origin_.first) return set(origin_.second, start);
    return set(origin_.first, std::max(end, origin_.second));
}

std::pair<PreviewPosition, PreviewPosition> PreviewSelection::unit_at(const PreviewDocument &document,
                                                                      PreviewPosition p) const
{
    if (document.empty()) return {p, p};
    if (unit_ == Unit::Block) {
        const auto [first, last] = block_of_piece(document, p.piece);
        const PreviewContent &content = document.content_of(last);
        const Piece &piece = document.part_piece(last);
        const int parts = part_count(content, piece);
        PreviewPosition end{last, 0, 0};
        // The end lies after the last character of the last part; a piece without parts ends at
        // offset 0.
        if (parts > 0) end = {last, parts - 1, int(part_text(content, piece, parts - 1).size())};
        return {PreviewPosition{first, 0, 0}, end};
    }
    if (unit_ == Unit::Word) {
        const PreviewContent &content = document.content_of(p.piece);
        const Piece &piece = document.part_piece(p.piece);
        if (p.part >= part_count(content, piece)) return {p, p};
        const QString text = part_text(content, piece, p.part);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        finder.setPosition(p.offset);
        // toPreviousBoundary() moves strictly backwards, so at the start of a word it would leave
        // that word. In "one two", offset 4 stays the start, while offset 5 steps back to 4.
        const bool at_start = finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem);
        qsizetype start = at_start ? p.offset : finder.toPreviousBoundary();
        // The search backwards may have moved the finder, so the search forwards starts from the
        // offset again.
        finder.setPosition(p.offset);
        qsizetype end = finder.toNextBoundary();
        // The finder answers -1 when there is no further boundary; the text's own ends stand in.
        if (start < 0) start = 0;
        if (end < 0) end = text.size();
        return {PreviewPosition{p.piece, p.part, int(start)}, PreviewPosition{p.piece, p.part, int(end)}};
    }
    return {p, p};
}

bool PreviewSelection::follow(const PreviewDocument *old, const PreviewDocument &fresh, bool reuse, size_t prefix,
                              size_t old_suffix_start)
{
    if (empty()) {
        // The bare caret position is dropped too, as its piece may not exist in the new document;
        // nothing selected was lost, hence true.
        anchor_ = end_ = {};
        return true;
    }
    const PreviewPosition from = start(), to = end();
    const size_t old_n = old ? size_t(old->piece_count()) : 0, new_n = size_t(fresh.piece_count());
    bool keep = false;
    if (reuse) {
        // Pieces before the edit keep their places, those after it move by
        // the change in count; a selection that reaches into the edit goes.
        if (size_t(to.piece) < prefix) {
            keep = true;
        } else if (size_t(from.piece) >= old_suffix_start) {
            // Signed, because the count may shrink: from 10 pieces to 8 the shift is -2, and a
            // selection in pieces 7 to 9 moves to 5 to 7.
            const int shift = int(new_n) - int(old_n);
            anchor_.piece += shift;
            end_.piece += shift;
            keep = true;
        }
    } else if (old && old_n == new_n) {
        // A new look or width: the same text in the same places stays selected.
        keep = plain_text(*old, from, to) == plain_text(fresh, from, to);
    }
    if (keep) return true;
    anchor_ = end_ = {};
    // Back to characters, so that a later extend() does not use origin_, which still holds
    // positions from the old document.
    unit_ = Unit::Character;
    return false;
}

std::pair<int, int> PreviewSelection::range_in(int index, int part, int length) const
{
    const PreviewPosition from = start(), to = end();
    if (empty() || index < from.piece || index > to.piece) return {0, 0};
    // Starts from the whole part and narrows it only in the first and last piece. For a selection
    // ending in piece 4, part 1, offset 5, an earlier part of that piece keeps its full end, part
    // 1 stops at 5 and part 2 gets nothing.
    int begin = 0, stop = length;
    if (index == from.piece) {
        if (part < from.part) return {0, 0};
        if (part == from.part) begin = from.offset;
    }
    if (index == to.piece) {
        if (part > to.part) return {0, 0};
        if (part == to.part) stop = to.offset;
    }
    // Offsets beyond the given length are cut to it; a range that shrinks to nothing is returned
    // as {0, 0}.
    begin = std::clamp(begin, 0, length);
    stop = std::clamp(stop, 0, length);
    if (stop <= begin) return {0, 0};
    return {begin, stop};
}

} // namespace lumen
