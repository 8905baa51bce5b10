#include "editor/editor_input.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/markdown_highlighter.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <climits>

namespace lumen {

namespace {

// The widget's document keeps its block and frame markers in the text itself:
// a paragraph separator (U+2029) and the two noncharacters U+FDD0 and U+FDD1
// would become line breaks there, and every line number after them would be
// off from the file's. The widget gets stand-ins instead: a line separator
// for U+2029 (shown as a break inside the line, as Qt shows U+2028), the
// replacement character for the noncharacters, which have no glyph. The
// store's copy of the text keeps them as they were read wherever the user
// did not edit, so they are compared as the stand-ins the widget shows.
QChar shown(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x2029) return QChar::LineSeparator;
    return (u == 0xFDD0 || u == 0xFDD1) ? QChar::ReplacementCharacter : c;
}

bool needs_stand_ins(QStringView text)
{
    for (const QChar c : text)
        if (shown(c) != c) return true;
    return false;
}

// A text as the widget shows it.
QString shown(QStringView text)
{
    QString out = text.toString();
    if (!needs_stand_ins(text)) return out;
    for (QChar &c : out) c = shown(c);
    return out;
}

// How many characters `widget` (text as the widget has it) and `other` share
// at their start and at their end, compared as the widget shows them; the
// two never overlap, and neither splits a surrogate pair of `widget`, so a
// cursor never stands inside one. All of both when nothing differs.
struct CommonEnds {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};
CommonEnds common_ends(QStringView widget, QStringView other)
{
    CommonEnds ends;
    const qsizetype shorter = std::min(widget.size(), other.size());
    while (ends.prefix < shorter && widget.at(ends.prefix) == shown(other.at(ends.prefix))) ++ends.prefix;
    if (ends.prefix > 0 && widget.at(ends.prefix - 1).isHighSurrogate()) --ends.prefix;
    while (ends.suffix < shorter - ends.prefix
           && widget.at(widget.size() - 1 - ends.suffix) == shown(other.at(other.size() - 1 - ends.suffix)))
        ++ends.suffix;
    if (ends.suffix > 0 && widget.at(widget.size() - ends.suffix).isLowSurrogate()) --ends.suffix;
    return ends;
}

bool same(QStringView widget, QStringView other, CommonEnds ends)
{
    return widget.size() == other.size() && ends.prefix + ends.suffix == widget.size();
}

} // namespace

EditorInput::EditorInput() : editor_(new CodeEditor)
{
    // Changes in the logical text (very long lines whole), from the
    // document's contentsChange: real edits only, unlike textChanged.
    connect(editor_->pieces(), &LinePieces::changed, this, [this](int from, int removed, int added) {
                if (!removed && !added) return;
                follow_change(from, removed, added);
                // A whole replacement is reported once it is complete; the
                // steps of a load are in the store's text already.
                if (!replacing_ && !appending_) report_change();
            });
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &TextInput::cursor_changed);
    // A millisecond, not none: the next step then waits for timers that
    // are due, as a repaint is, instead of running ahead of them.
    fill_timer_ = new QTimer(this);
    fill_timer_->setSingleShot(true);
    fill_timer_->setInterval(1);
    connect(fill_timer_, &QTimer::timeout, this, [this] {
        if (!fill_) return;
        fill_some(false);
        if (fill_) fill_timer_->start();
    });
}

EditorInput::~EditorInput()
{
    // The window may still hold the widget in a layout; deleting it removes it there.
    delete editor_.data();
}

// The raw text keeps no-break spaces and line separators as they are
// (toPlainText() would rewrite them all in the saved file on one keystroke);
// only block breaks become "\n".
QString EditorInput::text() const
{
    if (!fill_) return editor_->pieces()->text();
    return editor_->pieces()->text() + shown(QStringView(*fill_->text).sliced(fill_->done));
}

QString EditorInput::document_text(int from, int to) const { return editor_->pieces()->text(from, to); }

QChar EditorInput::document_char(int position) const { return editor_->pieces()->char_at(position); }

void EditorInput::follow_change(int from, int removed, int added)
{
    // The pieces clip the document's report (which counts the end of its
    // last block) to the text. Qt sometimes reports more than changed (the
    // whole document for some edits at its start), which costs a larger
    // copy but stays exact. A change that does not add up is not recorded,
    // and change_from() compares the whole text instead.
    const int length = editor_->pieces()->length();
    if (appending_) {
        // At the end, after every edit: the text as a whole, the rest still
        // to go in included, is as it was, and so is the last change.
        if (fill_ && fill_->edited_from >= 0) fill_->kept_after += length - length_;
        length_ = length;
        return;
    }
    const int old_end = std::min(from + removed, length_);
    const int new_end = std::min(from + added, length);
    const bool fits = !replacing_ && from >= 0 && from <= old_end && from <= new_end
                      && length_ - (old_end - from) + (new_end - from) == length;
    if (fits) change_ = Change{from, old_end, length_ + rest_size(), document_text(from, new_end)};
    else change_.reset();
    if (fill_ && !replacing_) {
        // Where the user's edits lie, for end_fill(); Qt's report covers
        // the change, when it reports more than changed too.
        const qsizetype at = std::clamp(from, 0, length);
        const qsizetype kept = length - std::clamp(new_end, int(at), length);
        const bool first = fill_->edited_from < 0;
        fill_->edited_from = first ? at : std::min(fill_->edited_from, at);
        fill_->kept_after = first ? kept : std::min(fill_->kept_after, kept);
    }
    length_ = length;
}

