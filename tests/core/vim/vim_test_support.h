#pragma once
// Test support for the modal engine: an in-memory editor that checks the host
// contract, the compact key notation of the test tables, and a driver that
// feeds keys the way the application's interceptor does.
#include "core/vim/vim_commands.h"
#include "core/vim/vim_host.h"
#include "core/vim/vim_state.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumen::test {

// Empty when `pos` is a valid cursor in `text`, otherwise what is wrong.
inline QString position_problem(const QString &text, TextPosition pos)
{
    const QStringList lines = text.split(u'\n');
    if (pos.line < 0 || pos.line >= lines.size())
        return QStringLiteral("line %1 outside 0..%2").arg(pos.line).arg(lines.size() - 1);
    const QString &line = lines[pos.line];
    if (pos.column < 0 || pos.column > line.size())
        return QStringLiteral("column %1 outside 0..%2 of line %3")
            .arg(pos.column).arg(line.size()).arg(pos.line);
    if (pos.column > 0 && pos.column < line.size() && line[pos.column - 1].isHighSurrogate()
        && line[pos.column].isLowSurrogate())
        return QStringLiteral("column %1 of line %2 splits a surrogate pair")
            .arg(pos.column).arg(pos.line);
    return {};
}

inline TextPosition position_of(const QString &text, qsizetype offset)
{
    const QString before = text.left(offset);
    // lastIndexOf with a negative start would search from the end.
    const qsizetype line_start = before.lastIndexOf(u'\n') + 1;
    return {before.count(u'\n'), offset - line_start};
}

// A text with the cursor written as "|" (columns in UTF-16 units, as the editor counts).
struct Marked {
    QString text;
    TextPosition cursor;
};

inline Marked parse_marked(const QString &marked)
{
    const qsizetype at = marked.indexOf(u'|');
    Q_ASSERT(at >= 0);
    QString text = marked;
    text.remove(at, 1);
    return {text, position_of(text, at)};
}

inline QString write_marked(const QString &text, TextPosition pos)
{
    qsizetype offset = 0;
    for (qsizetype line = 0; line < pos.line; ++line) offset = text.indexOf(u'\n', offset) + 1;
    QString out = text;
    out.insert(offset + pos.column, u'|');
    return out;
}

class FakeEditor : public VimHost {
public:
    explicit FakeEditor(Marked start = {}) : text_(start.text), cursor_(start.cursor) {}

    QString text() const override { return text_; }
    TextPosition cursor() const override { return cursor_; }
    void set_cursor(TextPosition pos) override
    {
        check(text_, pos, "set_cursor");
        cursor_ = pos;
        anchor_.reset();
    }
    void set_selection(TextPosition anchor, TextPosition pos) override
    {
        check(text_, anchor, "set_selection");
        set_cursor(pos);
        anchor_ = anchor;
    }
    // The selected text; empty without a selection.
    QString selected() const
    {
        if (!anchor_) return {};
        auto offset = [this](TextPosition p) {
            qsizetype at = 0;
            for (qsizetype line = 0; line < p.line; ++line) at = text_.indexOf(u'\n', at) + 1;
            return at + p.column;
        };
        const qsizetype a = offset(*anchor_), b = offset(cursor_);
        return text_.mid(std::min(a, b), std::abs(a - b));
    }
    void replace_text(const QString &new_text, TextPosition pos) override
    {
        if (new_text == text_) violations << QStringLiteral("replace_text with an unchanged text");
        check(new_text, pos, "replace_text");
        undo_.append({text_, cursor_});
        redo_.clear();
        text_ = new_text;
        cursor_ = pos;
        anchor_.reset();
    }
    bool undo() override { return step(undo_, redo_); }
    bool redo() override { return step(redo_, undo_); }

    // What the editor itself does with a key in Insert mode.
    void type(const QString &s)
    {
        undo_.append({text_, cursor_});
        redo_.clear();
        qsizetype offset = 0;
        for (qsizetype line = 0; line < cursor_.line; ++line)
            offset = text_.indexOf(u'\n', offset) + 1;
        text_.insert(offset + cursor_.column, s);
        cursor_ = position_of(text_, offset + cursor_.column + s.size());
    }

    qsizetype undo_depth() const { return undo_.size(); }

