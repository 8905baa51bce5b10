#pragma once
// Per-tab state of the vi-style modal mode and the key parser that turns key
// presses into commands. The parser only decides *what* to do; execute_command
// (vim_commands.h) does it against the editor.
#include "core/text_position.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

namespace lumen {

// Visual: "v" in Normal mode; motions stretch a selection from where it
// started, and the Format commands, d, x and y act on it.
enum class VimMode { Normal, Insert, Visual };
enum class Operator { Delete, Yank, Change };

// What a key sequence asks for. The keys, in Normal mode: h j k l w b 0 $ ^ gg
// G, i a A I o O, x dd yy p P D C J cc, u, Control+r; ExitInsert is Escape in
// Insert mode. Keep the order: the tests name commands through a table in it.
enum class VimCommand {
    MoveLeft, MoveDown, MoveUp, MoveRight, WordForward, WordBackward,
    LineStart, LineEnd, FirstNonBlank, GoToFirstLine, GoToLastLine,
    InsertBefore, InsertAfter, AppendLineEnd, InsertLineStart, OpenBelow, OpenAbove,
    DeleteChar, DeleteLines, YankLines, PasteBelow, PasteAbove,
    DeleteToLineEnd, ChangeToLineEnd, JoinLines, ChangeLine,
    Undo, Redo, ExitInsert,
    EnterVisual, ExitVisual, DeleteSelection, YankSelection,
};

// Normal mode's one-key commands (the letter with or without Shift), in the
// order a list of them reads best. The parser looks keys up here; so does
// anything that shows the keys to the user. An alias is another way the
// platform reports the same key press ("4" with Shift for "$").
struct VimKey {
    QChar key;
    bool shift;
    VimCommand command;
    bool alias = false;
};
std::span<const VimKey> vim_keys();

// The operators, complete when their letter is typed again (dd, yy, cc).
struct VimOperatorKey {
    QChar key;
    Operator op;
    VimCommand doubled;
};
std::span<const VimOperatorKey> vim_operator_keys();

// Visual mode's own keys (its motions are Normal mode's, from vim_keys()).
struct VimVisualKey {
    QChar key;
    VimCommand command;
};
std::span<const VimVisualKey> vim_visual_keys();

// A parsed command with its repeat count (always >= 1).
struct ParsedCommand {
    VimCommand command;
    quint64 count = 1;
    bool operator==(const ParsedCommand &) const = default;
};

struct VimState {
    QString count_buffer;   // decimal digits typed so far; never starts with "0"
    // The one unnamed register ("register" is a keyword). It carries no
    // line-wise marker: paste always inserts it as whole lines. It outlives
    // toggling the mode off and on.
    QString register_;
    bool enabled = false;
    VimMode mode = VimMode::Normal;
    bool pending_g = false;
    std::optional<Operator> pending_operator;
    // Visual mode: where the selection started and where its moving end is,
    // as host positions. The selection holds the characters at both.
    TextPosition visual_anchor;
    TextPosition visual_cursor;

    // One key press. `key` is the platform's key name: a lower-case letter for
    // letter keys (Shift is reported in `shift`), one character for digits and
    // symbols ("$" may also arrive as "4" with Shift, "^" as "6" with Shift),
    // "escape" for Escape and longer names for other keys. Control matters only
    // for Control+r (redo); with every other key it is ignored.
    //
    // Deliberate differences from Vim that callers can rely on: a count typed
    // before an operator or before the first "g" is discarded (3dd deletes one
    // line, d3d three; 5gg goes to the first line); an operator completes only
    // with its own letter, anything else (dw, d$, yj) cancels it.
    //
    // Does not look at `enabled`: the interceptor decides whether keys reach
    // the parser at all. After any yielded command nothing is pending.
    std::optional<ParsedCommand> handle_keystroke(const QString &key, bool shift, bool control);

    // Reads and empties count_buffer. 1 when it was empty, zero, not a plain
    // decimal number or too large for 64 bits.
    quint64 take_count();

    // Drops a half-typed count, "g" or operator.
    void reset_pending();
};

} // namespace lumen
