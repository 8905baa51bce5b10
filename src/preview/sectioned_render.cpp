/*
 * Renders a document by bringing the sections up to date, from edits or a whole text, and listing
 * their kept contents as parts. Content is compiled by the callback given to sections_, only when
 * a section is parsed. recycle() hands the lists of a finished document to the next render().
 */
#include "preview/sectioned_render.h"

#include "preview/sections_impl.h"

#include <utility>

namespace lumen {

template class BasicPreviewSections<PreviewContent>;

SectionedRender::SectionedRender()
    : sections_([](std::vector<PreviewBlock> &&blocks) {
          auto content = std::make_shared<PreviewContent>(compile_preview(blocks));
          // Kept until the section changes: without the room left for growth.
          content->spans.shrink_to_fit();
          content->pieces.shrink_to_fit();
          content->styles.shrink_to_fit();
          content->cells.shrink_to_fit();
          content->destinations.squeeze();
          return std::shared_ptr<const PreviewContent>(std::move(content));
      })
{
}

std::optional<PreviewDocument> SectionedRender::render(RenderInput input, const Palette &palette)
{
    if (input.edits) {
        if (!sections_.apply(*input.edits)) return std::nullopt;
    } else {
        const QByteArray utf8 = input.text.toUtf8();
        // The UTF-8 copy is all update() needs, so the snapshot is let go before the parse.
        input.text = TextSnapshot();
        sections_.update(utf8);
    }
    std::vector<PreviewPart> parts = std::move(spare_.parts);
    parts.clear();
    parts.reserve(sections_.sections().size());
    for (const ContentSections::Section &s : sections_.sections()) parts.push_back({s.kept, s.first_line - 1});
    return PreviewDocument(std::move(parts), palette, std::exchange(spare_.starts, {}));
}

void SectionedRender::recycle(PreviewDocument &&document)
{
    spare_ = std::move(document).release();
    // Drops the references to section contents but keeps the vector's capacity for the next
    // render.
    spare_.parts.clear();
}

} // namespace lumen
