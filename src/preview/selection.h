#pragma once
// The preview's selection, without widgets: from its anchor (where a drag
// began) to its end (where the pointer is), extended by characters, words
// (after a double-click) or whole blocks (after a triple-click), and kept
// through a new render as long as the pieces it covers are unchanged. The
// widget feeds it the places under the pointer and paints what it covers.
#include "preview/document.h"
#include "preview/plain_text.h"

#include <utility>

namespace lumen {

class PreviewSelection {
public:
    enum class Unit { Character, Word, Block };

    bool empty() const { return anchor_ == end_; }
    PreviewPosition anchor() const { return anchor_; }
    PreviewPosition focus() const { return end_; } // the caret
    PreviewPosition start() const { return std::min(anchor_, end_); }
    PreviewPosition end() const { return std::max(anchor_, end_); }

    // True when that changed the selection.
    bool set(PreviewPosition anchor, PreviewPosition end);
    // Starts extending by `unit` from the unit at `at`; a word or block is
    // then selected whole. Selects nothing itself: the caller decides.
    void begin(const PreviewDocument &document, Unit unit, PreviewPosition at);
    // The unit the selection started from, as begin() found it.
    std::pair<PreviewPosition, PreviewPosition> origin() const { return origin_; }
    // Moves the end to `to`, or to the far side of the unit there, the
    // origin unit staying whole. True when that changed the selection.
    bool extend(const PreviewDocument &document, PreviewPosition to);

    // The word or block around `p` (its start and end), by the current unit;
    // characters: `p` itself.
    std::pair<PreviewPosition, PreviewPosition> unit_at(const PreviewDocument &document, PreviewPosition p) const;

    // A new render replaced `old` by `fresh`. `reuse`: it kept the first
    // `prefix` pieces and those from `old_suffix_start` on (moved by the
    // change in count); else the same text in the same places stays
    // selected. Returns false when a selection was there and is gone.
    bool follow(const PreviewDocument *old, const PreviewDocument &fresh, bool reuse, size_t prefix,
                size_t old_suffix_start);

    // The selected UTF-16 range [first, second) of text part `part` of piece
    // `index`, whose text is `length` long; empty when none of it is.
    std::pair<int, int> range_in(int index, int part, int length) const;

private:
    PreviewPosition anchor_, end_;
    Unit unit_ = Unit::Character;
    std::pair<PreviewPosition, PreviewPosition> origin_;
};

} // namespace lumen
