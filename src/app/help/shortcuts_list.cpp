/*
 * Collects the rows of the keyboard shortcut list, each with a section, a command name and its
 * keys as display text. shortcut_rows() takes the program's commands from the actions passed in,
 * the tab keys from Workspace and most modal keys from the vim key tables, and adds by hand the
 * keys written out in this code. Rows of one section are pushed one after another, which the help
 * window needs to group them. Changing a handwritten key's behaviour elsewhere does not change its
 * row here.
 */
#include "app/help/shortcuts_list.h"

#include "core/vim/vim_state.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCoreApplication>
#include <map>

namespace lumen {

namespace {

// The result is for display only: NativeText follows the platform's conventions and can differ
// from the portable form used for storing keys.
QString native(const QKeySequence &k) { return k.toString(QKeySequence::NativeText); }

// A menu title as a command's name: without its mnemonic mark or ellipsis.
QString command_title(const QAction *a)
{
    // Works on a copy, so the action keeps its mnemonic: "&Find…" is listed as "Find". Only the
    // single ellipsis character is cut, not three dots. If nothing is left, the object name stands
    // in.
    QString t = a->text();
    t.remove(u'&');
    if (t.endsWith(u'\u2026')) t.chop(1);
    return t.isEmpty() ? a->objectName() : t;
}

QString vim_title(VimCommand c)
{
    // There is no default label, so a compiler that warns about switches can point out a new
    // VimCommand without a title. Each text is a literal in its own translate() call because the
    // translation tools collect them from the source.
    switch (c) {
    case VimCommand::MoveLeft: return QCoreApplication::translate("ShortcutsList", "Left");
    case VimCommand::MoveDown: return QCoreApplication::translate("ShortcutsList", "Down");
    case VimCommand::MoveUp: return QCoreApplication::translate("ShortcutsList", "Up");
    case VimCommand::MoveRight: return QCoreApplication::translate("ShortcutsList", "Right");
    case VimCommand::WordForward: return QCoreApplication::translate("ShortcutsList", "Next word");
    case VimCommand::WordBackward: return QCoreApplication::translate("ShortcutsList", "Previous word");
    case VimCommand::LineStart: return QCoreApplication::translate("ShortcutsList", "Start of line");
    case VimCommand::LineEnd: return QCoreApplication::translate("ShortcutsList", "End of line");
    case VimCommand::FirstNonBlank: return QCoreApplication::translate("ShortcutsList", "First character of line");
    case VimCommand::GoToFirstLine: return QCoreApplication::translate("ShortcutsList", "First line");
    case VimCommand::GoToLastLine: return QCoreApplication::translate("ShortcutsList", "Last line");
    case VimCommand::InsertBefore: return QCoreApplication::translate("ShortcutsList", "Insert before the cursor");
    case VimCommand::InsertAfter: return QCoreApplication::translate("ShortcutsList", "Insert after the cursor");
    case VimCommand::AppendLineEnd: return QCoreApplication::translate("ShortcutsList", "Insert at the end of the line");
    case VimCommand::InsertLineStart: return QCoreApplication::translate("ShortcutsList", "Insert at the start of the line");
    case VimCommand::OpenBelow: return QCoreApplication::translate("ShortcutsList", "New line below");
    case VimCommand::OpenAbove: return QCoreApplication::translate("ShortcutsList", "New line above");
    case VimCommand::DeleteChar: return QCoreApplication::translate("ShortcutsList", "Delete character");
    case VimCommand::DeleteLines: return QCoreApplication::translate("ShortcutsList", "Delete line");
    case VimCommand::YankLines: return QCoreApplication::translate("ShortcutsList", "Copy line");
    case VimCommand::PasteBelow: return QCoreApplication::translate("ShortcutsList", "Paste below");
    case VimCommand::PasteAbove: return QCoreApplication::translate("ShortcutsList", "Paste above");
    case VimCommand::DeleteToLineEnd: return QCoreApplication::translate("ShortcutsList", "Delete to end of line");
    case VimCommand::ChangeToLineEnd: return QCoreApplication::translate("ShortcutsList", "Change to end of line");
    case VimCommand::JoinLines: return QCoreApplication::translate("ShortcutsList", "Join lines");
    case VimCommand::ChangeLine: return QCoreApplication::translate("ShortcutsList", "Change line");
    case VimCommand::Undo: return QCoreApplication::translate("ShortcutsList", "Undo");
    case VimCommand::Redo: return QCoreApplication::translate("ShortcutsList", "Redo");
    case VimCommand::ExitInsert: return QCoreApplication::translate("ShortcutsList", "Back to Normal mode");
    case VimCommand::EnterVisual: return QCoreApplication::translate("ShortcutsList", "Select (Visual mode); the Format commands act on the selection");
    case VimCommand::ExitVisual: return QCoreApplication::translate("ShortcutsList", "Back to Normal mode");
    case VimCommand::DeleteSelection: return QCoreApplication::translate("ShortcutsList", "Delete the selection");
    case VimCommand::YankSelection: return QCoreApplication::translate("ShortcutsList", "Copy the selection");
    }
    // A command without a case ends here and gets a row with an empty name.
    return {};
}

// How a modal key reads: the letter as typed, "A" for Shift+a.
QString vim_key_text(QChar key, bool shift) { return shift && key.isLetter() ? QString(key.toUpper()) : QString(key); }

} // namespace

std::vector<ShortcutRow> shortcut_rows(const QList<QAction *> &installed)
{
    std::vector<ShortcutRow> rows;
    const QString commands = QCoreApplication::translate("ShortcutsList", "Commands");
    for (const QAction *a : installed) {
        // An action without keys has nothing to list. If none of the actions has any, the Commands
        // section is left out altogether.
        if (a->shortcuts().isEmpty()) continue;
        ShortcutRow row{commands, command_title(a), {}};
        // An action with several shortcuts stays one row: zooming in, if installed with both its
        // bindings, lists two keys.
        for (const QKeySequence &k : a->shortcuts()) row.keys.append(native(k));
        rows.push_back(row);
    }
    // The Edit menu's standard keys are among the installed actions above;
    // these are the editor's own.
    const QString editing = QCoreApplication::translate("ShortcutsList", "Editing");
    // These three keys are not read from any table, so a change in how the editor handles them has
    // to be repeated here.
    rows.push_back({editing, QCoreApplication::translate("ShortcutsList", "Indent, or nest a list item"), {native(QKeySequence(Qt::Key_Tab))}});
    rows.push_back({editing, QCoreApplication::translate("ShortcutsList", "Outdent, or bring a list item out"), {native(QKeySequence(Qt::SHIFT | Qt::Key_Tab))}});
    rows.push_back({editing, QCoreApplication::translate("ShortcutsList", "Continue a list or quote"), {native(QKeySequence(Qt::Key_Return))}});

    const QString tabs = QCoreApplication::translate("ShortcutsList", "Tabs");
    for (const Workspace::TabShortcut &s : Workspace::tab_shortcuts()) {
        // The description is translated in the "TabShortcuts" context, not in this list's own.
        ShortcutRow row{tabs, QCoreApplication::translate("TabShortcuts", s.what), {}};
        const QString first = native(QKeySequence(QStringLiteral("Ctrl+%1").arg(s.first)));
        // An entry covers a span of keys: with first 1 and last 9 the row reads "Ctrl+1 to
        // Ctrl+9", and with both the same it names the one key. The words between the keys are
        // part of the translated pattern, so a language can reorder them.
        if (s.first == s.last) row.keys.append(first);
        else row.keys.append(QCoreApplication::translate("ShortcutsList", "%1 to %2").arg(first, native(QKeySequence(QStringLiteral("Ctrl+%1").arg(s.last)))));
        rows.push_back(row);
    }

    const QString modal = QCoreApplication::translate("ShortcutsList", "Modal mode (Normal)");
    for (const VimKey &k : vim_keys()) {
        // Entries marked as aliases are left out, so the list shows only the main key.
        if (k.alias) continue;
        rows.push_back({modal, vim_title(k.command), {vim_key_text(k.key, k.shift)}});
    }
    // An operator is listed in its doubled form, the key typed twice: a key of "d" gives "dd".
    for (const VimOperatorKey &k : vim_operator_keys())
        rows.push_back({modal, vim_title(k.doubled), {QString(2, k.key)}});
    // Written out by hand, since "gg" is two keystrokes and Redo needs Ctrl, while the loop over
    // vim_keys() prints a single character and knows only Shift.
    rows.push_back({modal, vim_title(VimCommand::GoToFirstLine), {QStringLiteral("gg")}});
    rows.push_back({modal, vim_title(VimCommand::Redo), {native(QKeySequence(Qt::CTRL | Qt::Key_R))}});
    rows.push_back({modal, QCoreApplication::translate("ShortcutsList", "Repeat: a count before the command"), {QStringLiteral("1\u20269")}});
    rows.push_back({QCoreApplication::translate("ShortcutsList", "Modal mode (Insert)"), vim_title(VimCommand::ExitInsert), {native(QKeySequence(Qt::Key_Escape))}});
    const QString visual = QCoreApplication::translate("ShortcutsList", "Modal mode (Visual)");
    // The motions are one fixed text in a single row and not derived from vim_keys(), so a motion
    // added there has to be added here too.
    rows.push_back({visual, QCoreApplication::translate("ShortcutsList", "Stretch the selection: the motions of Normal mode"), {QStringLiteral("h j k l w b 0 $ ^ gg G")}});
    // The key is printed as the table holds it; unlike the Normal mode rows, no Shift is applied
    // to it.
    for (const VimVisualKey &k : vim_visual_keys()) rows.push_back({visual, vim_title(k.command), {QString(k.key)}});
    rows.push_back({visual, vim_title(VimCommand::ExitVisual), {native(QKeySequence(Qt::Key_Escape))}});
    return rows;
}

} // namespace lumen
