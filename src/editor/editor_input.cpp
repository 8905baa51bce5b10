#include "editor/editor_input.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/markdown_highlighter.h"

#include <QTextBlock>
#include <climits>

namespace lumen {

namespace {

// The widget's document keeps its block and frame markers in the text itself:
// a paragraph separator (U+2029) and the two noncharacters U+FDD0 and U+FDD1
// in a file become line breaks there. The listener's copy of the text keeps
// them as they were read wherever the user did not edit, so they are
// compared as the line breaks the widget shows.
QChar shown(QChar c)
{
    const char16_t u = c.unicode();
    return (u == 0x2029 || u == 0xFDD0 || u == 0xFDD1) ? QChar(u'\n') : c;
}

// Replaces old[from, to) by `added` (text as the widget has it), keeping the
// characters of the old range that match at its start and end as they were.
// Returns false when nothing differs; otherwise `edit`, when given, says what
// changed in `old`, never between the halves of a surrogate pair.
bool merge_range(QString &old, qsizetype from, qsizetype to, QStringView added, TextEdit *edit)
{
    const qsizetype old_length = to - from;
    qsizetype prefix = 0;
    const qsizetype max_prefix = std::min(old_length, added.size());
    while (prefix < max_prefix && shown(old.at(from + prefix)) == added.at(prefix)) ++prefix;
    if (prefix == old_length && prefix == added.size()) return false;
    if (prefix > 0 && added.at(prefix - 1).isHighSurrogate()) --prefix;
    qsizetype suffix = 0;
    const qsizetype max_suffix = std::min(old_length, added.size()) - prefix;
    while (suffix < max_suffix && shown(old.at(to - 1 - suffix)) == added.at(added.size() - 1 - suffix)) ++suffix;
    if (suffix > 0 && added.at(added.size() - suffix).isLowSurrogate()) --suffix;
    const QStringView middle = added.sliced(prefix, added.size() - prefix - suffix);
    old.replace(from + prefix, old_length - prefix - suffix, middle.constData(), middle.size());
    // An edit larger than the journal holds would be dropped from it at
    // once; its copy (a whole text's size, when a text is set) is not made.
    if (edit && middle.size() <= EditJournal::MAX_ADDED)
        *edit = {from + prefix, old_length - prefix - suffix, middle.toString()};
    return true;
}

} // namespace

EditorInput::EditorInput() : editor_(new CodeEditor)
{
    // Changes in the logical text (very long lines whole), from the
    // document's contentsChange: real edits only, unlike textChanged.
    connect(editor_->pieces(), &LinePieces::changed, this, [this](int from, int removed, int added) {
                if (!removed && !added) return;
                follow_change(from, removed, added);
                // A whole replacement is reported once it is complete.
                if (!replacing_) emit text_changed();
            });
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &TextInput::cursor_changed);
}

EditorInput::~EditorInput()
{
    // The window may still hold the widget in a layout; deleting it removes it there.
    delete editor_.data();
}

// The raw text keeps no-break spaces and line separators as they are
// (toPlainText() would rewrite them all in the saved file on one keystroke);
// only block breaks become "\n".
QString EditorInput::text() const { return editor_->pieces()->text(); }

QString EditorInput::document_text(int from, int to) const { return editor_->pieces()->text(from, to); }

QChar EditorInput::document_char(int position) const { return editor_->pieces()->char_at(position); }

void EditorInput::follow_change(int from, int removed, int added)
{
    // The pieces clip the document's report (which counts the end of its
    // last block) to the text. Qt sometimes reports more than changed (the
    // whole document for some edits at its start), which costs a larger
    // copy but stays exact. A change that does not add up is not recorded,
    // and apply_change() copies the whole text instead.
    const int length = editor_->pieces()->length();
    const int old_end = std::min(from + removed, length_);
    const int new_end = std::min(from + added, length);
    const bool fits = !replacing_ && from >= 0 && from <= old_end && from <= new_end
                      && length_ - (old_end - from) + (new_end - from) == length;
    if (fits) change_ = Change{from, old_end, length_, document_text(from, new_end)};
    else change_.reset();
    length_ = length;
}

bool EditorInput::apply_change(QString &text, TextEdit *edit) const
{
    // The saved file comes from this text: anything that does not add up
    // falls back to a whole copy.
    if (change_ && text.size() == change_->old_length) {
        const Change &c = *change_;
        const qsizetype after = c.from + c.added.size();
        const bool joined = (c.from == 0 || shown(text.at(c.from - 1)) == document_char(c.from - 1))
                            && (after == length_ || shown(text.at(c.old_end)) == document_char(int(after)));
        if (joined) return merge_range(text, c.from, c.old_end, c.added, edit);
    }
    return merge_range(text, 0, text.size(), this->text(), edit);
}

