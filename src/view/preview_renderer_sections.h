#pragma once
// The render thread's side of incremental previews: each section of the
// document is compiled into content of its own once, when it is parsed, and
// a render hands the widget the sections' contents as they are. A keystroke
// then parses and compiles only the sections it touched, and the rest of the
// document costs a pointer per section.
#include "core/markdown/preview_sections.h"
#include "view/preview_document.h"

#include <QString>

namespace lumen {

// Keeps the sections of the last text rendered. Not thread-safe: one render
// at a time, as PreviewRenderer runs them.
class SectionedRender {
public:
    SectionedRender();
    // Lets go of `text` as soon as it has its own copy, as PreviewRenderer::render.
    PreviewDocument render(QString text, const Palette &palette);
    const PreviewSections &sections() const { return sections_; }

private:
    PreviewSections sections_;
};

} // namespace lumen
