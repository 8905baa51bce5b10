#pragma once
// The render thread's side of incremental previews: each section of the
// document is compiled into content of its own once, when it is parsed, and
// a render joins the sections' contents into the one the widget shows. A
// keystroke then parses and compiles only the sections it touched.
#include "core/markdown/preview_sections.h"
#include "view/preview_pieces.h"

#include <QString>
#include <memory>

namespace lumen {

// One section's compiled content and how far its lines move in the document.
struct ContentPart {
    const PreviewContent *content = nullptr;
    int line_shift = 0;
};

// The parts one after the other: equal to compile_preview() of all their
// blocks at once (styles numbered in order of first use, as there).
// `storage`: a content whose buffers the result may reuse (its data is dropped).
PreviewContent join_preview(const std::vector<ContentPart> &parts, const Palette &palette,
                            PreviewContent storage = {});

// Keeps the sections of the last text rendered. Not thread-safe: one render
// at a time, as PreviewRenderer runs them.
class SectionedRender {
public:
    SectionedRender();
    // Lets go of `text` as soon as it has its own copy, as PreviewRenderer::render.
    PreviewContent render(QString text, const Palette &palette);
    // A content nothing else holds any more: the next render builds in its buffers.
    void recycle(PreviewContent &&content) { spare_ = std::move(content); }
    const PreviewSections &sections() const { return sections_; }

private:
    PreviewSections sections_;
    PreviewContent spare_;
};

} // namespace lumen
