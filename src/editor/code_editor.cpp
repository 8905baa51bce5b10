#include "editor/code_editor.h"

#include "core/long_lines.h"
#include "platform/fonts.h"
#include "editor/code_editor_pieces.h"
#include "editor/editor_layout.h"
#include "editor/focus_dimmer.h"
#include "editor/line_number_gutter.h"
#include "editor/list_enter.h"
#include "editor/list_indent.h"
#include "editor/misspelling_search.h"
#include "editor/smart_typing.h"
#include "editor/markdown_highlighter.h"
#include "editor/markdown_paste.h"
#include "editor/search_bar.h"
#include "editor/spell_overlay.h"
#include "editor/theme_colors.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMenu>
#include <QPainter>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <climits>
#include <cmath>

namespace lumen {

static_assert(LinePieces::MAX_PIECE == CodeEditor::LONG_LINE, "a line in pieces is a line that wraps anywhere");

namespace {

bool is(const QKeyEvent *e, QKeyCombination combination)
{
    return e->key() == combination.key()
           && (e->modifiers() & ~Qt::KeypadModifier) == combination.keyboardModifiers();
}

// At most this many matches on screen are tinted; more would only cost time.
constexpr int MAX_TINTED_MATCHES = 500;

// The lines a selection covers, from the first piece of the first to the
// last piece of the last; one that ends at the very start of a line leaves
// that line out (as after selecting whole lines with Shift+Down).
std::pair<QTextBlock, QTextBlock> covered_blocks(const QTextCursor &c, const LinePieces &pieces)
{
    const QTextDocument *doc = c.document();
    const QTextBlock first = pieces.line_start(doc->findBlock(c.selectionStart()));
    QTextBlock last = pieces.line_start(doc->findBlock(c.selectionEnd()));
    if (last != first && c.selectionEnd() == last.position()) last = pieces.line_start(last.previous());
    return {first, pieces.line_end(last)};
}

} // namespace

CodeEditor::CodeEditor(QWidget *parent) : QPlainTextEdit(parent), palette_(Palette::for_mode(true))
{
    {
        // Before anything watches the document: a layout whose width
        // changes lay out only the lines shown.
        auto *doc = new QTextDocument(this);
        layout_ = new EditorLayout(doc);
        doc->setDocumentLayout(layout_);
        setDocument(doc);
    }
    // First to hear of every change, so everything after maps positions anew.
    pieces_ = new LinePieces(document());
    // Moves without a button down too: the pointer shows links under Ctrl.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setFont(monospace_font(FONT_PX));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines always wrap; Qt's own record of the widest line may be from
    // another width than the one shown (see resizeEvent).
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long words and URLs wrap too rather than running off the pane.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(false);
    setCenterOnScroll(false);
    // The QTextDocument's own undo stack is the editor's undo history.
    document()->setUndoRedoEnabled(true);
    document()->setDocumentMargin(12);

    gutter_ = new LineNumberGutter(this);
    search_bar_ = new SearchBar(this, pieces_, this);
    highlighter_ = new MarkdownHighlighter(this);
    spell_ = new SpellOverlay(this);
    dimmer_ = new FocusDimmer(this);

    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::update_margins);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { check_changed_lines(from, added); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy) {
            gutter_->scroll(0, dy);
            return;
        }
        // A key that changes one line without moving any (and a caret
        // blink) updates only that line's strip, whose number stays as it
        // is: repainting it would cost the key's frame a paint of its own.
        // Lines that move or are added or removed update the whole view.
        const int blocks = document()->blockCount();
        if (rect.height() < viewport()->height() && blocks == gutter_blocks_) return;
        gutter_blocks_ = blocks;
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        move_line_band();
        if (search_bar_->isVisible()) update_extra_selections();
        const int line = pieces_->line_number(textCursor().block());
        if (line != last_cursor_block_) gutter_->update();
        last_cursor_block_ = line;
        follow_focus();
        hold_caret_at_middle();
    });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CodeEditor::limit_overscroll);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (search_bar_->isVisible()) update_extra_selections();
    });
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::check_view_moved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CodeEditor::check_view_moved);
    connect(search_bar_, &SearchBar::matches_changed, this, &CodeEditor::update_extra_selections);
    connect(search_bar_, &SearchBar::height_changed, this, &CodeEditor::update_margins);
    connect(search_bar_, &SearchBar::whole_text_needed, this, &CodeEditor::need_whole_text);

    apply_palette();
    update_margins();
}

