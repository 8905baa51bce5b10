/*
 * Runs find and replace over the editor's logical text and shows the outcome as a selection and a
 * status line. ensure_matches() keeps a sorted list of match starts, rebuilt only after the query,
 * the case setting or the document has changed, and navigation is a binary search in that list
 * from the cursor. Matches stay in logical offsets and are turned into document positions only
 * when the cursor is moved or highlights are asked for. Methods that read the list call
 * ensure_matches() first, and whoever changes what is shown updates the status and emits
 * matches_changed().
 */
#include "editor/search_bar.h"

#include "editor/code_editor_pieces.h"
#include "editor/theme_colors.h"

#include "core/display_locale.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumen {

namespace {

// The keypad flag is masked out so that the keypad's Enter counts as Enter. Other modifiers must
// match exactly, so Shift+F3 is not taken for F3.
bool is(const QKeyEvent *e, QKeyCombination combination)
{
    return e->key() == combination.key()
           && (e->modifiers() & ~Qt::KeypadModifier) == combination.keyboardModifiers();
}

QToolButton *make_button(const QString &text, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    // A click leaves the focus in the text field, so typing can go on after it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Edits to the document are counted again after this pause, so typing with
// the bar open does not search the document on every keystroke.
constexpr int RECOUNT_DELAY_MS = 150;

} // namespace

std::vector<int> find_all(const QString &text, const QString &query, Qt::CaseSensitivity cs)
{
    std::vector<int> out;
    // An empty query would match at 0 and never advance, so the loop below would not end. Each
    // search resumes behind the last match, so "aa" in "aaaa" gives 0 and 2, and the result is
    // ascending, as the binary searches need.
    if (query.isEmpty()) return out;
    for (qsizetype at = text.indexOf(query, 0, cs); at >= 0; at = text.indexOf(query, at + query.size(), cs))
        out.push_back(int(at));
    return out;
}

SearchBar::SearchBar(QPlainTextEdit *editor, const LinePieces *pieces, QWidget *parent)
    : QWidget(parent), editor_(editor), pieces_(pieces)
{
    setObjectName(QStringLiteral("editor-search"));
    // A plain QWidget subclass paints the style sheet's background and border only with this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFont(QApplication::font());
    hide();

    query_field_ = new QLineEdit(this);
    query_field_->setObjectName(QStringLiteral("search-query"));
    query_field_->setPlaceholderText(tr("Find"));
    query_field_->setClearButtonEnabled(false);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("search-status"));
    // Room for a long count is kept from the start, so the query field does not change width as
    // the numbers grow.
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(QStringLiteral("9999 of 9999")));
    case_button_ = make_button(QStringLiteral("Aa"), tr("Match case"), this);
    case_button_->setCheckable(true);
    previous_button_ = make_button(QStringLiteral("\u2191"), tr("Previous match (Shift+Enter, Shift+F3)"), this);
    next_button_ = make_button(QStringLiteral("\u2193"), tr("Next match (Enter, F3)"), this);
    close_button_ = make_button(QStringLiteral("\u00D7"), tr("Close (Escape)"), this);

    replace_row_ = new QWidget(this);
    replacement_field_ = new QLineEdit(replace_row_);
    replacement_field_->setObjectName(QStringLiteral("search-replacement"));
    replacement_field_->setPlaceholderText(tr("Replace"));
    replace_button_ = make_button(tr("Replace"), tr("Replace this match (Enter)"), replace_row_);
    replace_all_button_ = make_button(tr("Replace All"), tr("Replace every match"), replace_row_);

    auto *find_row = new QHBoxLayout;
    find_row->setSpacing(4);
    find_row->addWidget(query_field_, 1);
    find_row->addWidget(status_);
    find_row->addWidget(case_button_);
    find_row->addWidget(previous_button_);
    find_row->addWidget(next_button_);
    find_row->addWidget(close_button_);
    auto *replace_layout = new QHBoxLayout(replace_row_);
    replace_layout->setContentsMargins(0, 0, 0, 0);
    replace_layout->setSpacing(4);
    replace_layout->addWidget(replacement_field_, 1);
    replace_layout->addWidget(replace_button_);
    replace_layout->addWidget(replace_all_button_);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    column->addLayout(find_row);
    column->addWidget(replace_row_);
    replace_row_->hide();

    recount_ = new QTimer(this);
    recount_->setSingleShot(true);
    recount_->setInterval(RECOUNT_DELAY_MS);
    connect(recount_, &QTimer::timeout, this, [this] {
        ensure_matches();
        update_status();
        emit matches_changed();
    });

    // textEdited fires for the user's typing but not for setText(), which is why open()
    // invalidates the matches itself. Searching from anchor_ and not from the selection's end lets
    // a longer query keep its match: with "cat" selected, typing "cats" tries the same place
    // again.
    connect(query_field_, &QLineEdit::textEdited, this, [this] {
        note_.clear();
        invalidate();
        search_from(anchor_);
    });
    connect(case_button_, &QToolButton::toggled, this, &SearchBar::set_case_sensitive);
    connect(previous_button_, &QToolButton::clicked, this, &SearchBar::find_previous);
    connect(next_button_, &QToolButton::clicked, this, &SearchBar::find_next);
    connect(close_button_, &QToolButton::clicked, this, &SearchBar::close_bar);
    connect(replace_button_, &QToolButton::clicked, this, &SearchBar::replace_one);
    connect(replace_all_button_, &QToolButton::clicked, this, &SearchBar::replace_all);
    // The matches go stale at once, so a call that comes before the timer searches afresh. The
    // timer only delays the refresh of count and highlights, and each further edit restarts it. A
    // hidden bar needs no timer, as open() searches again if need be.
    connect(editor_->document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (!removed && !added) return;
        matches_valid_ = false;
        if (isVisible()) recount_->start();
    });
    query_field_->installEventFilter(this);
    replacement_field_->installEventFilter(this);
    set_palette(Palette::for_mode(true));
}

