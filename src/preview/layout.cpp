/*
 * Keeps a column's geometry as heights per piece plus their running sums, and turns y positions
 * into pieces by binary search in those sums. splice(), estimate() and measure() change heights
 * without summing again, so sum_tops() has to run before positions are read. unchanged_ends()
 * finds what two documents share at both ends, leaving the middle range as the one that differs.
 */
#include "preview/layout.h"

#include <algorithm>

namespace lumen {

int PreviewLayout::piece_at(double y) const
{
    // tops_[i + 1] is the bottom of piece i.
    const auto it = std::upper_bound(tops_.begin() + 1, tops_.end(), y);
    return int(it - (tops_.begin() + 1));
}

PreviewLayout::Anchor PreviewLayout::anchor_at(double y) const
{
    Anchor a;
    a.index = std::min(piece_at(y), size());
    a.offset = y - top(a.index);
    return a;
}

double PreviewLayout::y_of(const Anchor &anchor) const
{
    // The clamp takes a default anchor's -1 to the first piece, and an index beyond a shortened
    // column to its bottom.
    return top(std::clamp(anchor.index, 0, size())) + anchor.offset;
}

void PreviewLayout::assign(int n)
{
    heights_.assign(size_t(n), 0.0);
    exact_.assign(size_t(n), 0);
    tops_.assign(size_t(n) + 1, 0.0);
}

void PreviewLayout::splice(int at, int gone, int added)
{
    const auto first = size_t(at);
    if (added > gone) {
        const auto more = size_t(added - gone);
        // With 2 gone and 3 added at piece 5, one height of 0 goes in at 7; pieces 5 and 6 keep
        // theirs as guesses.
        heights_.insert(heights_.begin() + qsizetype(first + size_t(gone)), more, 0.0);
        exact_.insert(exact_.begin() + qsizetype(first + size_t(gone)), more, 0);
    } else if (gone > added) {
        heights_.erase(heights_.begin() + qsizetype(first + size_t(added)), heights_.begin() + qsizetype(first + size_t(gone)));
        exact_.erase(exact_.begin() + qsizetype(first + size_t(added)), exact_.begin() + qsizetype(first + size_t(gone)));
    }
    for (size_t i = first; i < first + size_t(added); ++i) exact_[i] = 0;
    tops_.resize(heights_.size() + 1);
}

bool PreviewLayout::measure(int i, double height)
{
    exact_[size_t(i)] = 1;
    if (heights_[size_t(i)] == height) return false;
    heights_[size_t(i)] = height;
    return true;
}

void PreviewLayout::sum_tops(int from)
{
    tops_.resize(heights_.size() + 1);
    tops_[0] = 0;
    // Builds on tops_[from], which must already be right.
    for (size_t i = size_t(std::max(from, 0)); i < heights_.size(); ++i) tops_[i + 1] = tops_[i] + heights_[i];
}

std::pair<size_t, size_t> unchanged_ends(const PreviewDocument &old, const PreviewDocument &fresh)
{
    const auto &a = old.parts(), &b = fresh.parts();
    size_t parts_before = 0, parts_after = 0;
    while (parts_before < a.size() && parts_before < b.size() && a[parts_before].content == b[parts_before].content)
        ++parts_before;
    while (parts_after < a.size() - parts_before && parts_after < b.size() - parts_before
           && a[a.size() - 1 - parts_after].content == b[b.size() - 1 - parts_after].content)
        ++parts_after;
    const size_t old_n = size_t(old.piece_count()), new_n = size_t(fresh.piece_count());
    size_t prefix = size_t(old.first_piece(int(parts_before)));
    size_t suffix = old_n - size_t(old.first_piece(int(a.size() - parts_after)));
    // Neither loop enters what the other end has claimed, so equal keys are not counted twice:
    // keys A A becoming A A A give prefix 2, suffix 0.
    while (prefix < old_n - suffix && prefix < new_n - suffix
           && old.part_piece(int(prefix)).key == fresh.part_piece(int(prefix)).key)
        ++prefix;
    while (suffix < old_n - prefix && suffix < new_n - prefix
           && old.part_piece(int(old_n - 1 - suffix)).key == fresh.part_piece(int(new_n - 1 - suffix)).key)
        ++suffix;
    return {prefix, suffix};
}

} // namespace lumen