void CodeEditor::set_palette(const Palette &palette)
{
    if (palette == palette_) return;
    palette_ = palette;
    apply_palette();
}

void CodeEditor::apply_palette()
{
    const Palette &palette = palette_;
    gutter_->set_colors(theme::color(palette.background), theme::color(palette.muted), theme::color(palette.body));
    if (highlighter_) highlighter_->set_palette(palette);
    search_bar_->set_palette(palette);
    update_extra_selections();
    viewport()->update();
}

void CodeEditor::set_highlighting_enabled(bool on)
{
    if (on == (highlighter_ != nullptr)) return;
    if (on) {
        highlighter_ = new MarkdownHighlighter(this);
        highlighter_->set_palette(palette_);
    } else {
        highlighter_->clear();
        delete highlighter_;
        highlighter_ = nullptr;
    }
}

void CodeEditor::indent_selection()
{
    QTextCursor c = textCursor();
    if (!c.hasSelection() || pieces_->line_start(document()->findBlock(c.selectionStart()))
                                 == pieces_->line_start(document()->findBlock(c.selectionEnd()))) {
        // Within one line Tab inserts spaces up to the next indent stop.
        const int column = int(pieces_->line_column(c.selectionStart()).column);
        c.insertText(QString(INDENT - column % INDENT, u' '));
        setTextCursor(c);
        return;
    }
    const auto [first, last] = covered_blocks(c, *pieces_);
    const QString indent(INDENT, u' ');
    c.beginEditBlock();
    for (QTextBlock b = first;; b = b.next()) {
        // Blank lines stay empty; later pieces of a line are no lines.
        if (!LinePieces::is_continuation(b) && (b.length() > 1 || LinePieces::is_continuation(b.next())))
            QTextCursor(b).insertText(indent);
        if (b == last) break;
    }
    c.endEditBlock();
    c.setPosition(first.position());
    c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void CodeEditor::outdent_selection()
{
    QTextCursor c = textCursor();
    const bool lines = c.hasSelection();
    const QTextBlock here = pieces_->line_start(c.block());
    const auto [first, last] = lines ? covered_blocks(c, *pieces_) : std::pair{here, here};
    bool editing = false;
    for (QTextBlock b = first;; b = b.next()) {
        if (LinePieces::is_continuation(b)) {
            if (b == last) break;
            continue;
        }
        const QString text = b.text();
        int remove = 0;
        if (text.startsWith(u'\t')) remove = 1;
        else
            while (remove < INDENT && remove < text.size() && text[remove] == u' ') ++remove;
        if (remove > 0) {
            if (!editing) c.beginEditBlock();
            editing = true;
            QTextCursor line(b);
            line.setPosition(b.position() + remove, QTextCursor::KeepAnchor);
            line.removeSelectedText();
        }
        if (b == last) break;
    }
    if (!editing) return; // nothing to take away: no edit, no undo step
    c.endEditBlock();
    if (lines) {
        c.setPosition(first.position());
        c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    }
    setTextCursor(c);
}

void CodeEditor::set_wraps_anywhere(bool on)
{
    if (on == wraps_anywhere_) return;
    wraps_anywhere_ = on;
    setWordWrapMode(on ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void CodeEditor::set_text_wrapped(const QString &text)
{
    // The wrapping that the new text needs applies before it is laid out,
    // and the old text is never laid out again at word boundaries.
    const bool anywhere = longest_line(text) > LONG_LINE;
    if (anywhere) set_wraps_anywhere(true);
    const auto set_plain = [this](const QString &pieced) { setPlainText(pieced); };
    // A change of the gutter's width changes the text's, and Qt then lays
    // out every line again and gives each a layout object of its own that
    // stays (about 300 bytes a line: 150 MB for 500,000 lines). So the
    // gutter takes the width of the new text while the document is empty.
    // The vertical scroll bar, which a text of more lines than the pane
    // shows will need, narrows the text in the same way.
    const int lines = int(std::min<qsizetype>(text.count(u'\n') + 1, INT_MAX));
    const bool gutter_moves = gutter_->width_for(std::max(lines, line_count_hint_)) != viewportMargins().left();
    const bool bar_appears = !verticalScrollBar()->isVisible() && isVisible()
                             && lines > viewport()->height() / std::max(1, fontMetrics().lineSpacing());
    if (!gutter_moves && !bar_appears) {
        pieces_->set_text(text, set_plain);
    } else {
        if (!document()->isEmpty()) pieces_->set_text(QString(), set_plain);
        sync_layout_width();
        const int hint = line_count_hint_;
        set_line_count_hint(std::max(lines, hint));
        const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
        if (bar_appears) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pieces_->set_text(text, set_plain);
        setVerticalScrollBarPolicy(policy);
        set_line_count_hint(hint);
    }
    if (!anywhere) set_wraps_anywhere(false);
}

void CodeEditor::append_text(QStringView piece)
{
    // A line longer than one piece grows across pieces: the check of the
    // changed lines after the insert catches it, the piece's own lines are
    // checked before they are ever laid out.
    if (!wraps_anywhere_ && longest_line(piece) > LONG_LINE) set_wraps_anywhere(true);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const int from = end.position();
    // Cut inside the same edit block, so a long line is laid out only in
    // pieces, never whole.
    end.beginEditBlock();
    end.insertText(piece.toString());
    pieces_->normalize(from, end.position());
    end.endEditBlock();
}

void CodeEditor::set_line_count_hint(int lines)
{
    line_count_hint_ = lines;
    update_margins();
}

void CodeEditor::check_changed_lines(int from, int added)
{
    // Typing lengthens a line by little at a time, and a line just past the
    // limit still lays out quickly at word boundaries. Edits that add many
    // lines at once re-lay out lazily, after this check.
    if (wraps_anywhere_) return;
    const QTextBlock last = document()->findBlock(from + added);
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        if (b.length() - 1 > LONG_LINE) { // without its line break
            set_wraps_anywhere(true);
            return;
        }
        if (b == last) break;
    }
}

QTextBlock CodeEditor::first_visible_block() const { return firstVisibleBlock(); }


QTextBlock CodeEditor::line_block(int line) const
{
    return document()->findBlock(pieces_->position_of({line, 0}));
}

QRectF CodeEditor::block_rect(const QTextBlock &block) const
{
    return blockBoundingGeometry(block).translated(contentOffset());
}

bool CodeEditor::event(QEvent *event)
{
    // Claim the editor's chords before any window shortcut can take them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (is(key, Qt::CTRL | Qt::Key_F) || is(key, Qt::CTRL | Qt::Key_H) || is(key, Qt::Key_F3)
            || is(key, Qt::SHIFT | Qt::Key_F3) || (is(key, Qt::Key_Escape) && search_bar_->isVisible())
            // The standard editing keys are the editor's own in every mode,
            // also while it is read-only (the modal Normal mode). All of them
            // take Ctrl or Shift, or are a function key: plain typing is not
            // looked up (a look-up per binding costs each keystroke).
            || (((key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
                 || (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35))
                && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                    || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy)
                    || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll)))) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void CodeEditor::selectAll()
{
    need_whole_text();
    QPlainTextEdit::selectAll();
}

