#include "editor/misspelling_search.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/spell_overlay.h"
#include "editor/spelling.h"

#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>

namespace lumen {

std::optional<TextWord> next_misspelling(QStringView text, qsizetype from, Spelling &spelling,
                                         const std::atomic_bool &stop)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    // Two passes over the lines: from the caret's line to the end, then from
    // the start up to it. The state of each line needs those above it; up
    // to the caret's line a pass without styles gives it cheaply.
    std::optional<TextWord> before_caret;
    md::LineState state;
    qsizetype start = 0;
    const qsizetype caret_line = from == 0 ? 0 : text.first(from).lastIndexOf(u'\n') + 1;
    while (start < caret_line) {
        if (stop.load(std::memory_order_relaxed)) return std::nullopt;
        const qsizetype end = text.indexOf(u'\n', start);
        state = md::classify_block(text.sliced(start, end - start), state).state;
        start = end + 1;
    }
    auto check_line = [&](qsizetype line_start, qsizetype line_end, qsizetype not_before) -> std::optional<TextWord> {
        const QStringView line = text.sliced(line_start, line_end - line_start);
        md::LineState next;
        std::vector<writing::WordRange> words = writing::checkable_words(line, state, &next);
        state = next;
        std::erase_if(words, [&](const writing::WordRange &w) { return line_start + w.start < not_before; });
        const std::vector<writing::WordRange> bad = spelling.misspelt(line, words);
        if (bad.empty()) return std::nullopt;
        return TextWord{line_start + bad.front().start, bad.front().length};
    };
    for (qsizetype s = caret_line; s <= text.size();) {
        if (stop.load(std::memory_order_relaxed)) return std::nullopt;
        qsizetype end = text.indexOf(u'\n', s);
        if (end < 0) end = text.size();
        if (auto w = check_line(s, end, from)) return w;
        s = end + 1;
    }
    // Wrapped: from the top, up to and through the caret's line.
    state = md::LineState{};
    for (qsizetype s = 0; s <= caret_line && s <= text.size();) {
        if (stop.load(std::memory_order_relaxed)) return std::nullopt;
        qsizetype end = text.indexOf(u'\n', s);
        if (end < 0) end = text.size();
        if (auto w = check_line(s, end, 0)) {
            if (w->start < from) return w;
            break;
        }
        s = end + 1;
    }
    return std::nullopt;
}

MisspellingSearch::MisspellingSearch(Spelling &spelling, Background *background, QObject *parent)
    : QObject(parent), spelling_(spelling), background_(background)
{
    if (!background_) {
        own_background_ = std::make_unique<BackgroundService>();
        background_ = own_background_.get();
    }
}

MisspellingSearch::~MisspellingSearch()
{
    if (stop_) stop_->cancel();
    jobs_.wait();
}

void MisspellingSearch::next(CodeEditor *editor, const QString &text)
{
    editor_ = editor;
    text_ = text;
    if (!editor || !spelling_.active()) {
        emit finished(false);
        return;
    }
    const QTextCursor c = editor->textCursor();
    start(editor->pieces()->to_logical(c.selectionEnd()));
}

void MisspellingSearch::start(qsizetype from)
{
    if (stop_) stop_->cancel();
    stop_ = std::make_shared<Background::Cancel>();
    const quint64 generation = ++generation_;
    const int revision = editor_->document()->revision();
    QPointer<MisspellingSearch> self(this);
    Spelling *spelling = &spelling_;
    // The user waits for the answer: ahead of the lane's tidying up.
    background_->run(
        [self, spelling, text = text_, from, stop = stop_, generation, revision,
         ticket = jobs_.ticket()]() mutable -> Background::Continuation {
            const std::optional<TextWord> word = next_misspelling(text, from, *spelling, *stop->flag());
            ticket.reset();
            // The continuation runs on the UI thread, where `self` is destroyed;
            // a cancelled walk's never runs.
            return [self, word, generation, revision] {
                if (self && self->generation_ == generation) self->show(word, revision);
            };
        },
        {Lane::Workers, Priority::Soon, stop_});
}

void MisspellingSearch::show(std::optional<TextWord> word, int revision)
{
    CodeEditor *editor = editor_;
    if (!editor) return;
    // Edited meanwhile: the word found may have moved; the caller gives the new text.
    if (editor->document()->revision() != revision) {
        emit finished(false);
        return;
    }
    if (!word) {
        emit finished(false);
        return;
    }
    const LinePieces &pieces = *editor->pieces();
    QTextCursor c(editor->document());
    c.setPosition(pieces.to_document(int(word->start)));
    c.setPosition(pieces.to_document(int(word->start + word->length)), QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    editor->centerCursor();
    // Its suggestions, at the word, as the context menu offers them.
    auto *menu = new QMenu(editor);
    menu->setObjectName(QStringLiteral("spelling-suggestions"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    editor->spell_overlay()->offer(menu, c.selectionStart());
    if (menu->isEmpty()) {
        delete menu;
    } else {
        QTextCursor at = c;
        at.setPosition(c.selectionStart());
        menu->popup(editor->viewport()->mapToGlobal(editor->cursorRect(at).bottomLeft()));
    }
    emit finished(true);
}

} // namespace lumen