    QStringList violations;

private:
    struct Snapshot {
        QString text;
        TextPosition cursor;
    };
    bool step(QList<Snapshot> &from, QList<Snapshot> &to)
    {
        if (from.isEmpty()) return false;
        to.append({text_, cursor_});
        const Snapshot s = from.takeLast();
        text_ = s.text;
        cursor_ = s.cursor;
        return true;
    }
    void check(const QString &text, TextPosition pos, const char *what)
    {
        const QString problem = position_problem(text, pos);
        if (!problem.isEmpty()) violations << QStringLiteral("%1: %2").arg(what, problem);
    }

    QString text_;
    TextPosition cursor_;
    std::optional<TextPosition> anchor_;
    QList<Snapshot> undo_;
    QList<Snapshot> redo_;
};

struct Key {
    QString name;
    bool shift = false;
    bool control = false;
};

// Plain characters are sent as they are, except that an upper-case letter is
// its lower-case key with Shift ("J"). In angle brackets: <esc>, <enter>,
// <left>, <lt> for "<", and prefixes S- (Shift) and C- (Control) before a key:
// <S-4>, <S-$>, <C-r>, <C-R> (Control+Shift+r).
inline QList<Key> parse_keys(const QString &notation)
{
    QList<Key> keys;
    for (qsizetype i = 0; i < notation.size(); ++i) {
        Key key;
        QString name;
        if (notation[i] == u'<') {
            const qsizetype close = notation.indexOf(u'>', i + 1);
            Q_ASSERT(close > i);
            name = notation.mid(i + 1, close - i - 1);
            i = close;
            for (;;) {
                if (name.startsWith(u"S-")) key.shift = true;
                else if (name.startsWith(u"C-")) key.control = true;
                else break;
                name.remove(0, 2);
            }
            if (name == u"esc") name = QStringLiteral("escape");
            else if (name == u"lt") name = QStringLiteral("<");
        } else {
            name = notation[i];
        }
        if (name.size() == 1 && name[0].isUpper()) {
            key.shift = true;
            name = name.toLower();
        }
        key.name = name;
        keys.append(key);
    }
    return keys;
}

// The keys the randomised modal tests draw from, one entry a draw, shared by
// the engine's, the workspace's and the whole window's tests so a key added
// here is tried at every level. Weighted towards keys that do something; the
// huge counts must not make anything spin. "<toggle>" is the mode's on/off
// command (levels without one skip it); "<shift>" is Shift pressed alone.
inline const QStringList &random_key_pool()
{
    static const QStringList pool = {
        "h", "j", "k", "l", "w", "b", "0", "$", "<S-$>", "<S-4>", "<S-^>", "<S-6>", "g", "G", "i", "I",
        "a", "A", "o", "O", "x", "d", "D", "c", "C", "y", "p", "P", "J", "H", "Y", "z", "q", "u", "u",
        "<C-r>", "<C-r>", "<esc>", "<esc>", "<esc>", "<enter>", "<left>", "<backspace>", "<shift>",
        "<C-s>", "<C-j>", "1", "2", "3", "9", "18446744073709551615", "99999999999999999999", "<toggle>"};
    return pool;
}

// Feeds keys as the interceptor does: in Insert mode only Escape reaches the
// engine and every other key is typed by the editor. Records every time a
// command's result disagrees with the editor's text.
class Driver {
public:
    explicit Driver(const QString &marked, const QString &initial_register = {})
        : editor(parse_marked(marked))
    {
        state.enabled = true;
        state.register_ = initial_register;
    }

    void press(const Key &key)
    {
        if (state.mode == VimMode::Insert && key.name != u"escape") {
            if (key.name == u"enter") editor.type(QStringLiteral("\n"));
            else if (key.name.size() == 1 && !key.control)
                editor.type(key.shift ? key.name.toUpper() : key.name);
            return;
        }
        const QString before = editor.text();
        const auto parsed = state.handle_keystroke(key.name, key.shift, key.control);
        if (!parsed) return;
        ++commands;
        const auto result = execute_command(parsed->command, parsed->count, state, editor);
        if (result && *result != editor.text())
            failures << QStringLiteral("returned text %1 but the editor has %2")
                            .arg(*result, editor.text());
        if (!result && editor.text() != before)
            failures << QStringLiteral("text changed to %1 without being returned")
                            .arg(editor.text());
    }

    void type(const QString &notation)
    {
        for (const Key &key : parse_keys(notation)) press(key);
    }

    QString marked() const { return write_marked(editor.text(), editor.cursor()); }

    VimState state;
    FakeEditor editor;
    QStringList failures;
    int commands = 0;
};

} // namespace lumen::test
