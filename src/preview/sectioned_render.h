#pragma once
// The render thread's side of incremental previews: each section of the
// document is compiled into content of its own once, when it is parsed, and
// a render hands the widget the sections' contents as they are. A keystroke
// then parses and compiles only the sections it touched, and the rest of the
// document costs a pointer per section.
#include "preview/sections.h"
#include "core/text_store.h"
#include "preview/document.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumen {

// What a render starts from: the edits that take the text the render thread
// holds to the new one, or else a snapshot of the whole new text. Edits
// spare the render thread converting the whole text again.
struct RenderInput {
    quint64 revision = 0; // names the text; 0: a text with no name
    TextSnapshot text;    // the whole text, when `edits` is absent
    std::optional<std::vector<TextEdit>> edits;
};

// Sections that keep their content, compiled once when they are parsed.
using ContentSections = BasicPreviewSections<PreviewContent>;
extern template class BasicPreviewSections<PreviewContent>;

// Keeps the sections of the last text rendered. Not thread-safe: one render
// at a time, as PreviewRenderer runs them.
class SectionedRender {
public:
    SectionedRender();
    // Nothing when the edits do not fit the text held: it is forgotten, and
    // the next input must be a whole text.
    std::optional<PreviewDocument> render(RenderInput input, const Palette &palette);
    // A document nothing else holds any more: the next one is built in its
    // lists, and the section contents only it held are freed here.
    void recycle(PreviewDocument &&document);
    const ContentSections &sections() const { return sections_; }

private:
    ContentSections sections_;
    PreviewDocument::Storage spare_;
};

} // namespace lumen
