#pragma once
// Where each piece of a preview document sits in its column: its outer
// height (margins included, since neighbouring margins add up), whether that
// height was measured or only estimated, and the tops these heights sum to.
// Nothing here lays text out: the widget measures pieces near the view and
// estimates the rest, and this model keeps the geometry both give, so that
// it is the same on the render thread (a new document estimated whole) and
// on the UI thread, and is tested without widgets.
#include "preview/document.h"

#include <utility>
#include <vector>

namespace lumen {

class PreviewLayout {
public:
    // A place in the column: the piece at it and how far into that piece.
    struct Anchor {
        int index = -1;
        double offset = 0;
    };

    int size() const { return int(heights_.size()); }
    // Top of piece `i`; top(size()) is the column's bottom.
    double top(int i) const { return tops_[size_t(i)]; }
    double bottom() const { return tops_.back(); }
    double height(int i) const { return heights_[size_t(i)]; }
    bool exact(int i) const { return exact_[size_t(i)] != 0; }

    // The first piece whose bottom is below `y`; size() when none is.
    int piece_at(double y) const;
    // The piece at `y` (size() past the end) and how far `y` is below its top.
    Anchor anchor_at(double y) const;
    // Where an anchor lies now that heights may have changed.
    double y_of(const Anchor &anchor) const;

    // `n` pieces, none measured yet, of height 0 until estimated.
    void assign(int n);
    // Pieces [at, at + gone) give way to `added` new ones, all unmeasured:
    // as many as were there keep those heights as guesses (an edit in place
    // most likely keeps its height), any more start at 0 until estimated.
    // The pieces after them keep their heights. Tops are summed again only
    // by sum_tops().
    void splice(int at, int gone, int added);
    // A guess from a piece's length: not exact.
    void estimate(int i, double height)
    {
        heights_[size_t(i)] = height;
        exact_[size_t(i)] = 0;
    }
    // The piece's height from its layout. True when that differs from the
    // height it had; its tops and those after it then need sum_tops().
    bool measure(int i, double height);
    // Tops again from piece `from` on, after its height or a later one changed.
    void sum_tops(int from = 0);

private:
    std::vector<double> heights_;
    std::vector<char> exact_;      // not vector<bool>: read per piece on every paint
    std::vector<double> tops_{0.0}; // size() + 1
};

// How many pieces at the start and at the end of `fresh` are those of `old`.
// Parts an edit did not touch are the very same parts: they are skipped
// whole, and only the pieces of the parts it did touch compare by key.
std::pair<size_t, size_t> unchanged_ends(const PreviewDocument &old, const PreviewDocument &fresh);

} // namespace lumen
