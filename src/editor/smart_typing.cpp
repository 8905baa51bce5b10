#include "editor/smart_typing.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/spelling.h"

#include <QTextBlock>

namespace lumen {

writing::QuoteMarks SmartPunctuation::marks() const
{
    return writing::quote_marks_for(spelling_ ? spelling_->speller().language() : QString());
}

void punctuate_after_typing(CodeEditor &editor, const SmartPunctuation &smart, const QString &typed)
{
    if (!smart.enabled() || typed.size() != 1 || !writing::may_substitute(typed[0])) return;
    const QTextCursor c = editor.textCursor();
    if (c.hasSelection()) return;
    const QTextBlock block = c.block();
    // A long line held in pieces is no prose being typed; its pieces would
    // also hide what stands before the caret.
    const LinePieces &pieces = *editor.pieces();
    if (pieces.line_start(block) != block || pieces.line_end(block) != block) return;
    const md::LineState previous = md::LineState::decode(block.previous().isValid() ? block.previous().userState() : -1);
    const QString line = block.text();
    const auto s = writing::smart_punctuation(line, c.positionInBlock(), previous, smart.marks());
    if (!s) return;
    QTextCursor edit(editor.document());
    edit.setPosition(block.position() + int(s->from));
    edit.setPosition(block.position() + int(s->to), QTextCursor::KeepAnchor);
    edit.beginEditBlock();
    edit.insertText(s->text);
    edit.endEditBlock();
}

} // namespace lumen
