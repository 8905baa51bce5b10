/*
 * Carries out a modal command in three steps: snapshot the host's text and cursor, work out the
 * result in character offsets, then hand the host a cursor, a selection or a whole new text.
 * execute_command builds the Run and picks the case, and the helpers compute from that snapshot.
 * Motions end in move_to and edits in set_text, which also yields the text to return; undo and
 * redo go straight to the host. What lasts from one command to the next is in VimState: the mode,
 * the register and the two ends of the Visual selection.
 */
#include "core/vim/vim_commands.h"

#include "core/vim/char_text.h"

#include <algorithm>

namespace lumen {

namespace {

using vim::CharPos;
using vim::CharText;

// Everything one command works from: the snapshot taken when it starts.
struct Run {
    VimState &state;
    VimHost &host;
    // Declared before text, which is built from it: members are initialised in declaration order.
    const QString original;
    const CharText text;
    qsizetype line = 0;    // the current line, clamped to the text
    qsizetype column = 0;  // in characters, clamped to the line
    qsizetype count = 1;   // clamped so that arithmetic on it cannot overflow

    Run(VimState &s, VimHost &h, quint64 n)
        : state(s), host(h), original(h.text()), text(original)
    {
        // In Visual mode the editor's cursor is an end of the selection,
        // which holds the character under the modal cursor: the state knows it.
        const TextPosition cursor = s.mode == VimMode::Visual ? s.visual_cursor : h.cursor();
        line = std::clamp<qsizetype>(cursor.line, 0, text.last_line());
        column = text.char_column(line, std::max<qsizetype>(cursor.column, 0));
        // No motion or edit can use more repetitions than the text has
        // characters (plus one): past that they all end where they stopped.
        count = qsizetype(std::clamp<quint64>(n, 1, quint64(text.size()) + 1));
    }

    qsizetype len(qsizetype i) const { return text.len(i); }
    qsizetype last_column(qsizetype i) const { return std::max<qsizetype>(len(i) - 1, 0); }
    std::u32string_view current_line() const { return text.line(line); }

    // In Visual mode the position goes into the state and the selection is set anew; it returns
    // before set_cursor, which would drop the selection. Columns arrive in characters and leave in
    // UTF-16 units.
    void move_to(qsizetype l, qsizetype c)
    {
        if (state.mode == VimMode::Visual) {
            state.visual_cursor = {l, text.utf16_column(l, c)};
            select_visual();
            return;
        }
        host.set_cursor({l, text.utf16_column(l, c)});
    }

    // The characters from the anchor through the cursor, both included.
    std::pair<qsizetype, qsizetype> visual_range() const
    {
        // The state keeps positions from earlier commands, so both are clamped to this snapshot.
        // Offsets 5 and 2 give {2, 6}: the + 1 takes in the character under the later end, and the
        // cap keeps an empty text at {0, 0}.
        auto offset = [this](TextPosition p) {
            const qsizetype l = std::clamp<qsizetype>(p.line, 0, text.last_line());
            return text.offset({l, text.char_column(l, std::max<qsizetype>(p.column, 0))});
        };
        const qsizetype a = offset(state.visual_anchor), b = offset(state.visual_cursor);
        return {std::min(a, b), std::min(std::max(a, b) + 1, text.size())};
    }

    TextPosition host_position(qsizetype offset) const
    {
        const CharPos p = text.position(offset);
        return {p.line, text.utf16_column(p.line, p.column)};
    }

    // With the anchor at offset 5 and the cursor at 2, the host selects from 6 back to 2, so the
    // anchor's character stays included.
    void select_visual()
    {
        const auto [from, to] = visual_range();
        auto offset = [this](TextPosition p) {
            const qsizetype l = std::clamp<qsizetype>(p.line, 0, text.last_line());
            return text.offset({l, text.char_column(l, std::max<qsizetype>(p.column, 0))});
        };
        // The cursor's end of the selection is the end it moves.
        if (offset(state.visual_cursor) < offset(state.visual_anchor)) host.set_selection(host_position(to), host_position(from));
        else host.set_selection(host_position(from), host_position(to));
    }

    // Hands the new text to the editor in one piece and puts the cursor at a
    // character position of the new text.
    QString set_text(std::u32string chars, qsizetype l, qsizetype c)
    {
        // The position refers to the new text, so its column is converted with the new lines; text
        // keeps the old ones even after this call.
        const CharText changed(std::move(chars));
        const QString result = vim::to_qstring(changed.chars());
        const TextPosition cursor{l, changed.utf16_column(l, c)};
        // replace_text may be called only with a text that differs. The result is returned either
        // way, so an edit without effect still reports the text.
        if (result == original) host.set_cursor(cursor);
        else host.replace_text(result, cursor);
        return result;
    }

