#pragma once
// What the preview widget shows: the compiled contents of the document's
// sections, each as it was compiled, one after the other. Nothing is joined:
// an edit replaces the parts it touched and shares every other part with
// the document before it, so showing an edit costs what the edit changed,
// not what the document holds. A part whose pointer is unchanged between
// two documents is unchanged.
//
// A piece's offsets (text, spans, cells, tables) and styles belong to its
// part's content; its source lines are the part's plus the part's line
// shift. A block never spans two parts. Nothing here needs QtGui.
#include "preview/pieces.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace lumen {

struct PreviewPart {
    std::shared_ptr<const PreviewContent> content; // never null
    qint32 line_shift = 0;                         // added to its pieces' lines; line 0 stays 0
};

// A piece as the document numbers its lines, and the content it reads from.
struct PieceRef {
    const PreviewContent *content = nullptr;
    Piece piece;
};

class PreviewDocument {
public:
    PreviewDocument() = default;
    // Parts without pieces are left out: every part holds a piece. `starts`:
    // memory for the piece index (its contents are dropped).
    PreviewDocument(std::vector<PreviewPart> parts, const Palette &palette, std::vector<int> starts = {});
    // One whole content as a single part, shown in `palette`.
    static PreviewDocument whole(PreviewContent content, const Palette &palette);

    // The appearance the document is shown in. Its content names colour
    // roles, not colours, so it is the same in every appearance.
    const Palette &palette() const { return palette_; }
    // The same parts shown in `palette`: an appearance switch copies a
    // pointer per part and parses nothing.
    PreviewDocument in_palette(const Palette &palette) const;
    int piece_count() const { return starts_.empty() ? 0 : starts_.back(); }
    bool empty() const { return piece_count() == 0; }

    const std::vector<PreviewPart> &parts() const { return parts_; }

    // Its lists, given up for the next document to be built in their memory:
    // on a large document they are hundreds of kilobytes, and fresh memory
    // costs a page fault per page. The parts are still held.
    struct Storage {
        std::vector<PreviewPart> parts;
        std::vector<int> starts;
    };
    Storage release() &&;
    // The part holding piece `index` (0 <= index < piece_count()).
    int part_of(int index) const;
    // Global index of the first piece of part `part`; of parts().size(): piece_count().
    int first_piece(int part) const { return starts_[size_t(part)]; }

    // Piece `index` with its lines shifted into the document, and its content.
    PieceRef piece(int index) const;
    // Piece `index` as its part has it: lines not shifted.
    const Piece &part_piece(int index) const
    {
        const int part = part_of(index);
        return parts_[size_t(part)].content->pieces[size_t(index - starts_[size_t(part)])];
    }
    const PreviewContent &content_of(int index) const { return *parts_[size_t(part_of(index))].content; }

    // Calls f(index, content, piece) for the pieces [from, to) in order, one
    // search in all; pieces as their parts have them (lines not shifted).
    template <typename F> void for_each_piece(int from, int to, F &&f) const
    {
        if (from >= to) return;
        for (size_t part = size_t(part_of(from)); part < parts_.size() && starts_[part] < to; ++part) {
            const PreviewContent &c = *parts_[part].content;
            const int base = starts_[part];
            const int end = std::min(to, starts_[part + 1]);
            for (int i = std::max(from, base); i < end; ++i) f(i, c, c.pieces[size_t(i - base)]);
        }
    }

private:
    std::vector<PreviewPart> parts_;
    std::vector<int> starts_{0}; // starts_[p]: first piece of part p; size parts + 1
    Palette palette_;
};

// A piece's lines moved by `shift`; line 0 ("no line") stays.
inline Piece shift_lines(Piece p, qint32 shift)
{
    if (p.first_line) p.first_line += shift, p.last_line += shift;
    return p;
}

} // namespace lumen