void CodeEditor::undo()
{
    need_whole_text();
    if (undo_substitution(*this, substituted_)) return;
    QPlainTextEdit::undo();
}

void CodeEditor::redo()
{
    need_whole_text();
    QPlainTextEdit::redo();
}

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    if (typing_held_ || replay_due_) {
        held_keys_.push_back(std::make_unique<QKeyEvent>(
            event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
            event->nativeModifiers(), event->text(), event->isAutoRepeat(), event->count()));
        event->accept();
        return;
    }
    // Matching costs a look-up per key binding: only while a document goes in.
    using K = QKeySequence;
    for (K::StandardKey key : {K::SelectAll, K::MoveToEndOfDocument, K::SelectEndOfDocument, K::Undo, K::Redo}) {
        if (!whole_text_needed_) break;
        if (event->matches(key)) {
            need_whole_text();
            break;
        }
    }
    if (handle_editor_key(event)) return;
    if (move_by_word_in_pieces(event)) return;
    if (event->matches(QKeySequence::Undo) && undo_substitution(*this, substituted_)) return;
    if (smart_ && user_edits_enabled_ && type_smartly(*this, *smart_, event, substituted_)) return;
    step_over_piece_boundary(event);
    QPlainTextEdit::keyPressEvent(event);
    // Typing past a piece's length or emptying a piece is put right before
    // the next key arrives.
    pieces_->normalize_pending();
}

