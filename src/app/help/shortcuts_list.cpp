#include "app/help/shortcuts_list.h"

#include "core/vim/vim_state.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QCoreApplication>
#include <map>

namespace lumen {

namespace {

QString tr_list(const char *text) { return QCoreApplication::translate("ShortcutsList", text); }

QString native(const QKeySequence &k) { return k.toString(QKeySequence::NativeText); }

// A menu title as a command's name: without its mnemonic mark or ellipsis.
QString command_title(const QAction *a)
{
    QString t = a->text();
    t.remove(u'&');
    if (t.endsWith(u'\u2026')) t.chop(1);
    return t.isEmpty() ? a->objectName() : t;
}

QString vim_title(VimCommand c)
{
    switch (c) {
    case VimCommand::MoveLeft: return tr_list("Left");
    case VimCommand::MoveDown: return tr_list("Down");
    case VimCommand::MoveUp: return tr_list("Up");
    case VimCommand::MoveRight: return tr_list("Right");
    case VimCommand::WordForward: return tr_list("Next word");
    case VimCommand::WordBackward: return tr_list("Previous word");
    case VimCommand::LineStart: return tr_list("Start of line");
    case VimCommand::LineEnd: return tr_list("End of line");
    case VimCommand::FirstNonBlank: return tr_list("First character of line");
    case VimCommand::GoToFirstLine: return tr_list("First line");
    case VimCommand::GoToLastLine: return tr_list("Last line");
    case VimCommand::InsertBefore: return tr_list("Insert before the cursor");
    case VimCommand::InsertAfter: return tr_list("Insert after the cursor");
    case VimCommand::AppendLineEnd: return tr_list("Insert at the end of the line");
    case VimCommand::InsertLineStart: return tr_list("Insert at the start of the line");
    case VimCommand::OpenBelow: return tr_list("New line below");
    case VimCommand::OpenAbove: return tr_list("New line above");
    case VimCommand::DeleteChar: return tr_list("Delete character");
    case VimCommand::DeleteLines: return tr_list("Delete line");
    case VimCommand::YankLines: return tr_list("Copy line");
    case VimCommand::PasteBelow: return tr_list("Paste below");
    case VimCommand::PasteAbove: return tr_list("Paste above");
    case VimCommand::DeleteToLineEnd: return tr_list("Delete to end of line");
    case VimCommand::ChangeToLineEnd: return tr_list("Change to end of line");
    case VimCommand::JoinLines: return tr_list("Join lines");
    case VimCommand::ChangeLine: return tr_list("Change line");
    case VimCommand::Undo: return tr_list("Undo");
    case VimCommand::Redo: return tr_list("Redo");
    case VimCommand::ExitInsert: return tr_list("Back to Normal mode");
    case VimCommand::EnterVisual: return tr_list("Select (Visual mode); the Format commands act on the selection");
    case VimCommand::ExitVisual: return tr_list("Back to Normal mode");
    case VimCommand::DeleteSelection: return tr_list("Delete the selection");
    case VimCommand::YankSelection: return tr_list("Copy the selection");
    }
    return {};
}

// How a modal key reads: the letter as typed, "A" for Shift+a.
QString vim_key_text(QChar key, bool shift) { return shift && key.isLetter() ? QString(key.toUpper()) : QString(key); }

} // namespace

std::vector<ShortcutRow> shortcut_rows(const QList<QAction *> &installed)
{
    std::vector<ShortcutRow> rows;
    const QString commands = tr_list("Commands");
    for (const QAction *a : installed) {
        if (a->shortcuts().isEmpty()) continue;
        ShortcutRow row{commands, command_title(a), {}};
        for (const QKeySequence &k : a->shortcuts()) row.keys.append(native(k));
        rows.push_back(row);
    }
    // The Edit menu's standard keys are among the installed actions above;
    // these are the editor's own.
    const QString editing = tr_list("Editing");
    rows.push_back({editing, tr_list("Indent, or nest a list item"), {native(QKeySequence(Qt::Key_Tab))}});
    rows.push_back({editing, tr_list("Outdent, or bring a list item out"), {native(QKeySequence(Qt::SHIFT | Qt::Key_Tab))}});
    rows.push_back({editing, tr_list("Continue a list or quote"), {native(QKeySequence(Qt::Key_Return))}});

    const QString tabs = tr_list("Tabs");
    for (const Workspace::TabShortcut &s : Workspace::tab_shortcuts()) {
        ShortcutRow row{tabs, QCoreApplication::translate("TabShortcuts", s.what), {}};
        const QString first = native(QKeySequence(QStringLiteral("Ctrl+%1").arg(s.first)));
        if (s.first == s.last) row.keys.append(first);
        else row.keys.append(tr_list("%1 to %2").arg(first, native(QKeySequence(QStringLiteral("Ctrl+%1").arg(s.last)))));
        rows.push_back(row);
    }

    const QString modal = tr_list("Modal mode (Normal)");
    for (const VimKey &k : vim_keys()) {
        if (k.alias) continue;
        rows.push_back({modal, vim_title(k.command), {vim_key_text(k.key, k.shift)}});
    }
    for (const VimOperatorKey &k : vim_operator_keys())
        rows.push_back({modal, vim_title(k.doubled), {QString(2, k.key)}});
    rows.push_back({modal, vim_title(VimCommand::GoToFirstLine), {QStringLiteral("gg")}});
    rows.push_back({modal, vim_title(VimCommand::Redo), {native(QKeySequence(Qt::CTRL | Qt::Key_R))}});
    rows.push_back({modal, tr_list("Repeat: a count before the command"), {QStringLiteral("1\u20269")}});
    rows.push_back({tr_list("Modal mode (Insert)"), vim_title(VimCommand::ExitInsert), {native(QKeySequence(Qt::Key_Escape))}});
    const QString visual = tr_list("Modal mode (Visual)");
    rows.push_back({visual, tr_list("Stretch the selection: the motions of Normal mode"), {QStringLiteral("h j k l w b 0 $ ^ gg G")}});
    for (const VimVisualKey &k : vim_visual_keys()) rows.push_back({visual, vim_title(k.command), {QString(k.key)}});
    rows.push_back({visual, vim_title(VimCommand::ExitVisual), {native(QKeySequence(Qt::Key_Escape))}});
    return rows;
}

} // namespace lumen