    void enter_insert() { state.mode = VimMode::Insert; }
};

// Replaces the range [from, to): "abcdef" from 2 to 4 with "X" gives "abXef". Equal ends only
// insert.
std::u32string splice(std::u32string_view text, qsizetype from, qsizetype to,
                      std::u32string_view insert = {})
{
    std::u32string out;
    out.reserve(text.size() - size_t(to - from) + insert.size());
    out.append(text.substr(0, size_t(from)));
    out.append(insert);
    out.append(text.substr(size_t(to)));
    return out;
}

qsizetype first_non_blank(std::u32string_view line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (!vim::is_blank(line[i])) return qsizetype(i);
    }
    return 0;
}

// Each repetition leaves the run it stands in, then the blanks after it. In "foo bar" offset 0
// goes to 4. With a line feed in place of the space it stops at 3, and the next repetition goes to
// 4.
std::optional<QString> word_forward(Run &r)
{
    const CharText &t = r.text;
    const qsizetype size = t.size();
    qsizetype p = t.offset({r.line, r.column});
    for (qsizetype i = 0; i < r.count && p < size; ++i) {
        qsizetype q = p;
        const char32_t c = t.at(q);
        if (vim::is_word_char(c)) {
            while (q < size && vim::is_word_char(t.at(q))) ++q;
        } else if (!vim::is_blank(c)) {
            while (q < size && !vim::is_word_char(t.at(q)) && !vim::is_blank(t.at(q))) ++q;
        }
        // Blanks within the line are skipped, but never the line feed: the
        // motion stops at the end of the line first.
        while (q < size && vim::is_blank(t.at(q)) && t.at(q) != U'\n') ++q;
        // Only a line feed leaves q at p; the extra step crosses it and keeps the loop advancing.
        p = q == p ? p + 1 : q;
    }
    const CharPos pos = t.position(p);
    r.move_to(pos.line, pos.column);
    return std::nullopt;
}

// Steps back one character first, so a cursor on the start of a word leaves that word. Unlike
// word_forward it skips line feeds along with the other blanks. In "ab  cd" offset 4 goes back to
// 1, then to 0.
std::optional<QString> word_backward(Run &r)
{
    const CharText &t = r.text;
    qsizetype p = t.offset({r.line, r.column});
    for (qsizetype i = 0; i < r.count && p > 0; ++i) {
        qsizetype q = p - 1;
        while (q > 0 && vim::is_blank(t.at(q))) --q;
        if (vim::is_word_char(t.at(q))) {
            while (q > 0 && vim::is_word_char(t.at(q - 1))) --q;
        } else {
            while (q > 0 && !vim::is_word_char(t.at(q - 1)) && !vim::is_blank(t.at(q - 1))) --q;
        }
        p = q;
    }
    const CharPos pos = t.position(p);
    r.move_to(pos.line, pos.column);
    return std::nullopt;
}

// From column 10 onto a line of 3 characters the cursor lands on column 2, onto an empty line on
// 0.
std::optional<QString> vertical(Run &r, qsizetype target)
{
    r.move_to(target, std::min(r.column, r.last_column(target)));
    return std::nullopt;
}

// The line feed stays. In "hello" at column 2 the register gets "llo" and "he" is left; a plain
// delete puts the cursor on column 1, the last character, while a change keeps it at 2, where
// typing continues.
std::optional<QString> delete_to_line_end(Run &r, bool change)
{
    const qsizetype a = r.text.offset({r.line, r.column});
    const qsizetype b = r.text.end(r.line);
    r.state.register_ = vim::to_qstring(std::u32string_view(r.text.chars()).substr(
        size_t(a), size_t(b - a)));
    const QString result = r.set_text(splice(r.text.chars(), a, b), r.line,
                                      change ? r.column : std::max<qsizetype>(r.column - 1, 0));
    if (change) r.enter_insert();
    return result;
}

// A count of 9 at column 3 of "hello" removes two characters, and the cursor steps back to column
// 2. The register is not written.
std::optional<QString> delete_chars(Run &r)
{
    // The line feed is never deleted, so x cannot join lines.
    const qsizetype removed = std::min(r.count, r.len(r.line) - r.column);
    const qsizetype at = r.text.offset({r.line, r.column});
    const qsizetype new_len = r.len(r.line) - removed;
    return r.set_text(splice(r.text.chars(), at, at + removed), r.line,
                      std::min(r.column, std::max<qsizetype>(new_len - 1, 0)));
}

// The register gets the block without its final line feed, since paste adds one. The cut must take
// one line feed beside the block, or an empty line would remain: the one after it if a line
// follows, else the one before. With lines a, b, c, a count of 5 from b removes two lines and
// leaves the cursor on a.
std::optional<QString> delete_lines(Run &r)
{
    const CharText &t = r.text;
    const qsizetype lines = std::min(r.count, t.line_count() - r.line);
    const qsizetype last = r.line + lines - 1;
    r.state.register_ = vim::to_qstring(std::u32string_view(t.chars()).substr(
        size_t(t.start(r.line)), size_t(t.end(last) - t.start(r.line))));
    if (last < t.last_line())
        return r.set_text(splice(t.chars(), t.start(r.line), t.start(last + 1)), r.line, 0);
    if (r.line > 0)  // through the end: the line feed before the block goes too
        return r.set_text(splice(t.chars(), t.start(r.line) - 1, t.size()), r.line - 1, 0);
    return r.set_text({}, 0, 0);
}

std::optional<QString> yank_lines(Run &r)
{
    const CharText &t = r.text;
    const qsizetype last = std::min(r.line + r.count - 1, t.last_line());
    r.state.register_ = vim::to_qstring(std::u32string_view(t.chars()).substr(
        size_t(t.start(r.line)), size_t(t.end(last) - t.start(r.line))));
    return std::nullopt;
}

// The register goes in as lines of its own whichever command filled it. Below, the line feed comes
// before the text, so pasting after the last line needs no closing line feed there.
std::optional<QString> paste(Run &r, bool below)
{
    if (r.state.register_.isEmpty()) return std::nullopt;
    const std::u32string reg = vim::to_chars(r.state.register_);
    if (below) {
        const qsizetype at = r.text.end(r.line);
        return r.set_text(splice(r.text.chars(), at, at, U"\n" + reg), r.line + 1, 0);
    }
    const qsizetype at = r.text.start(r.line);
    return r.set_text(splice(r.text.chars(), at, at, reg + U"\n"), r.line, 0);
}

// A count of n pulls up the next n lines, or as many as there are. "foo" above "  bar" becomes
// "foo bar", with the cursor on column 3, the first space put in.
std::optional<QString> join_lines(Run &r)
{
    const CharText &t = r.text;
    if (r.line == t.last_line()) return std::nullopt;
    const qsizetype last = std::min(r.line + r.count, t.last_line());
    std::u32string joined(r.current_line());
    for (qsizetype i = r.line + 1; i <= last; ++i) {
        std::u32string_view next = t.line(i);
        while (!next.empty() && vim::is_white_space(next.front())) next.remove_prefix(1);
        // The space goes in even when the next line is empty or blank.
        joined.push_back(U' ');
        joined.append(next);
    }
    return r.set_text(splice(t.chars(), t.start(r.line), t.end(last), joined), r.line,
                      r.len(r.line));
}

// Takes the caller's count, not r.count, which is bounded by the text's length: for 3 characters a
// count of 20 would become 4, though there may be more steps to undo. The text is read from the
// host again because the snapshot is now out of date.
std::optional<QString> history(Run &r, quint64 count, bool redo)
{
    for (quint64 i = 0; i < count; ++i) {
        if (!(redo ? r.host.redo() : r.host.undo())) break;
    }
    return r.host.text();
}

} // namespace