std::optional<TextEdit> EditorInput::change_from(const TextSnapshot &before) const
{
    // The saved file comes from this text: anything that does not add up
    // falls back to comparing the whole text.
    if (change_ && change_->whole) return smallest_edit(before, 0, before.size(), change_->added, shown);
    if (change_ && before.size() == change_->old_length) {
        const Change &c = *change_;
        const qsizetype after = c.from + c.added.size();
        const qsizetype length = length_ + rest_size();
        // Past the document, the rest of a load: the same in both.
        const auto char_at = [this](qsizetype at) {
            return at < length_ ? document_char(int(at)) : shown(fill_->text->at(fill_->done + at - length_));
        };
        const bool joined = (c.from == 0 || shown(before.at(c.from - 1)) == char_at(c.from - 1))
                            && (after == length || shown(before.at(c.old_end)) == char_at(after));
        if (joined) return smallest_edit(before, c.from, c.old_end, c.added, shown);
    }
    return smallest_edit(before, 0, before.size(), text(), shown);
}

void EditorInput::set_text(const QString &text)
{
    // `text` may be the data a load is still putting in, which stop_fill()
    // lets go of: held here, with the stand-ins the editor shows in place
    // of characters it would break lines at, until the document has it.
    const QString copy = needs_stand_ins(text) ? shown(text) : text;
    stop_fill();
    // The store learns of the whole replacement once, so that the
    // document's empty state halfway through never reaches it.
    replacing_ = true;
    editor_->set_text_wrapped(copy);
    replacing_ = false;
    // The store takes this very string, shared: copying the text back out
    // of the widget would hold it a third time while a large one goes in. A
    // carriage return is a line break in the widget, which then holds a
    // different text, read back as it stands.
    if (!copy.contains(u'\r')) change_ = Change{0, 0, 0, copy, true};
    report_change();
    editor_->moveCursor(QTextCursor::Start);
}

void EditorInput::begin_load(qsizetype line_count)
{
    stop_fill();
    // Changes are not reported while the steps go in (see replacing_).
    replacing_ = true;
    editor_->document()->setUndoRedoEnabled(false);
    editor_->set_text_wrapped(QString());
    editor_->set_line_count_hint(int(std::min<qsizetype>(line_count, INT_MAX)));
    if (MarkdownHighlighter *h = editor_->highlighter()) h->hold_background(true);
}

void EditorInput::append_loaded(QStringView step)
{
    if (needs_stand_ins(step)) editor_->append_text(shown(step));
    else editor_->append_text(step);
}

void EditorInput::end_load()
{
    settle_load();
    editor_->moveCursor(QTextCursor::Start);
}

void EditorInput::settle_load()
{
    replacing_ = false;
    editor_->set_line_count_hint(0);
    if (MarkdownHighlighter *h = editor_->highlighter()) h->hold_background(false);
    change_.reset();
    length_ = editor_->document()->characterCount() - 1;
    // Turning it back on starts with an empty history.
    editor_->document()->setUndoRedoEnabled(true);
}

void EditorInput::load(std::shared_ptr<const QString> text)
{
    begin_load(text->count(u'\n') + 1);
    fill_ = Fill{std::move(text)};
    // The first screen at once, the rest between events.
    fill_some(false);
    if (!fill_) return;
    growing_.emplace();
    replacing_ = false;
    editor_->moveCursor(QTextCursor::Start);
    editor_->set_whole_text_needed([this] { fill_now(); });
    fill_timer_->start();
}

void EditorInput::fill_now()
{
    if (fill_) fill_some(true);
}

void EditorInput::stop_fill()
{
    fill_timer_->stop();
    fill_.reset();
    growing_.reset();
    editor_->set_whole_text_needed(nullptr);
}

void EditorInput::fill_some(bool all)
{
    QElapsedTimer clock;
    clock.start();
    // The document grows at its end, where a cursor standing there would
    // be carried along with each step.
    const int anchor = editor_->textCursor().anchor(), position = editor_->textCursor().position();
    const QString &text = *fill_->text;
    appending_ = true;
    do {
        const qsizetype end = fill_step_end(text, fill_->done);
        append_loaded(QStringView(text).sliced(fill_->done, end - fill_->done));
        fill_->done = end;
    } while (fill_->done < text.size() && (all || clock.elapsed() < FILL_SLICE_MS));
    appending_ = false;
    const QTextCursor now = editor_->textCursor();
    if (now.position() != position || now.anchor() != anchor) {
        QTextCursor back(editor_->document());
        back.setPosition(anchor);
        back.setPosition(position, QTextCursor::KeepAnchor);
        editor_->setTextCursor(back);
    }
    if (fill_->done == text.size()) end_fill();
}

