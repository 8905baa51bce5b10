#pragma once
// The Format menu's commands as text edits: each reads the document and the
// selection and says what to replace, or nothing when it does not apply.
//
// Inline formats (bold, italic, strikethrough, inline code, link) wrap the
// selection, or the word at the caret when nothing is selected; a selection
// or word already wrapped in the format (inside or just outside the
// selection) is unwrapped instead. Line formats (headings, paragraph, lists,
// quote) act on every line the selection touches; applying the same one again
// takes it away. Code Block fences the lines, or removes the fences of the
// block the caret is in. Nothing but Code Block acts inside a code block.
//
// One call is one edit: the caller applies it as one undo step.
#include "core/text_position.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace lumen::writing {

using lumen::TextSelection;

enum class Format {
    Bold, Italic, Strikethrough, InlineCode, Link,
    Heading1, Heading2, Heading3, Heading4, Heading5, Heading6, Paragraph,
    BulletList, NumberedList, Quote, CodeBlock,
};

struct FormatEdit {
    qsizetype from = 0;   // the old text's [from, to) ...
    qsizetype to = 0;
    QString replacement;  // ... becomes this
    TextSelection after;  // in the new text
    bool operator==(const FormatEdit &) const = default;
};

// `clipboard` is the clipboard's text, used by Link when it holds a web or
// mail address.
std::optional<FormatEdit> format_text(Format format, QStringView text, TextSelection selection,
                                      QStringView clipboard = {});

// Whether `text` is one address a link can point at (http, https, ftp,
// mailto), with nothing around it but spaces.
bool is_link_address(QStringView text);

} // namespace lumen::writing
