#pragma once
// The program's commands: every user command is one of these named actions,
// offered by the menus and the key bindings.
#include <QKeySequence>
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace lumen {

enum class ActionId {
    About, CheckForUpdates, Quit, NewFile, OpenFile, CloseTab, SaveFile, SaveFileAs,
    ExportPdf, ExportHtml, CopyPreview, ToggleDarkMode, TogglePreviewMode, ToggleVimMode,
    GoToHeading, ZoomIn, ZoomOut, ZoomReset,
    FormatBold, FormatItalic, FormatStrikethrough, FormatInlineCode, FormatLink,
    FormatHeading1, FormatHeading2, FormatHeading3, FormatHeading4, FormatHeading5, FormatHeading6,
    FormatParagraph, FormatBulletList, FormatNumberedList, FormatQuote, FormatCodeBlock,
    ToggleSmartPunctuation, NextMisspelling, Find, Replace, FindNext, FindPrevious,
    KeyboardShortcuts, MarkdownReference,
    NextTab, PrevTab,
    SwitchToTab1, SwitchToTab2, SwitchToTab3, SwitchToTab4, SwitchToTab5,
    SwitchToTab6, SwitchToTab7, SwitchToTab8, SwitchToTab9,
    NoOp,
};

inline constexpr int ACTION_COUNT = 54;

struct ActionInfo {
    ActionId id;
    const char *name;  // the registered name
    bool global;       // handled whatever window is active
};

const std::array<ActionInfo, ACTION_COUNT> &all_actions();
const char *action_name(ActionId id);
std::optional<ActionId> action_from_name(QStringView name);

struct KeyBinding {
    const char *keystroke; // "ctrl-shift-s": modifiers first, joined by "-"
    ActionId action;
};

// The bindings, in registration order. An action may have more than one
// (zooming in is Ctrl+= and Ctrl+Plus, for the layouts that put "+" on "=").
std::span<const KeyBinding> key_bindings();

// The Edit menu's standard commands: the focused text field's own, run by
// name (`slot`); their keys are the platform's standard ones, which the
// fields also take themselves.
struct EditCommand {
    const char *title;
    const char *slot;
    QKeySequence::StandardKey key;
    bool separator_after = false;
};
std::span<const EditCommand> edit_commands();

// "ctrl-shift-s" -> Ctrl+Shift+S. Empty when the text does not parse.
std::optional<QKeySequence> parse_keystroke(QStringView text);

} // namespace lumen