bool CodeEditor::move_by_word_in_pieces(QKeyEvent *event)
{
    if (!pieces_->any()) return false;
    using K = QKeySequence;
    const bool back = event->matches(K::MoveToPreviousWord) || event->matches(K::SelectPreviousWord)
                      || event->matches(K::DeleteStartOfWord);
    const bool forward = event->matches(K::MoveToNextWord) || event->matches(K::SelectNextWord)
                         || event->matches(K::DeleteEndOfWord);
    if (!back && !forward) return false;
    QTextCursor c = textCursor();
    const QTextBlock block = c.block();
    // A line in one piece: the widget's own move is the same.
    if (pieces_->line_start(block) == pieces_->line_end(block)) return false;
    const bool deletes = event->matches(K::DeleteStartOfWord) || event->matches(K::DeleteEndOfWord);
    // A selection is what a deletion removes; the widget does that.
    if (deletes && (c.hasSelection() || !(textInteractionFlags() & Qt::TextEditable))) return false;
    const bool select = event->matches(K::SelectPreviousWord) || event->matches(K::SelectNextWord);
    const int target = pieces_->word_move(c.position(), back);
    c.setPosition(target, select || deletes ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    if (deletes) c.removeSelectedText();
    setTextCursor(c);
    ensureCursorVisible();
    pieces_->normalize_pending();
    event->accept();
    return true;
}

void CodeEditor::step_over_piece_boundary(const QKeyEvent *event)
{
    if (!pieces_->any()) return;
    using K = QKeySequence;
    const bool select = event->matches(K::SelectPreviousChar) || event->matches(K::SelectNextChar)
                        || event->matches(K::SelectPreviousWord) || event->matches(K::SelectNextWord);
    const bool backspace = event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
    const bool deletes = backspace || event->matches(K::Delete) || event->matches(K::DeleteStartOfWord)
                         || event->matches(K::DeleteEndOfWord);
    const bool back = backspace || event->matches(K::MoveToPreviousChar) || event->matches(K::SelectPreviousChar)
                      || event->matches(K::MoveToPreviousWord) || event->matches(K::SelectPreviousWord)
                      || event->matches(K::DeleteStartOfWord);
    const bool forward = event->matches(K::MoveToNextChar) || event->matches(K::SelectNextChar)
                         || event->matches(K::MoveToNextWord) || event->matches(K::SelectNextWord)
                         || event->matches(K::Delete) || event->matches(K::DeleteEndOfWord);
    QTextCursor c = textCursor();
    // A selection is what a deletion or a plain move acts on then.
    if ((!back && !forward) || (c.hasSelection() && !select)) return;
    if (deletes && !(textInteractionFlags() & Qt::TextEditable)) return;
    const QTextBlock block = c.block();
    const QTextCursor::MoveMode mode = select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (back && c.position() == block.position() && LinePieces::is_continuation(block)) {
        c.setPosition(c.position() - 1, mode);
        setTextCursor(c);
    } else if (forward && c.position() == block.position() + block.length() - 1
               && LinePieces::is_continuation(block.next())) {
        c.setPosition(c.position() + 1, mode);
        setTextCursor(c);
    }
}

void CodeEditor::open_search(bool replace) { search_bar_->open(replace); }

void CodeEditor::find_again(bool backward)
{
    if (search_bar_->query().isEmpty()) search_bar_->open(false);
    else if (backward) search_bar_->find_previous();
    else search_bar_->find_next();
}

void CodeEditor::next_misspelling(const QString &text)
{
    if (misspelling_search_) misspelling_search_->next(this, text);
}

bool CodeEditor::handle_editor_key(QKeyEvent *event)
{
    const bool has_query = !search_bar_->query().isEmpty();
    if (is(event, Qt::CTRL | Qt::Key_F)) search_bar_->open(false);
    else if (is(event, Qt::CTRL | Qt::Key_H)) search_bar_->open(true);
    else if (is(event, Qt::Key_F3) && has_query) search_bar_->find_next();
    else if (is(event, Qt::SHIFT | Qt::Key_F3) && has_query) search_bar_->find_previous();
    else if ((is(event, Qt::Key_F3) || is(event, Qt::SHIFT | Qt::Key_F3))) search_bar_->open(false);
    else if (is(event, Qt::Key_Escape) && search_bar_->isVisible()) search_bar_->close_bar();
    else if (nest_list_on_tab(*this, event)) {}
    else if (is(event, Qt::Key_Tab)) { if (user_edits_enabled_) indent_selection(); }
    else if (event->key() == Qt::Key_Backtab) { if (user_edits_enabled_) outdent_selection(); }
    else if (continue_list_on_enter(*this, event)) {}
    else return false;
    event->accept();
    return true;
}

bool CodeEditor::focusNextPrevChild(bool)
{
    // Tab indents here. A read-only text edit (a file still going in) would
    // hand it to the next widget instead, and what the user typed after the
    // load would land there and be lost.
    return false;
}

void CodeEditor::set_user_edits_enabled(bool on)
{
    if (on == user_edits_enabled_) return;
    user_edits_enabled_ = on;
    // Read-only closes every editing path of the widget at once; keyboard
    // selection keeps the cursor drawn, as read-only alone would hide it.
    setReadOnly(!on);
    if (!on) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void CodeEditor::set_typing_held(bool on)
{
    if (on == typing_held_) return;
    typing_held_ = on;
    if (on || held_keys_.empty() || replay_due_) return;
    // After the event that ended the hold: whatever the window does with
    // the text that just came (the first screen shown, the editor made
    // editable) is done by then.
    replay_due_ = true;
    QMetaObject::invokeMethod(this, &CodeEditor::replay_held_keys, Qt::QueuedConnection);
}

void CodeEditor::replay_held_keys()
{
    replay_due_ = false;
    std::vector<std::unique_ptr<QKeyEvent>> keys = std::move(held_keys_);
    held_keys_.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (typing_held_) {
            // Held again (another file into this tab): the rest waits on.
            held_keys_.insert(held_keys_.begin(), std::make_move_iterator(keys.begin() + qsizetype(i)),
                              std::make_move_iterator(keys.end()));
            return;
        }
        // Through the application's filters, as a key from the window
        // comes: the modal mode takes its commands from them too.
        QCoreApplication::sendEvent(this, keys[i].get());
    }
}

void CodeEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (!user_edits_enabled_) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

QVariant CodeEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && !user_edits_enabled_) return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    layout_->set_wrap_width(viewport()->width());
    if (event->oldSize().width() != event->size().width() && document()->blockCount() > FEW_BLOCKS) {
        // Qt would clear every line's layout (giving each one) and walk them
        // all; the editor's layout lays the lines out at the new width as
        // they are shown. Qt sees a change of the height alone.
        QResizeEvent height_only(event->size(), QSize(event->size().width(), event->oldSize().height()));
        QPlainTextEdit::resizeEvent(&height_only);
    } else {
        QPlainTextEdit::resizeEvent(event);
    }
    update_margins();
    update_extra_selections();
    hold_caret_at_middle();
}

