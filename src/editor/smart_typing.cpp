/*
 * Puts a typographic substitution in place of a typed character and can take it back.
 * type_smartly() asks the core what the line would become with the key in it, makes the change as
 * one edit and records the resulting revision in `last`. undo_substitution() uses that record only
 * while the document still has the same revision.
 */
#include "editor/smart_typing.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/spelling.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace lumen {

writing::QuoteMarks SmartPunctuation::marks() const
{
    return writing::quote_marks_for(spelling_ ? spelling_->speller().language() : QString());
}

bool type_smartly(CodeEditor &editor, const SmartPunctuation &smart, const QKeyEvent *event, Substituted &last)
{
    const QString typed = event->text();
    if (!smart.enabled() || typed.size() != 1 || !writing::may_substitute(typed[0])) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QTextCursor c = editor.textCursor();
    if (c.hasSelection() || editor.overwriteMode()) return false;
    const QTextBlock block = c.block();
    // A long line held in pieces is no prose being typed; its pieces would
    // also hide what stands before the caret.
    const LinePieces &pieces = *editor.pieces();
    if (pieces.line_start(block) != block || pieces.line_end(block) != block) return false;
    const int column = c.positionInBlock();
    // The core sees the line as if the key were already in, hence the caret at column + 1, but the
    // document has not changed yet.
    const QString line = block.text().insert(column, typed);
    const md::LineState previous = md::LineState::decode(block.previous().isValid() ? block.previous().userState() : -1);
    const auto s = writing::smart_punctuation(line, column + 1, previous, smart.marks());
    if (!s) return false;
    // What of the substituted stretch stands before the key ("-" of "--").
    QTextCursor edit(editor.document());
    edit.setPosition(block.position() + int(s->from));
    edit.setPosition(block.position() + column, QTextCursor::KeepAnchor);
    edit.beginEditBlock();
    edit.insertText(s->text);
    edit.endEditBlock();
    editor.setTextCursor(edit);
    editor.ensureCursorVisible();
    last = {editor.document()->revision(), block.position() + column, typed};
    return true;
}

bool undo_substitution(CodeEditor &editor, Substituted &last)
{
    // The record is cleared first, so it serves for one attempt even if that fails. A revision of
    // -1 means there is none.
    const Substituted was = last;
    last = {};
    if (was.revision < 0 || was.revision != editor.document()->revision() || editor.textCursor().hasSelection())
        return false;
    QTextDocument *doc = editor.document();
    if (!doc->isUndoAvailable()) return false;
    doc->undo();
    QTextCursor c(doc);
    c.setPosition(std::min(was.caret, doc->characterCount() - 1));
    // This goes straight into the document and not through type_smartly(), so the character is not
    // substituted again: "a-" gets its plain "-" and reads "a--".
    c.insertText(was.typed);
    editor.setTextCursor(c);
    return true;
}

} // namespace lumen