void EditorInput::set_text(const QString &text)
{
    // `text` is often the tab's own `content`. Replacing the document first
    // reports an empty text, and the listener stores that in `content`, so a
    // reference would insert nothing: take a copy before anything changes.
    const QString copy = text;
    // The listener may hold anything by now; it gets a whole copy, once, so
    // that the document's empty state halfway through never reaches it.
    replacing_ = true;
    editor_->set_text_wrapped(copy);
    replacing_ = false;
    emit text_changed();
    editor_->moveCursor(QTextCursor::Start);
}

void EditorInput::begin_load(qsizetype line_count)
{
    // Changes are not reported while the pieces go in (see replacing_).
    replacing_ = true;
    editor_->document()->setUndoRedoEnabled(false);
    editor_->set_text_wrapped(QString());
    editor_->set_line_count_hint(int(std::min<qsizetype>(line_count, INT_MAX)));
    if (MarkdownHighlighter *h = editor_->highlighter()) h->hold_background(true);
}

void EditorInput::append_loaded(QStringView piece)
{
    editor_->append_text(piece);
}

void EditorInput::end_load()
{
    replacing_ = false;
    editor_->set_line_count_hint(0);
    if (MarkdownHighlighter *h = editor_->highlighter()) h->hold_background(false);
    change_.reset();
    length_ = editor_->document()->characterCount() - 1;
    // Turning it back on starts with an empty history.
    editor_->document()->setUndoRedoEnabled(true);
    editor_->moveCursor(QTextCursor::Start);
}

void EditorInput::replace_text(const QString &text, TextPosition cursor_after)
{
    replace_changed_range(text);
    set_cursor(cursor_after);
}

void EditorInput::replace_changed_range(const QString &text)
{
    const QString old = this->text();
    // Replace only the differing middle so the view, the marks and the undo
    // step stay as small as the edit itself.
    qsizetype prefix = 0;
    const qsizetype max_prefix = std::min(old.size(), text.size());
    while (prefix < max_prefix && old.at(prefix) == shown(text.at(prefix))) ++prefix;
    if (prefix == old.size() && prefix == text.size()) return;
    // Whole characters: the cursor never stands inside a surrogate pair.
    if (prefix > 0 && old.at(prefix - 1).isHighSurrogate()) --prefix;
    qsizetype suffix = 0;
    const qsizetype max_suffix = std::min(old.size(), text.size()) - prefix;
    while (suffix < max_suffix && old.at(old.size() - 1 - suffix) == shown(text.at(text.size() - 1 - suffix)))
        ++suffix;
    if (suffix > 0 && old.at(old.size() - suffix).isLowSurrogate()) --suffix;

    LinePieces *pieces = editor_->pieces();
    QTextCursor cursor(editor_->document());
    const int from = pieces->to_document(int(prefix));
    cursor.setPosition(from);
    cursor.setPosition(pieces->to_document(int(old.size() - suffix)), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(text.mid(prefix, text.size() - suffix - prefix));
    // A line the edit made very long is cut within the same undo step.
    pieces->normalize(from, cursor.position());
    cursor.endEditBlock();
}

TextPosition EditorInput::cursor() const
{
    return editor_->pieces()->line_column(editor_->textCursor().position());
}

void EditorInput::set_cursor(TextPosition position)
{
    QTextCursor c(editor_->document());
    c.setPosition(editor_->pieces()->position_of(position));
    editor_->setTextCursor(c);
}

bool EditorInput::undo()
{
    if (!editor_->document()->isUndoAvailable()) return false;
    editor_->undo();
    return true;
}

bool EditorInput::redo()
{
    if (!editor_->document()->isRedoAvailable()) return false;
    editor_->redo();
    return true;
}
void EditorInput::focus() { editor_->setFocus(Qt::OtherFocusReason); }
QWidget *EditorInput::widget() const { return editor_; }

EditorView *editor_view_of(TextInput &input)
{
    auto *editor_input = qobject_cast<EditorInput *>(&input);
    return editor_input ? editor_input->view() : nullptr;
}

std::unique_ptr<TextInput> EditorInputFactory::create_input()
{
    auto input = std::make_unique<EditorInput>();
    input->editor()->set_spelling(spelling_);
    return input;
}

} // namespace lumen