void CodeEditor::sync_layout_width()
{
    if (document()->blockCount() > FEW_BLOCKS) return;
    // A width change as Qt's layout hears of one: a resize whose old width
    // differs.
    const QSize size = viewport()->size();
    QResizeEvent change(size, QSize(size.width() + 1, size.height()));
    QPlainTextEdit::resizeEvent(&change);
}

void CodeEditor::set_spelling(Spelling *spelling) { spell_->set_spelling(spelling); }

void CodeEditor::paintEvent(QPaintEvent *event)
{
    {
        // The current line's band, under the text as a selection's would be.
        const QRect band = line_band(textCursor()) & event->rect();
        if (!band.isEmpty()) QPainter(viewport()).fillRect(band, theme::current_line(palette_));
    }
    QPlainTextEdit::paintEvent(event);
    if (!spell_->active() && !dimmer_->active()) return;
    QPainter painter(viewport());
    // Underlines after the dimming, so they keep their colour.
    dimmer_->paint(painter, event->rect());
    if (spell_->active()) spell_->paint(painter, event->rect());
}

void CodeEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // Its Select All and Undo are the widget's own.
    need_whole_text();
    // Shown without waiting (popup, not exec), like every other menu here.
    QMenu *menu = createStandardContextMenu(event->pos());
    spell_->offer(menu, cursorForPosition(event->pos()).position());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CodeEditor::update_margins()
{
    const int gutter_width = gutter_->width_for(std::max(pieces_->line_count(), line_count_hint_));
    const int bar_height = search_bar_->isVisible() ? search_bar_->sizeHint().height() : 0;
    const QRect r = contentsRect();
    // The reading column is centred in the pane, the gutter right beside it.
    int left = gutter_width, right = 0;
    if (look_.reading_column) {
        const int text_width = r.width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
        const int column = reading_column_width();
        left = std::max(gutter_width, (text_width - column) / 2);
        right = std::max(0, text_width - left - column);
    }
    // Runs on every change of the line count; the margins rarely move.
    const QMargins margins(left, top_pad_, right, bar_height);
    if (margins != viewportMargins()) setViewportMargins(margins);
    gutter_->setGeometry(r.left() + left - gutter_width, r.top() + top_pad_, gutter_width,
                         r.height() - bar_height - top_pad_);
    search_bar_->setGeometry(r.left(), r.bottom() + 1 - bar_height, r.width(), bar_height);
}

