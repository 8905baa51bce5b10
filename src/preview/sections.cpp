/*
 * Keeps each section's blocks as parsed; blocks() joins copies of them into one list, since the
 * kept ones are const and count lines from their section.
 */
#include "preview/sections_impl.h"

namespace lumen {

template class BasicPreviewSections<std::vector<PreviewBlock>>;

PreviewSections::PreviewSections()
    : BasicPreviewSections([](std::vector<PreviewBlock> &&blocks) {
          return std::make_shared<const std::vector<PreviewBlock>>(std::move(blocks));
      })
{
}

std::vector<PreviewBlock> PreviewSections::blocks() const
{
    std::vector<PreviewBlock> out;
    size_t count = 0;
    for (const Section &s : sections()) count += s.kept->size();
    out.reserve(count);
    for (const Section &s : sections()) {
        const int shift = s.first_line - 1;
        for (const PreviewBlock &b : *s.kept) {
            PreviewBlock &copy = out.emplace_back(b);
            if (copy.first_line) copy.first_line += shift, copy.last_line += shift;
            for (TableRow &row : copy.rows)
                if (row.line) row.line += shift;
        }
    }
    return out;
}

} // namespace lumen