std::optional<QString> execute_command(VimCommand command, quint64 count, VimState &state,
                                       VimHost &host)
{
    // Has to be built before state.mode changes: the mode decides whether the cursor comes from
    // the state or the host.
    Run r(state, host, count);
    const CharText &t = r.text;
    const qsizetype n = r.count;
    const qsizetype L = r.line;
    const qsizetype C = r.column;

    switch (command) {
    case VimCommand::MoveLeft:
        r.move_to(L, std::max<qsizetype>(C - n, 0));
        return std::nullopt;
    case VimCommand::MoveRight:
        r.move_to(L, std::min(C + n, r.last_column(L)));
        return std::nullopt;
    case VimCommand::MoveDown:
        return vertical(r, std::min(L + n, t.last_line()));
    case VimCommand::MoveUp:
        return vertical(r, std::max<qsizetype>(L - n, 0));
    case VimCommand::LineStart:
        r.move_to(L, 0);
        return std::nullopt;
    case VimCommand::LineEnd:
        r.move_to(L, r.last_column(L));
        return std::nullopt;
    case VimCommand::FirstNonBlank:
        r.move_to(L, first_non_blank(r.current_line()));
        return std::nullopt;
    case VimCommand::GoToFirstLine:
        r.move_to(0, 0);
        return std::nullopt;
    case VimCommand::GoToLastLine:
        r.move_to(t.last_line(), 0);
        return std::nullopt;
    case VimCommand::WordForward:
        return word_forward(r);
    case VimCommand::WordBackward:
        return word_backward(r);
    case VimCommand::ExitInsert:
        r.move_to(L, std::max<qsizetype>(C - 1, 0));
        return std::nullopt;

    case VimCommand::InsertBefore:
        r.enter_insert();
        return std::nullopt;
    case VimCommand::InsertAfter:
        // Bounded by the length, not the last column: typing may start after the last character.
        r.move_to(L, std::min(C + 1, r.len(L)));
        r.enter_insert();
        return std::nullopt;
    case VimCommand::AppendLineEnd:
        r.move_to(L, r.len(L));
        r.enter_insert();
        return std::nullopt;
    case VimCommand::InsertLineStart:
        r.move_to(L, first_non_blank(r.current_line()));
        r.enter_insert();
        return std::nullopt;
    case VimCommand::OpenBelow: {
        // A line feed at the end of line L makes L + 1 the empty line; OpenAbove puts it at the
        // start, which pushes the old line down.
        const auto result = r.set_text(splice(t.chars(), t.end(L), t.end(L), U"\n"), L + 1, 0);
        r.enter_insert();
        return result;
    }
    case VimCommand::OpenAbove: {
        const auto result = r.set_text(splice(t.chars(), t.start(L), t.start(L), U"\n"), L, 0);
        r.enter_insert();
        return result;
    }
    case VimCommand::ChangeToLineEnd:
        return delete_to_line_end(r, true);
    case VimCommand::ChangeLine: {
        state.register_ = vim::to_qstring(r.current_line());
        const auto result = r.set_text(splice(t.chars(), t.start(L), t.end(L)), L, 0);
        r.enter_insert();
        return result;
    }

    case VimCommand::DeleteChar:
        return delete_chars(r);
    case VimCommand::DeleteLines:
        return delete_lines(r);
    case VimCommand::YankLines:
        return yank_lines(r);
    case VimCommand::PasteBelow:
        return paste(r, true);
    case VimCommand::PasteAbove:
        return paste(r, false);
    case VimCommand::DeleteToLineEnd:
        return delete_to_line_end(r, false);
    case VimCommand::JoinLines:
        return join_lines(r);

    case VimCommand::Undo:
        return history(r, std::max<quint64>(count, 1), false);
    case VimCommand::Redo:
        return history(r, std::max<quint64>(count, 1), true);

    case VimCommand::EnterVisual:
        state.mode = VimMode::Visual;
        // The range includes both ends, so one character is selected at once.
        state.visual_anchor = state.visual_cursor = {L, t.utf16_column(L, C)};
        r.select_visual();
        return std::nullopt;
    case VimCommand::ExitVisual:
        // The mode changes before move_to, which would otherwise select again. L and C are still
        // the Visual cursor, read when r was built.
        state.mode = VimMode::Normal;
        r.move_to(L, C);
        return std::nullopt;
    case VimCommand::DeleteSelection: case VimCommand::YankSelection: {
        const auto [from, to] = r.visual_range();
        state.register_ = vim::to_qstring(std::u32string_view(t.chars()).substr(size_t(from), size_t(to - from)));
        // Set before the yank's move_to, so that it places a plain cursor and the selection goes.
        state.mode = VimMode::Normal;
        const CharPos start = t.position(from);
        if (command == VimCommand::YankSelection) {
            r.move_to(start.line, start.column);
            return std::nullopt;
        }
        std::u32string rest = splice(t.chars(), from, to);
        // Measures the line as the cut leaves it: deleting "cd" from "abcd" starts at column 2,
        // but the last character left is at 1. This is a copy, so rest can still be moved below.
        const CharText after(rest);
        const qsizetype column = std::min(start.column, std::max<qsizetype>(after.len(start.line) - 1, 0));
        return r.set_text(std::move(rest), start.line, column);
    }
    }
    return std::nullopt;
}

} // namespace lumen