// The signal comes first so that the search covers the entire document. A selection that already
// is a match is kept; otherwise the search starts from the selection's start.
void SearchBar::open(bool with_replace)
{
    emit whole_text_needed();
    const QTextCursor cursor = editor_->textCursor();
    const QString selected = pieces_->text(to_logical(cursor.selectionStart()), to_logical(cursor.selectionEnd()));
    // A selection within one line seeds the query.
    if (!selected.isEmpty() && !selected.contains(u'\n') && selected != query()) {
        query_field_->setText(selected);
        note_.clear();
        invalidate();
    }
    anchor_ = to_logical(cursor.selectionStart());
    // This has to be read before the row and the bar are shown, or the change could no longer be
    // seen. Reopening the bar in the same form emits no height change.
    const bool height_changes = isHidden() || replace_row_->isVisible() != with_replace;
    replace_row_->setVisible(with_replace);
    show();
    if (height_changes) emit height_changed();
    query_field_->setFocus(Qt::ShortcutFocusReason);
    query_field_->selectAll();
    ensure_matches();
    if (selected_match() < 0 && !query().isEmpty()) search_from(anchor_);
    update_status();
    emit matches_changed();
}

void SearchBar::close_bar()
{
    recount_->stop();
    // matches_between() returns nothing for a hidden bar, so hiding must precede matches_changed()
    // for the highlights to go.
    hide();
    emit height_changed();
    emit matches_changed();
    editor_->setFocus(Qt::OtherFocusReason);
}

// Starts at the selection's end, so a selected match is not found again. With matches at 0, 10 and
// 20 and 10 to 13 selected, the search from 13 gives 20, and from 23 it wraps to 0. A bare caret
// standing at 10 selects the match at 10.
void SearchBar::find_next()
{
    emit whole_text_needed();
    ensure_matches();
    if (matches_.empty()) { update_status(); return; }
    const QTextCursor c = editor_->textCursor();
    const int from = to_logical(c.hasSelection() ? c.selectionEnd() : c.position());
    const auto next = std::lower_bound(matches_.begin(), matches_.end(), from);
    select_match(next == matches_.end() ? 0 : int(next - matches_.begin()));
}

// Takes the entry just before the first match at or after the selection's start. With matches at
// 0, 10 and 20, a selection at 10 goes to 0, and one at 0 wraps to 20.
void SearchBar::find_previous()
{
    emit whole_text_needed();
    ensure_matches();
    if (matches_.empty()) { update_status(); return; }
    const int before = to_logical(editor_->textCursor().selectionStart());
    const auto next = std::lower_bound(matches_.begin(), matches_.end(), before);
    select_match(next == matches_.begin() ? int(matches_.size()) - 1 : int(next - matches_.begin()) - 1);
}

// When the selection is no match, nothing is replaced and the next match is only selected, so a
// second call replaces it. After the insertion the cursor stands behind the new text, so
// find_next() can reach a match inside that text only by wrapping.
void SearchBar::replace_one()
{
    emit whole_text_needed();
    ensure_matches();
    if (selected_match() >= 0) {
        QTextCursor c = editor_->textCursor();
        c.insertText(replacement_field_->text());
        editor_->setTextCursor(c);
        note_.clear();
        ensure_matches();
    }
    find_next();
}