void EditorInput::end_fill()
{
    const Fill fill = std::move(*fill_);
    stop_fill();
    if (fill.edited_from < 0) {
        settle_load();
        return;
    }
    // The user's edits while the text went in are in no history: the
    // document kept none, as every piece would be a step. So the loaded
    // text goes back where they are, the history starts, and the edits are
    // made again as one step, which undo takes back.
    replacing_ = true;
    LinePieces *pieces = editor_->pieces();
    const QTextCursor user = editor_->textCursor();
    const int anchor = pieces->to_logical(user.anchor()), position = pieces->to_logical(user.position());
    const int scrolled = editor_->verticalScrollBar()->value();
    const QString &loaded = *fill.text;
    const qsizetype length = pieces->length();
    const qsizetype start = std::min({fill.edited_from, length - fill.kept_after, loaded.size() - fill.kept_after});
    const qsizetype edited_end = length - fill.kept_after, loaded_end = loaded.size() - fill.kept_after;
    const QString edited = document_text(int(start), int(edited_end));
    // Qt reports more than changed at times: only what differs is redone.
    const auto [prefix, suffix] = common_ends(edited, QStringView(loaded).sliced(start, loaded_end - start));
    const qsizetype from = start + prefix, mine_end = edited_end - suffix, loaded_to = loaded_end - suffix;
    if (from < mine_end || from < loaded_to) {
        const QString mine = edited.mid(prefix, mine_end - from);
        replace_range(from, mine_end, QStringView(loaded).sliced(from, loaded_to - from));
        editor_->document()->setUndoRedoEnabled(true);
        replace_range(from, loaded_to, mine);
    }
    settle_load();
    QTextCursor back(editor_->document());
    back.setPosition(pieces->to_document(anchor));
    back.setPosition(pieces->to_document(position), QTextCursor::KeepAnchor);
    editor_->setTextCursor(back);
    editor_->verticalScrollBar()->setValue(scrolled);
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
    const CommonEnds ends = common_ends(old, text);
    if (same(old, text, ends)) return;
    const auto [prefix, suffix] = ends;

    // An edit reaching into what is still to go in waits for all of it.
    if (fill_ && old.size() - suffix > length_) fill_now();
    replace_range(prefix, old.size() - suffix, QStringView(text).sliced(prefix, text.size() - suffix - prefix));
}

void EditorInput::replace_range(qsizetype from, qsizetype to, QStringView with)
{
    LinePieces *pieces = editor_->pieces();
    QTextCursor cursor(editor_->document());
    const int start = pieces->to_document(int(from));
    cursor.setPosition(start);
    cursor.setPosition(pieces->to_document(int(to)), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(shown(with));
    // A line the edit made very long is cut within the same undo step.
    pieces->normalize(start, cursor.position());
    cursor.endEditBlock();
}

TextPosition EditorInput::cursor() const
{
    return editor_->pieces()->line_column(editor_->textCursor().position());
}

void EditorInput::set_cursor(TextPosition position)
{
    // The last line in may be only part of one.
    if (fill_ && position.line >= editor_->pieces()->line_count() - 1) fill_now();
    QTextCursor c(editor_->document());
    c.setPosition(editor_->pieces()->position_of(position));
    editor_->setTextCursor(c);
}

TextSelection EditorInput::selection() const
{
    const QTextCursor c = editor_->textCursor();
    const LinePieces *pieces = editor_->pieces();
    return {pieces->to_logical(c.anchor()), pieces->to_logical(c.position())};
}

void EditorInput::set_selection(TextPosition anchor, TextPosition position)
{
    if (fill_) fill_now();
    const LinePieces *pieces = editor_->pieces();
    QTextCursor c(editor_->document());
    c.setPosition(pieces->position_of(anchor));
    c.setPosition(pieces->position_of(position), QTextCursor::KeepAnchor);
    editor_->setTextCursor(c);
}

void EditorInput::select(TextSelection selection)
{
    const LinePieces *pieces = editor_->pieces();
    QTextCursor c(editor_->document());
    c.setPosition(pieces->to_document(int(selection.anchor)));
    c.setPosition(pieces->to_document(int(selection.position)), QTextCursor::KeepAnchor);
    editor_->setTextCursor(c);
}

void EditorInput::replace_range(qsizetype from, qsizetype to, const QString &with, TextSelection after)
{
    fill_now();
    replace_range(from, to, QStringView(with));
    select(after);
}

bool EditorInput::undo()
{
    fill_now();
    if (!editor_->document()->isUndoAvailable()) return false;
    editor_->undo();
    return true;
}

bool EditorInput::redo()
{
    fill_now();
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
    input->editor()->set_smart_punctuation(smart_);
    input->editor()->set_misspelling_search(misspelling_search_);
    return input;
}

} // namespace lumen