QRect CodeEditor::line_band(const QTextCursor &at) const
{
    const QTextBlock block = at.block();
    if (!block.isValid() || !block.isVisible() || block.layout()->lineCount() == 0) return {};
    const QTextLine line = block.layout()->lineForTextPosition(at.positionInBlock());
    if (!line.isValid()) return {};
    // Where Qt drew a full-width selection: from the line's start to the
    // document's right margin, less than a caret's width short of it.
    const QRectF r = block_rect(block);
    const qreal right = viewport()->width() - document()->documentMargin() + cursorWidth();
    return QRectF(QPointF(r.left() + line.x(), r.top() + line.y()),
                  QPointF(right, std::ceil(r.top() + line.y() + line.height())))
        .toAlignedRect();
}

void CodeEditor::move_line_band()
{
    // The band was a full-width extra selection; Qt draws one through
    // painter paths and a clip path, a tenth of a keystroke's frame. Filled
    // here, it takes one rectangle; the rows it leaves and enters repaint
    // as the selection's did (the spelling underline of a word the caret
    // steps back into relies on that too).
    if (!band_at_.isNull()) viewport()->update(line_band(band_at_));
    band_at_ = textCursor();
    band_at_.clearSelection();
    viewport()->update(line_band(band_at_));
}

void CodeEditor::update_extra_selections()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (search_bar_->isVisible()) {
        const int from = firstVisibleBlock().position();
        const QTextBlock last = cursorForPosition(QPoint(viewport()->width() - 1, viewport()->height() - 1)).block();
        const int to = last.position() + last.length();
        QTextEdit::ExtraSelection match;
        match.format.setBackground(theme::color(palette_.accent, 0.3));
        for (const auto &[start, length] : search_bar_->matches_between(from, to, MAX_TINTED_MATCHES)) {
            match.cursor = QTextCursor(document());
            match.cursor.setPosition(start);
            match.cursor.setPosition(start + length, QTextCursor::KeepAnchor);
            selections.append(match);
        }
    }
    setExtraSelections(selections);
}