void SearchBar::replace_all()
{
    emit whole_text_needed();
    ensure_matches();
    if (matches_.empty()) { update_status(); return; }
    const QString replacement = replacement_field_->text();
    // The list holds only starts, so the query's length supplies each match's end. The count is
    // taken now because ensure_matches() rebuilds the list after the edit.
    const int length = int(query().size());
    const int count = int(matches_.size());
    // From the last match back, so earlier positions stay valid; one edit
    // block makes the whole replacement one undo step and one change signal.
    QTextCursor c(editor_->document());
    c.beginEditBlock();
    for (auto it = matches_.rbegin(); it != matches_.rend(); ++it) {
        // Positions before this match have not moved yet.
        c.setPosition(to_document(*it));
        c.setPosition(to_document(*it + length), QTextCursor::KeepAnchor);
        c.insertText(replacement);
    }
    c.endEditBlock();
    ensure_matches();
    // One has a text of its own, so the English wording stands without a
    // catalogue; every other count takes the language's plural forms.
    note_ = count == 1 ? tr("1 replaced") : tr("%1 replaced", nullptr, count).arg(display_locale().toString(count));
    update_status();
    emit matches_changed();
}

void SearchBar::set_case_sensitive(bool on)
{
    const Qt::CaseSensitivity cs = on ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // setChecked() emits toggled, which calls this method again with the button already right.
    // That inner call stores case_ and searches; the outer one then finds cs equal to case_ and
    // returns, so the search runs once.
    if (case_button_->isChecked() != on) case_button_->setChecked(on); // re-enters once
    if (cs == case_) return;
    case_ = cs;
    note_.clear();
    invalidate();
    search_from(to_logical(editor_->textCursor().selectionStart()));
}

bool SearchBar::replace_shown() const { return isVisible() && replace_row_->isVisible(); }
QString SearchBar::status_text() const { return status_->text(); }
QString SearchBar::query() const { return query_field_->text(); }

// Highlights come from here, and a stale list is rebuilt on the way. A match that starts before
// `from` still counts if it reaches into the range: with length 3 and from 10 the walk starts at
// 8, because [8, 11) overlaps and [7, 10) does not.
std::vector<std::pair<int, int>> SearchBar::matches_between(int from, int to, int limit)
{
    std::vector<std::pair<int, int>> out;
    if (!isVisible() || query().isEmpty()) return out;
    ensure_matches();
    const int length = int(query().size());
    const int logical_from = to_logical(from), logical_to = to_logical(to);
    for (auto it = std::lower_bound(matches_.begin(), matches_.end(), logical_from - length + 1);
         it != matches_.end() && *it < logical_to && int(out.size()) < limit; ++it) {
        // The length is measured between document positions, since a match that spans pieces may
        // be longer there than the query.
        const int start = to_document(*it);
        out.emplace_back(start, to_document(*it + length) - start);
    }
    return out;
}

void SearchBar::set_palette(const Palette &p)
{
    const QString bg = theme::color(p.surface).name(), field = theme::color(p.background).name(),
                  text = theme::color(p.body).name(), muted = theme::color(p.muted).name(),
                  line = theme::color(p.border).name(), hover = theme::color(p.subtle).name(),
                  accent = theme::color(p.accent).name();
    // The seven colours fill %1 to %7 in the order of the arguments, so a new one has to keep that
    // numbering. The first selector depends on the object name set in the constructor.
    setStyleSheet(QStringLiteral(
                      "#editor-search { background: %1; border-top: 1px solid %5; }"
                      "QLineEdit { background: %2; color: %3; border: 1px solid %5; border-radius: 4px;"
                      " padding: 2px 6px; selection-background-color: %7; }"
                      "QLineEdit:focus { border-color: %7; }"
                      "QLabel { color: %4; }"
                      "QToolButton { color: %4; background: transparent; border: none; border-radius: 4px;"
                      " padding: 2px 6px; }"
                      "QToolButton:hover { background: %6; color: %3; }"
                      "QToolButton:checked { background: %6; color: %7; }")
                      .arg(bg, field, text, muted, line, hover, accent));
}

// Watches both text fields. One of the bar's keys arrives first as a ShortcutOverride, which is
// claimed here, and then as a KeyPress, which goes to handle_key(). Other keys pass on to the
// field as usual. A key added to handle_key() has to be added to `ours` too, or the fields will
// not pass it on.
bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    const bool in_replacement = watched == replacement_field_;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool ours = is(key, Qt::Key_Return) || is(key, Qt::Key_Enter) || is(key, Qt::SHIFT | Qt::Key_Return)
                          || is(key, Qt::SHIFT | Qt::Key_Enter) || is(key, Qt::Key_Escape) || is(key, Qt::Key_F3)
                          || is(key, Qt::SHIFT | Qt::Key_F3);
        if (ours && event->type() == QEvent::ShortcutOverride) {
            // Keep window shortcuts from taking these keys away from the field.
            event->accept();
            return true;
        }
        if (ours) return handle_key(key, in_replacement);
    }
    return QWidget::eventFilter(watched, event);
}

