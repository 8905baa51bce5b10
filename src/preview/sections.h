#pragma once
// The preview of a document kept section by section, so that an edit
// re-parses only the sections whose text it changed. The blocks always equal
// render_preview() of the whole text, source lines included.
//
// Where a section may start: a line at column 0 that is an ATX heading, or
// a thematic break after a blank line. Whether it really starts afresh
// there is not guessed: the section before it is parsed together with that
// one line, and the boundary holds only when the line came out as a
// top-level heading or break of its own. Every block before it has then
// closed (a fence or HTML block still open would have swallowed the line),
// block structure never looks further ahead than the next line (setext
// underlines, table delimiter rows: neither can follow a heading or break
// line), and after a one-line leaf block at the top level a parse is in
// the same state as at the start of a document. When the check fails the
// section grows to the next possible start and is checked again.
//
// Two things reach across sections and make the text render whole: link
// reference definitions, which apply document-wide (every one contains
// "]:", so a text without it has none), and carriage returns (the parser
// ends lines at a lone one as well; sections count line feeds only).
//
// An edit re-cuts the text only from the section before the first changed
// byte to the first section start in the unchanged end; the sections after
// it keep their blocks, whose lines count from the section's own start, so
// a section that only moved (an edit above it added lines) is reused as it
// is. The text of the last update is kept: a whole new text is compared
// with it to find the changed bytes, and edits are applied to it in place,
// which tells the changed bytes without reading the rest.
//
// What a section keeps of its blocks is the caller's type: the blocks
// themselves (PreviewSections), or what the preview compiles them into. The
// cut only holds it, so the members are defined once, in
// sections_impl.h, and instantiated explicitly for each kind kept.
#include "core/markdown/blocks.h"
#include "core/text_edits.h"

#include <QByteArray>
#include <QHash>
#include <functional>
#include <memory>
#include <vector>

namespace lumen {

template <class Content> class BasicPreviewSections {
public:
    // What a section keeps of its blocks, whose lines count from the
    // section's first line as 1. Called on the thread that runs update().
    using Keep = std::function<std::shared_ptr<const Content>(std::vector<PreviewBlock> &&blocks)>;

    explicit BasicPreviewSections(Keep keep);

    struct Section {
        int first_line = 1;   // in the document, 1-based
        qsizetype begin = 0;  // byte offsets into the text
        qsizetype end = 0;
        qsizetype begin16 = 0; // where it begins in the text's UTF-16 form
        std::shared_ptr<const Content> kept; // never null after update()
    };

    // Renders `utf8`, parsing only sections not seen in the previous text.
    void update(const QByteArray &utf8);
    // Renders the last text after `edits` (in UTF-16 offsets, one after the
    // other), parsing only the sections they touched. False, forgetting the
    // text, when they do not fit it (an edit past its end, or inside a
    // character's UTF-8 form); the next call must be update().
    bool apply(const std::vector<TextEdit> &edits);
    // The text of the last update, in UTF-8.
    const QByteArray &text() const { return text_; }

    const std::vector<Section> &sections() const { return sections_; }
    // How many parses the last update() ran (a grown section counts each try).
    int parses() const { return parses_; }

private:
    struct Entry {
        bool starts_fresh = false; // the line after the section began a top-level block
        std::shared_ptr<const Content> kept;
        markdown::Document::LastBlock last;
    };
    // Results by the text parsed, for one update only: keys point into the
    // text, which outlives it.
    struct Fresh {
        QHash<QByteArray, Entry> checked, unchecked;
    };
    const Entry &parse(const QByteArray &text, bool checked, Fresh &fresh);
    // Bytes [first, old_end) of the last text became [first, new_end) of
    // text_ (first == -1: the whole text is new); the sections are cut again
    // between the changed bytes and the first unchanged start after them.
    void recut(qsizetype first, qsizetype old_end, qsizetype new_end, qsizetype old_size16);
    // Byte offset of UTF-16 offset `at` in text_ while edits are applied:
    // sections before `first` and from `old_end` on (shifted) still mark
    // places of known offsets. -1 when `at` is past the end or inside a
    // character.
    struct Changed;
    qsizetype byte_of(qsizetype at, const Changed &changed) const;
    void forget();

    Keep keep_;
    std::vector<Section> sections_;
    std::vector<Section> spare_; // empty; the memory of an earlier sections_
    QByteArray text_; // the text of sections_
    qsizetype size16_ = 0; // its length in UTF-16 units
    // How often "]:" and a carriage return occur in text_: either makes it render whole.
    qsizetype references_ = 0, returns_ = 0;
    bool whole_ = false;
    int parses_ = 0;
};

extern template class BasicPreviewSections<std::vector<PreviewBlock>>;

// The sections that keep their blocks as they are.
class PreviewSections : public BasicPreviewSections<std::vector<PreviewBlock>> {
public:
    PreviewSections();
    // Every section's blocks, with document lines.
    std::vector<PreviewBlock> blocks() const;
};

} // namespace lumen