bool CodeEditor::canInsertFromMimeData(const QMimeData *source) const
{
    if (source->hasUrls()) return false;
    return source->hasHtml() || QPlainTextEdit::canInsertFromMimeData(source);
}

void CodeEditor::paste_as_markdown()
{
    const QMimeData *source = QGuiApplication::clipboard()->mimeData();
    if (!source || !(textInteractionFlags() & Qt::TextEditable)) return;
    if (source->hasHtml()) paste_html(source->html());
    else paste();
}

void CodeEditor::paste_html(const QString &html)
{
    if (!markdown_paste_) {
        markdown_paste_ = new MarkdownPaste(
            [this](const QString &markdown) {
                // Edits may have been turned off while pandoc worked.
                if (markdown.isEmpty() || !(textInteractionFlags() & Qt::TextEditable)) return;
                QMimeData text;
                text.setText(markdown);
                insertFromMimeData(&text);
            },
            this);
    }
    markdown_paste_->paste(html);
}

void CodeEditor::insertFromMimeData(const QMimeData *source)
{
    // Rich text alone (a browser's image-less copy, a word processor's)
    // would insert nothing: it goes in as Markdown instead.
    if ((textInteractionFlags() & Qt::TextEditable) && !source->hasText() && source->hasHtml()) {
        paste_html(source->html());
        return;
    }
    if (!(textInteractionFlags() & Qt::TextEditable) || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    const qsizetype longest = textCursor().block().length() - 1 + longest_line(text);
    // A paste into a line is laid out at once, before any check after the
    // edit could change the wrapping.
    if (!wraps_anywhere_ && longest > LONG_LINE) set_wraps_anywhere(true);
    if (longest <= LinePieces::MAX_PIECE) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The pasted line is cut into pieces inside the paste's own undo step,
    // before it is ever laid out whole.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    const int from = c.selectionStart();
    c.insertText(text);
    pieces_->normalize(from, c.position());
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

QMimeData *CodeEditor::createMimeDataFromSelection() const
{
    if (!pieces_->any()) return QPlainTextEdit::createMimeDataFromSelection();
    // The logical text: piece boundaries are no line breaks.
    const QTextCursor c = textCursor();
    auto *data = new QMimeData;
    data->setText(pieces_->text(pieces_->to_logical(c.selectionStart()), pieces_->to_logical(c.selectionEnd())));
    return data;
}

void CodeEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) { event->ignore(); return; }
    QPlainTextEdit::dragEnterEvent(event);
}

void CodeEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) { event->ignore(); return; }
    QPlainTextEdit::dragMoveEvent(event);
}

void CodeEditor::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasUrls()) { event->ignore(); return; }
    QPlainTextEdit::dropEvent(event);
}

} // namespace lumen