void SearchBar::keyPressEvent(QKeyEvent *event)
{
    // Keys the fields leave alone must not fall through to the editor (an
    // Enter would insert a line break there); the editor's own chords
    // (Ctrl+F, Ctrl+H) go on to it.
    if (handle_key(event, false)) return;
    if (event->modifiers() & Qt::ControlModifier) { event->ignore(); return; }
    event->accept();
}

bool SearchBar::handle_key(QKeyEvent *event, bool in_replacement)
{
    if (is(event, Qt::Key_Escape)) close_bar();
    else if (is(event, Qt::Key_F3)) find_next();
    else if (is(event, Qt::SHIFT | Qt::Key_F3)) find_previous();
    else if (in_replacement && (is(event, Qt::Key_Return) || is(event, Qt::Key_Enter))) replace_one();
    else if (is(event, Qt::Key_Return) || is(event, Qt::Key_Enter)) find_next();
    else if (is(event, Qt::SHIFT | Qt::Key_Return) || is(event, Qt::SHIFT | Qt::Key_Enter)) find_previous();
    else return false;
    event->accept();
    return true;
}

void SearchBar::ensure_matches()
{
    if (matches_valid_) return;
    matches_ = find_all(pieces_->text(), query(), case_);
    matches_valid_ = true;
}

// Only marks the list stale; the old offsets stay in it until ensure_matches() runs, so nothing
// may read them in between.
void SearchBar::invalidate()
{
    matches_valid_ = false;
}

void SearchBar::search_from(int position)
{
    ensure_matches();
    if (matches_.empty()) {
        // Nothing found: the cursor goes back to where the search started.
        QTextCursor c = editor_->textCursor();
        // The text may have become shorter since the anchor was set, so the position is clamped to
        // the present length.
        const int at = to_document(std::clamp(position, 0, pieces_->length()));
        if (c.hasSelection() || c.position() != at) {
            c.setPosition(at);
            editor_->setTextCursor(c);
        }
        update_status();
        emit matches_changed();
        return;
    }
    const auto at = std::lower_bound(matches_.begin(), matches_.end(), position);
    select_match(at == matches_.end() ? 0 : int(at - matches_.begin()));
}

// `index` must be valid for a current, non-empty list; callers return early when there are no
// matches.
void SearchBar::select_match(int index)
{
    const int start = matches_[size_t(index)];
    select_logical(start, start + int(query().size()));
    // Further typing in the query now searches from this match, not from where the bar was opened.
    anchor_ = start;
    note_.clear();
    update_status();
    emit matches_changed();
}

// Relies on the caller having run ensure_matches(). Both the length and the start must fit: with a
// query of 3 characters and matches at 0, 10 and 20, a selection of 10 to 13 gives 1, while 11 to
// 14 gives -1.
int SearchBar::selected_match()
{
    const QTextCursor c = editor_->textCursor();
    if (!c.hasSelection()) return -1;
    const int start = to_logical(c.selectionStart());
    if (to_logical(c.selectionEnd()) - start != query().size()) return -1;
    const auto at = std::lower_bound(matches_.begin(), matches_.end(), start);
    return at != matches_.end() && *at == start ? int(at - matches_.begin()) : -1;
}

int SearchBar::to_logical(int position) const { return pieces_->to_logical(position); }
int SearchBar::to_document(int offset) const { return pieces_->to_document(offset); }

void SearchBar::select_logical(int from, int to)
{
    QTextCursor c(editor_->document());
    c.setPosition(to_document(from));
    // A match that ends where a piece ends selects up to that end, not into
    // the next piece.
    c.setPosition(to > from ? to_document(to - 1) + 1 : to_document(to), QTextCursor::KeepAnchor);
    editor_->setTextCursor(c);
}

// The first case that applies wins: a note hides the count, and an empty query shows nothing
// rather than "No results". The index counts from 0, so index 1 of three matches reads "2 of 3".
void SearchBar::update_status()
{
    QString text;
    if (!note_.isEmpty()) text = note_;
    else if (query().isEmpty()) text.clear();
    else if (matches_.empty()) text = tr("No results");
    else if (const int current = selected_match(); current >= 0)
        text = tr("%1 of %2").arg(display_locale().toString(current + 1), display_locale().toString(qsizetype(matches_.size())));
    else text = matches_.size() == 1
                    ? tr("1 match")
                    : tr("%1 matches", nullptr, int(matches_.size())).arg(display_locale().toString(qsizetype(matches_.size())));
    status_->setText(text);
}

} // namespace lumen
