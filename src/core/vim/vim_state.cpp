/*
 * Turns keystrokes into commands without touching the text. handle_keystroke is a small state
 * machine: digits, g and an operator letter are only remembered until a later key completes the
 * command, and a key that fits nothing clears what was pending. The order of its checks decides
 * what a key means: Insert mode, the Visual keys, redo, a waiting g, digits, a waiting operator,
 * and last the plain key table. The bindings themselves are in the static tables, which the
 * lookups search from the top.
 */
#include "core/vim/vim_state.h"

#include <limits>

namespace lumen {

// Letters are listed in lower case with Shift as a flag of its own. The table is static, so the
// returned span stays valid.
std::span<const VimKey> vim_keys()
{
    static const VimKey keys[] = {
        {u'h', false, VimCommand::MoveLeft},
        {u'j', false, VimCommand::MoveDown},
        {u'k', false, VimCommand::MoveUp},
        {u'l', false, VimCommand::MoveRight},
        {u'w', false, VimCommand::WordForward},
        {u'b', false, VimCommand::WordBackward},
        {u'0', false, VimCommand::LineStart},
        {u'0', true, VimCommand::LineStart, true},
        // "$" and "^" count only as typed on a US keyboard (with Shift); the
        // platform may report that press as the symbol or as the digit.
        {u'$', true, VimCommand::LineEnd},
        {u'4', true, VimCommand::LineEnd, true},
        {u'^', true, VimCommand::FirstNonBlank},
        {u'6', true, VimCommand::FirstNonBlank, true},
        {u'g', true, VimCommand::GoToLastLine},
        {u'i', false, VimCommand::InsertBefore},
        {u'a', false, VimCommand::InsertAfter},
        {u'a', true, VimCommand::AppendLineEnd},
        {u'i', true, VimCommand::InsertLineStart},
        {u'o', false, VimCommand::OpenBelow},
        {u'o', true, VimCommand::OpenAbove},
        {u'x', false, VimCommand::DeleteChar},
        {u'p', false, VimCommand::PasteBelow},
        {u'p', true, VimCommand::PasteAbove},
        {u'd', true, VimCommand::DeleteToLineEnd},
        {u'c', true, VimCommand::ChangeToLineEnd},
        {u'j', true, VimCommand::JoinLines},
        {u'u', false, VimCommand::Undo},
        {u'v', false, VimCommand::EnterVisual},
    };
    return keys;
}

std::span<const VimVisualKey> vim_visual_keys()
{
    static const VimVisualKey keys[] = {
        {u'd', VimCommand::DeleteSelection},
        {u'x', VimCommand::DeleteSelection},
        {u'y', VimCommand::YankSelection},
        {u'v', VimCommand::ExitVisual},
    };
    return keys;
}

std::span<const VimOperatorKey> vim_operator_keys()
{
    static const VimOperatorKey keys[] = {
        {u'd', Operator::Delete, VimCommand::DeleteLines},
        {u'y', Operator::Yank, VimCommand::YankLines},
        {u'c', Operator::Change, VimCommand::ChangeLine},
    };
    return keys;
}

namespace {

// The table for a one-character key when no operator is pending. Keys that
// only change the pending state ("g", "d", "c", "y") are handled by the caller.
std::optional<VimCommand> table_command(QChar key, bool shift)
{
    for (const VimKey &k : vim_keys())
        if (k.key == key && k.shift == shift) return k.command;
    return std::nullopt;
}

std::optional<Operator> operator_for(QChar key)
{
    for (const VimOperatorKey &k : vim_operator_keys())
        if (k.key == key) return k.op;
    return std::nullopt;
}

QChar letter_of(Operator op)
{
    for (const VimOperatorKey &k : vim_operator_keys())
        if (k.op == op) return k.key;
    return {};
}

VimCommand doubled_command(Operator op)
{
    for (const VimOperatorKey &k : vim_operator_keys())
        if (k.op == op) return k.doubled;
    return VimCommand::DeleteLines;
}

// A zero is a digit only once a count has begun: in "10j" it extends the count, alone it is the
// LineStart key. Shift with 4 or 6 is left to the table, where it means "$" or "^".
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

    if (mode == VimMode::Insert) {
        if (key != u"escape") return std::nullopt;
        mode = VimMode::Normal;
        reset_pending();
        return ParsedCommand{VimCommand::ExitInsert, 1};
    }

    const bool visual = mode == VimMode::Visual;
    // After a g the next key belongs to that prefix, so Escape then only cancels the g and Visual
    // mode stays.
    if (visual && !pending_g) {
        if (key == u"escape") {
            reset_pending();
            // The mode is left as Visual, unlike the way out of Insert: execute_command needs it
            // to find the cursor and sets Normal itself.
            return ParsedCommand{VimCommand::ExitVisual, 1};
        }
        for (const VimVisualKey &k : vim_visual_keys()) {
            if (!single || shift || k.key != key[0]) continue;
            reset_pending();
            return ParsedCommand{k.command, 1};
        }
    }

    if (single && control && key == u"r") {
        // Redo acts on the whole text, not on a selection.
        if (visual) {
            reset_pending();
            return std::nullopt;
        }
        const quint64 count = take_count();
        pending_g = false;
        pending_operator.reset();
        return ParsedCommand{VimCommand::Redo, count};
    }

    if (pending_g) {
        pending_g = false;
        if (single && key == u"g") return ParsedCommand{VimCommand::GoToFirstLine, take_count()};
        reset_pending();
        return std::nullopt;
    }

    // Digits return before the pending operator is touched, so the keys d, 3, d give DeleteLines
    // with a count of 3.
    if (is_count_digit(key, shift, !count_buffer.isEmpty())) {
        count_buffer.append(key);
        return std::nullopt;
    }

    // From here on the count belongs to this key, whatever it turns out to be.
    const std::optional<Operator> op = pending_operator;
    pending_operator.reset();
    const quint64 count = take_count();

    if (op) {
        // An operator is completed only by its own letter; after d, a w is dropped along with the
        // d and moves nothing.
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
    // Visual mode never starts an operator: its own table above has already acted on d and y.
    if (!shift && !visual) {
        if (const auto new_op = operator_for(key[0])) {
            pending_operator = new_op;
            return std::nullopt;
        }
    }
    // The Visual test goes by declaration order in VimCommand: a command declared after
    // GoToLastLine is ignored there, so where a new one is placed matters.
    if (const auto command = table_command(key[0], shift)) {
        // In Visual mode only the motions: they stretch the selection.
        if (!visual || *command <= VimCommand::GoToLastLine) return ParsedCommand{*command, count};
    }
    reset_pending();
    return std::nullopt;
}

// Empties the buffer, so a count serves one key. No digits, zero or a number too large for quint64
// all read as 1. The test runs before the multiplication, which would wrap: 1844674407370955161
// may still take a 5, giving the maximum, but not a 6.
quint64 VimState::take_count()
{
    const QString digits = count_buffer;
    count_buffer.clear();
    constexpr quint64 max = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return 1;
        const quint64 digit = quint64(c.unicode() - u'0');
        if (value > (max - digit) / 10) return 1;
        value = value * 10 + digit;
    }
    return value == 0 ? 1 : value;
}

// Leaves the mode, the register and the Visual ends alone.
void VimState::reset_pending()
{
    count_buffer.clear();
    pending_g = false;
    pending_operator.reset();
}

} // namespace lumen
