/*
 * Holds the command tables and the lookups over them, with ActionId as the common key.
 * all_actions() ties each id to its registered name, action_name() and action_from_name() convert
 * between the two, and key_bindings() maps keystroke texts to ids. Those texts are plain strings
 * in the form parse_keystroke() reads, which turns one into a Qt key sequence. The tables are
 * function-local statics, built on first use and constant afterwards, so the references, spans and
 * name pointers handed out can be kept without copying.
 */
#include "app/actions.h"

#include <QCoreApplication>
#include <QStringList>

namespace lumen {

const std::array<ActionInfo, ACTION_COUNT> &all_actions()
{
    // The rows must stand in the order of the ActionId enumerators, because action_name() uses the
    // enum value as an index: Quit is 2, so its row has to be the third. A new action needs an
    // enumerator, a row at the same position and ACTION_COUNT raised by one. A surplus row fails
    // to compile, but a missing one leaves a zeroed entry at the end, whose id reads as About and
    // whose name is null.
    static const std::array<ActionInfo, ACTION_COUNT> actions{{
        {ActionId::About, "About", true},
        {ActionId::CheckForUpdates, "CheckForUpdates", true},
        {ActionId::Quit, "Quit", false},
        {ActionId::NewFile, "NewFile", false},
        {ActionId::OpenFile, "OpenFile", false},
        {ActionId::CloseTab, "CloseTab", false},
        {ActionId::SaveFile, "SaveFile", false},
        {ActionId::SaveFileAs, "SaveFileAs", false},
        {ActionId::ExportPdf, "ExportPdf", false},
        {ActionId::ExportHtml, "ExportHtml", false},
        {ActionId::CopyPreview, "CopyPreview", false},
        {ActionId::ToggleDarkMode, "ToggleDarkMode", false},
        {ActionId::TogglePreviewMode, "TogglePreviewMode", false},
        {ActionId::ToggleVimMode, "ToggleVimMode", false},
        {ActionId::GoToHeading, "GoToHeading", false},
        {ActionId::ZoomIn, "ZoomIn", false},
        {ActionId::ZoomOut, "ZoomOut", false},
        {ActionId::ZoomReset, "ZoomReset", false},
        {ActionId::FormatBold, "FormatBold", false},
        {ActionId::FormatItalic, "FormatItalic", false},
        {ActionId::FormatStrikethrough, "FormatStrikethrough", false},
        {ActionId::FormatInlineCode, "FormatInlineCode", false},
        {ActionId::FormatLink, "FormatLink", false},
        {ActionId::FormatHeading1, "FormatHeading1", false},
        {ActionId::FormatHeading2, "FormatHeading2", false},
        {ActionId::FormatHeading3, "FormatHeading3", false},
        {ActionId::FormatHeading4, "FormatHeading4", false},
        {ActionId::FormatHeading5, "FormatHeading5", false},
        {ActionId::FormatHeading6, "FormatHeading6", false},
        {ActionId::FormatParagraph, "FormatParagraph", false},
        {ActionId::FormatBulletList, "FormatBulletList", false},
        {ActionId::FormatNumberedList, "FormatNumberedList", false},
        {ActionId::FormatQuote, "FormatQuote", false},
        {ActionId::FormatCodeBlock, "FormatCodeBlock", false},
        {ActionId::ToggleSmartPunctuation, "ToggleSmartPunctuation", false},
        {ActionId::NextMisspelling, "NextMisspelling", false},
        {ActionId::Find, "Find", false},
        {ActionId::Replace, "Replace", false},
        {ActionId::FindNext, "FindNext", false},
        {ActionId::FindPrevious, "FindPrevious", false},
        {ActionId::KeyboardShortcuts, "KeyboardShortcuts", true},
        {ActionId::MarkdownReference, "MarkdownReference", true},
        {ActionId::NextTab, "NextTab", false},
        {ActionId::PrevTab, "PrevTab", false},
        {ActionId::SwitchToTab1, "SwitchToTab1", false},
        {ActionId::SwitchToTab2, "SwitchToTab2", false},
        {ActionId::SwitchToTab3, "SwitchToTab3", false},
        {ActionId::SwitchToTab4, "SwitchToTab4", false},
        {ActionId::SwitchToTab5, "SwitchToTab5", false},
        {ActionId::SwitchToTab6, "SwitchToTab6", false},
        {ActionId::SwitchToTab7, "SwitchToTab7", false},
        {ActionId::SwitchToTab8, "SwitchToTab8", false},
        {ActionId::SwitchToTab9, "SwitchToTab9", false},
        {ActionId::NoOp, "NoOp", false},
    }};
    return actions;
}

const char *action_name(ActionId id)
{
    // There is no bounds check, so id must be a real enumerator, 0 to 53; a number cast from
    // elsewhere could read past the array.
    return all_actions()[size_t(id)].name;
}

std::optional<ActionId> action_from_name(QStringView name)
{
    // The comparison is exact, case included: "quit" does not find "Quit". The first match wins,
    // so names have to stay unique.
    for (const ActionInfo &a : all_actions())
        if (name == QLatin1StringView(a.name)) return a.id;
    return std::nullopt;
}

std::span<const KeyBinding> key_bindings()
{
    // Modifier names must be lower case here, since parse_keystroke() rejects other spellings. An
    // action may have no row, as with NextTab, or two, as with ZoomIn.
    static const KeyBinding bindings[] = {
        {"ctrl-n", ActionId::NewFile},
        {"ctrl-o", ActionId::OpenFile},
        {"ctrl-s", ActionId::SaveFile},
        {"ctrl-shift-s", ActionId::SaveFileAs},
        {"ctrl-shift-d", ActionId::ToggleDarkMode},
        {"ctrl-shift-c", ActionId::CopyPreview},
        {"ctrl-/", ActionId::TogglePreviewMode},
        {"ctrl-shift-v", ActionId::ToggleVimMode},
        {"ctrl-shift-e", ActionId::ExportPdf},
        {"ctrl-alt-e", ActionId::ExportHtml},
        {"ctrl-q", ActionId::Quit},
        {"ctrl-w", ActionId::CloseTab},
        {"ctrl-shift-o", ActionId::GoToHeading},
        {"ctrl-=", ActionId::ZoomIn},
        {"ctrl-+", ActionId::ZoomIn},
        {"ctrl--", ActionId::ZoomOut},
        {"ctrl-0", ActionId::ZoomReset},
        // Ctrl+1 to Ctrl+9 switch tabs, so headings take Ctrl+Alt with the digit.
        {"ctrl-b", ActionId::FormatBold},
        {"ctrl-i", ActionId::FormatItalic},
        {"ctrl-shift-x", ActionId::FormatStrikethrough},
        {"ctrl-shift-k", ActionId::FormatInlineCode},
        {"ctrl-k", ActionId::FormatLink},
        {"ctrl-alt-1", ActionId::FormatHeading1},
        {"ctrl-alt-2", ActionId::FormatHeading2},
        {"ctrl-alt-3", ActionId::FormatHeading3},
        {"ctrl-alt-4", ActionId::FormatHeading4},
        {"ctrl-alt-5", ActionId::FormatHeading5},
        {"ctrl-alt-6", ActionId::FormatHeading6},
        {"ctrl-alt-0", ActionId::FormatParagraph},
        {"ctrl-shift-l", ActionId::FormatBulletList},
        {"ctrl-shift-n", ActionId::FormatNumberedList},
        {"ctrl-shift-b", ActionId::FormatQuote},
        {"ctrl-alt-c", ActionId::FormatCodeBlock},
        {"alt-f7", ActionId::NextMisspelling},
        {"ctrl-f", ActionId::Find},
        {"ctrl-h", ActionId::Replace},
        {"f3", ActionId::FindNext},
        {"shift-f3", ActionId::FindPrevious},
    };
    return bindings;
}

std::span<const EditCommand> edit_commands()
{
    // QT_TRANSLATE_NOOP only marks a title for the translation tools and leaves the English
    // literal in the table, so the code that shows it has to translate it in the "EditMenu"
    // context. The trailing true is separator_after, which splits the list into Undo and Redo,
    // then Cut, Copy and Paste, then Select All.
    static const EditCommand commands[] = {
        {QT_TRANSLATE_NOOP("EditMenu", "Undo"), "undo", QKeySequence::Undo},
        {QT_TRANSLATE_NOOP("EditMenu", "Redo"), "redo", QKeySequence::Redo, true},
        {QT_TRANSLATE_NOOP("EditMenu", "Cut"), "cut", QKeySequence::Cut},
        {QT_TRANSLATE_NOOP("EditMenu", "Copy"), "copy", QKeySequence::Copy},
        {QT_TRANSLATE_NOOP("EditMenu", "Paste"), "paste", QKeySequence::Paste, true},
        {QT_TRANSLATE_NOOP("EditMenu", "Select All"), "selectAll", QKeySequence::SelectAll},
    };
    return commands;
}

std::optional<QKeySequence> parse_keystroke(QStringView text)
{
    // The key itself may be "-", so split off modifiers from the left only.
    QStringList parts;
    qsizetype start = 0;
    for (;;) {
        const qsizetype dash = text.indexOf(u'-', start);
        // Ends the loop when no dash is left (-1), when the dash is itself the key, or when it is
        // the last character. In "ctrl--" the dash at 4 closes "ctrl" and moves start to 5; the
        // next dash is found at 5, equal to start, so the key is "-".
        if (dash <= start || dash == text.size() - 1) break;
        parts.append(text.mid(start, dash - start).toString());
        start = dash + 1;
    }
    const QString key = text.mid(start).toString();
    // Only an empty text leaves the key empty: a dash in last place never moves start, so
    // otherwise at least one character remains.
    if (key.isEmpty()) return std::nullopt;

    QStringList seq;
    // Shift is held back until the other modifiers are in place, so "shift-ctrl-s" and
    // "ctrl-shift-s" both become "Ctrl+Shift+S".
    bool shift = false;
    for (const QString &m : parts) {
        if (m == u"ctrl") seq.append(QStringLiteral("Ctrl"));
        else if (m == u"alt") seq.append(QStringLiteral("Alt"));
        else if (m == u"shift") shift = true;
        else if (m == u"meta") seq.append(QStringLiteral("Meta"));
        else return std::nullopt;
    }
    if (shift) seq.append(QStringLiteral("Shift"));
    // "f7" -> "F7": Qt's key names are capitalised.
    seq.append(key.size() == 1 ? key.toUpper() : key.front().toUpper() + key.mid(1));
    // PortableText keeps the parsing independent of the user's language, in which modifier names
    // may be translated.
    QKeySequence ks = QKeySequence::fromString(seq.join(u'+'), QKeySequence::PortableText);
    // A key name Qt does not know comes back as Key_unknown inside a sequence that is not empty,
    // so isEmpty() alone would let it through.
    if (ks.isEmpty() || ks[0].key() == Qt::Key_unknown) return std::nullopt;
    return ks;
}

} // namespace lumen
