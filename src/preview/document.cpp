/*
 * Numbers the pieces of separately compiled parts as one sequence, through running sums that hold
 * each part's first global index and, at the end, the total. The constructor builds the sums,
 * part_of() searches them to find a piece's part, and piece() subtracts that part's start to reach
 * into its content. Copies share the contents by pointer.
 */
#include "preview/document.h"

#include <algorithm>

namespace lumen {

PreviewDocument::PreviewDocument(std::vector<PreviewPart> parts, const Palette &palette, std::vector<int> starts)
    : starts_(std::move(starts)), palette_(palette)
{
    // An empty part would give two parts the same first piece, and
    // part_of() one of them at random.
    std::erase_if(parts, [](const PreviewPart &p) { return !p.content || p.content->pieces.empty(); });
    parts_ = std::move(parts);
    starts_.resize(parts_.size() + 1);
    starts_[0] = 0;
    for (size_t i = 0; i < parts_.size(); ++i) starts_[i + 1] = starts_[i] + int(parts_[i].content->pieces.size());
}

PreviewDocument::Storage PreviewDocument::release() &&
{
    Storage out{std::move(parts_), std::move(starts_)};
    // Back to an empty document: the single 0 keeps piece_count() valid.
    parts_.clear();
    starts_.assign(1, 0);
    return out;
}

PreviewDocument PreviewDocument::whole(PreviewContent content, const Palette &palette)
{
    std::vector<PreviewPart> parts;
    parts.push_back({std::make_shared<const PreviewContent>(std::move(content)), 0});
    return PreviewDocument(std::move(parts), palette);
}

PreviewDocument PreviewDocument::in_palette(const Palette &palette) const
{
    PreviewDocument out = *this;
    out.palette_ = palette;
    return out;
}

int PreviewDocument::part_of(int index) const
{
    // The last part starting at or before the piece.
    const auto it = std::upper_bound(starts_.begin() + 1, starts_.end() - 1, index);
    // Parts of 3 and 2 pieces give starts_ {0, 3, 5}; only the 3 is searched, so index 2 yields
    // part 0 and index 3 part 1.
    return int(it - (starts_.begin() + 1));
}

PieceRef PreviewDocument::piece(int index) const
{
    const PreviewPart &part = parts_[size_t(part_of(index))];
    const Piece &p = part.content->pieces[size_t(index - starts_[size_t(&part - parts_.data())])];
    return {part.content.get(), shift_lines(p, part.line_shift)};
}

} // namespace lumen
