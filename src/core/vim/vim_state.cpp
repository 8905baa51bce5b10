/*
 * Parses key presses into commands, one key at a time, keeping what is half typed in the state
 * between calls. The order of the tests in the parser decides what a key means: Insert mode first,
 * then Control+r, a waiting "g", count digits, a waiting operator, and last the table of single
 * keys. A key that fits nowhere drops whatever was pending and yields no command.
 */
#include "core/vim/vim_state.h"

#include <limits>

namespace lumen {

namespace {

// The table for a one-character key when no operator is pending. Keys that
// only change the pending state ("g", "d", "c", "y") are handled by the caller.
std::optional<VimCommand> table_command(QChar key, bool shift)
{
    switch (key.unicode()) {
    // Where one branch is nullopt the other is wrapped in std::optional, as the conditional
    // operator finds no common type for nullopt and a bare VimCommand.
    case u'h': return shift ? std::nullopt : std::optional(VimCommand::MoveLeft);
    case u'j': return shift ? VimCommand::JoinLines : VimCommand::MoveDown;
    case u'k': return shift ? std::nullopt : std::optional(VimCommand::MoveUp);
    case u'l': return shift ? std::nullopt : std::optional(VimCommand::MoveRight);
    case u'w': return shift ? std::nullopt : std::optional(VimCommand::WordForward);
    case u'b': return shift ? std::nullopt : std::optional(VimCommand::WordBackward);
    // Reached only when no count has been started; in "10" the zero is taken as a digit before the
    // table is asked.
    case u'0': return VimCommand::LineStart;
    // "$" and "^" count only as typed on a US keyboard (with Shift); the
    // platform may report that press as the symbol or as the digit.
    case u'$':
    case u'4': return shift ? std::optional(VimCommand::LineEnd) : std::nullopt;
    case u'^':
    case u'6': return shift ? std::optional(VimCommand::FirstNonBlank) : std::nullopt;
    case u'g': return shift ? std::optional(VimCommand::GoToLastLine) : std::nullopt;
    case u'i': return shift ? VimCommand::InsertLineStart : VimCommand::InsertBefore;
    case u'a': return shift ? VimCommand::AppendLineEnd : VimCommand::InsertAfter;
    case u'o': return shift ? VimCommand::OpenAbove : VimCommand::OpenBelow;
    case u'x': return shift ? std::nullopt : std::optional(VimCommand::DeleteChar);
    case u'p': return shift ? VimCommand::PasteAbove : VimCommand::PasteBelow;
    case u'd': return shift ? std::optional(VimCommand::DeleteToLineEnd) : std::nullopt;
    case u'c': return shift ? std::optional(VimCommand::ChangeToLineEnd) : std::nullopt;
    case u'u': return shift ? std::nullopt : std::optional(VimCommand::Undo);
    default: return std::nullopt;
    }
}

std::optional<Operator> operator_for(QChar key)
{
    switch (key.unicode()) {
    case u'd': return Operator::Delete;
    case u'y': return Operator::Yank;
    case u'c': return Operator::Change;
    default: return std::nullopt;
    }
}

QChar letter_of(Operator op)
{
    switch (op) {
    case Operator::Delete: return u'd';
    case Operator::Yank: return u'y';
    case Operator::Change: return u'c';
    }
    return {};
}

VimCommand doubled_command(Operator op)
{
    switch (op) {
    case Operator::Delete: return VimCommand::DeleteLines;
    case Operator::Yank: return VimCommand::YankLines;
    case Operator::Change: return VimCommand::ChangeLine;
    }
    return VimCommand::DeleteLines;
}

// Shift with 4 or 6 is refused so that the press gets through to the table as "$" or "^".
bool is_count_digit(const QString &key, bool shift, bool count_started)
{
    if (key.size() != 1) return false;
    const QChar c = key[0];
    if (c == u'0') return count_started;
    if (c < u'1' || c > u'9') return false;
    return !(shift && (c == u'4' || c == u'6'));
}

} // namespace

std::optional<ParsedCommand> VimState::handle_keystroke(const QString &key, bool shift,
                                                         bool control)
{
    const bool single = key.size() == 1;

    // Every key but Escape yields nothing here and leaves the state as it was.
    if (mode == VimMode::Insert) {
        if (key != u"escape") return std::nullopt;
        mode = VimMode::Normal;
        reset_pending();
        return ParsedCommand{VimCommand::ExitInsert, 1};
    }

    // Tested ahead of the pending "g" and operator, so redo works in the middle of a sequence and
    // clears it.
    if (single && control && key == u"r") {
        const quint64 count = take_count();
        pending_g = false;
        pending_operator.reset();
        return ParsedCommand{VimCommand::Redo, count};
    }

    // The key after "g" is used up either way: in "gx" the "x" only cancels.
    if (pending_g) {
        pending_g = false;
        if (single && key == u"g") return ParsedCommand{VimCommand::GoToFirstLine, take_count()};
        reset_pending();
        return std::nullopt;
    }

    // Digits leave pending_operator set, which is how "d3d" works: "d" waits, "3" goes into the
    // buffer, and the second "d" completes with count 3.
    if (is_count_digit(key, shift, !count_buffer.isEmpty())) {
        count_buffer.append(key);
        return std::nullopt;
    }

    // From here on the count belongs to this key, whatever it turns out to be.
    const std::optional<Operator> op = pending_operator;
    pending_operator.reset();
    // Taking the count empties the buffer even if this key is an operator or "g" that does not use
    // it, so in "3dd" the second "d" finds no digits and gets 1.
    const quint64 count = take_count();

    if (op) {
        if (single && key[0] == letter_of(*op)) return ParsedCommand{doubled_command(*op), count};
        reset_pending();
        return std::nullopt;
    }
    if (!single) {
        reset_pending();
        return std::nullopt;
    }
    if (!shift && key == u"g") {
        pending_g = true;
        return std::nullopt;
    }
    // With Shift, "d" and "c" are not operators but go on to the table as D and C.
    if (!shift) {
        if (const auto new_op = operator_for(key[0])) {
            pending_operator = new_op;
            return std::nullopt;
        }
    }
    if (const auto command = table_command(key[0], shift)) return ParsedCommand{*command, count};
    reset_pending();
    return std::nullopt;
}

quint64 VimState::take_count()
{
    const QString digits = count_buffer;
    count_buffer.clear();
    constexpr quint64 max = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return 1;
        const quint64 digit = quint64(c.unicode() - u'0');
        // Checks before multiplying, since unsigned overflow would wrap silently. With a limit of
        // 255, value 25 and digit 5 pass (25 <= 25) and make 255, while digit 6 fails (25 > 24).
        if (value > (max - digit) / 10) return 1;
        value = value * 10 + digit;
    }
    return value == 0 ? 1 : value;
}

// Leaves mode and the register as they are.
void VimState::reset_pending()
{
    count_buffer.clear();
    pending_g = false;
    pending_operator.reset();
}

} // namespace lumen
