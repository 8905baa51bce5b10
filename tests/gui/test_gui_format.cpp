// The Format menu's commands and list nesting, typed into the whole window.
// Each row: the text with the caret at "|" or a selection between "{" and
// "}", the keys, and the text after with its caret or selection marked the
// same way. Keys: "<Ctrl+B>" and the like are pressed as written, "<undo>"
// is Ctrl+Z, "<tab>" and "<backtab>" Tab and Shift+Tab, "<enter>",
// "<esc>", "<vim>" (Ctrl+Shift+V), "<menu:Format/Bold>" picks a menu
// item; anything else is typed. Where the caret goes on undo is the
// editor's own, so rows that undo compare the text alone.
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "workspace/tab_document.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Turns the key notation into presses on the window, one token at a time from left to right. The
// checks inside leave only this function when they fail, so the rest of the keys is not pressed
// and the row is marked as failed.
void press(AppWindow &a, const QString &keys)
{
    // A name in angle brackets is tried first, then any single character. A "<" that opens no such
    // name is typed as it is: in "<a href=" the space after "a" breaks the first form, so the row
    // with HTML needs no escaping.
    static const QRegularExpression token(QStringLiteral("<(menu:[^>]+|[\\w+]+)>|."));
    for (auto it = token.globalMatch(keys); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        // The group is empty when the single character form matched, and the whole match is then
        // the character to type.
        if (name.isEmpty()) a.keys(m.captured(0));
        else if (name == u"undo") a.key(Qt::Key_Z, Qt::ControlModifier);
        else if (name == u"enter") a.key(Qt::Key_Return);
        else if (name == u"tab") a.key(Qt::Key_Tab);
        else if (name == u"backtab") a.key(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (name == u"esc") a.key(Qt::Key_Escape);
        else if (name == u"smart") QVERIFY(a.pick_menu_item(QStringLiteral("Edit"), QStringLiteral("Smart Punctuation")));
        else if (name == u"vim") a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        else if (name.startsWith(u"menu:")) QVERIFY(a.pick_menu_item(name.mid(5).section(u'/', 0, 0), name.section(u'/', 1)));
        else {
            // Names not handled above are read as shortcuts in the portable form, so "Ctrl+Alt+2"
            // becomes the key 2 with Ctrl and Alt on any platform.
            const QKeyCombination k = QKeySequence::fromString(name, QKeySequence::PortableText)[0];
            QVERIFY2(k.key() != Qt::Key_unknown, qPrintable(name));
            a.key(k.key(), k.keyboardModifiers());
        }
    }
}

// Cuts the marks out of the text, loads what is left and sets the caret or selection they stood
// for. The text is taken by value because it is changed here. It must hold either "|" or both
// braces.
void start(AppWindow &a, QString before)
{
    const qsizetype caret = before.indexOf(u'|');
    qsizetype anchor = caret, position = caret;
    if (caret >= 0) {
        before.remove(caret, 1);
    } else {
        // The opening brace is removed before the closing one is looked for, so both offsets count
        // in the clean text. "a {word} b" gives 2 and then 6, which selects "word".
        anchor = before.indexOf(u'{');
        before.remove(anchor, 1);
        position = before.indexOf(u'}');
        before.remove(position, 1);
    }
    a.doc().input->set_text(before);
    QTextCursor c = a.editor()->textCursor();
    c.setPosition(int(anchor));
    // Moving with the anchor kept makes the selection. For a plain caret both offsets are equal
    // and nothing is selected.
    c.setPosition(int(position), QTextCursor::KeepAnchor);
    a.editor()->setTextCursor(c);
    a.editor()->setFocus();
}

// The reverse of start: the document's text, with the caret or selection put back in as marks when
// asked for.
QString shown(AppWindow &a, bool marked)
{
    QString text = a.doc().content;
    if (!marked) return text;
    const QTextCursor c = a.editor()->textCursor();
    if (!c.hasSelection()) return text.insert(c.position(), u'|');
    // The end mark goes in first, since a mark at the start would shift the end by one. For
    // "**word**" with 2 to 6 selected this gives "**{word}**". Which end the caret is on does not
    // show.
    text.insert(c.selectionEnd(), u'}');
    return text.insert(c.selectionStart(), u'{');
}

void add_columns()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
}

// The body shared by the tables below, with a new window for each row so that no text, mode or
// setting carries over from the row before.
void run_row()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    AppWindow a;
    QVERIFY(a.wait_active());
    start(a, before);
    press(a, keys);
    // The expected text decides what is compared: without a "|" or "{" in it the caret is left
    // out.
    QCOMPARE(shown(a, after.contains(u'|') || after.contains(u'{')), after);
}

} // namespace

class TestGuiFormat : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each row. Ctrl+K takes an address from the clipboard, so one left
    // there by another test would fill the parentheses that the link rows expect to be empty.
    void init() { QGuiApplication::clipboard()->setText(QString()); }

    void format_commands_data()
    {
        add_columns();
        QTest::newRow("bold selection") << "a {word} b" << "<Ctrl+B>" << "a **{word}** b";
        QTest::newRow("bold word at caret") << "a wo|rd" << "<Ctrl+B>" << "a **wo|rd**";
        QTest::newRow("bold toggles off") << "a wo|rd" << "<Ctrl+B><Ctrl+B>" << "a wo|rd";
        // Bold puts in two pairs of asterisks, but a single undo has to take back both.
        QTest::newRow("bold one undo step") << "a wo|rd" << "<Ctrl+B><undo>" << "a word";
        QTest::newRow("bold from the menu") << "{x}" << "<menu:Format/Bold>" << "**{x}**";
        QTest::newRow("italic") << "{x}" << "<Ctrl+I>" << "*{x}*";
        QTest::newRow("strikethrough") << "{x}" << "<Ctrl+Shift+X>" << "~~{x}~~";
        QTest::newRow("inline code") << "{x}" << "<Ctrl+Shift+K>" << "`{x}`";
        QTest::newRow("link puts the caret in the address") << "{docs}" << "<Ctrl+K>" << "[docs](|)";
        QTest::newRow("link then typing the address") << "{docs}" << "<Ctrl+K>a.md" << "[docs](a.md|)";
        // On an existing link the command removes the brackets and the address and leaves the
        // former link text selected.
        QTest::newRow("link off") << "[do|cs](a.md)" << "<Ctrl+K>" << "{docs}";
        // The caret moves along with its text: the mark adds three characters, taking it from 2 to
        // 5.
        QTest::newRow("heading 2") << "Ti|tle" << "<Ctrl+Alt+2>" << "## Ti|tle";
        QTest::newRow("heading toggles off") << "## Ti|tle" << "<Ctrl+Alt+2>" << "Ti|tle";
        QTest::newRow("heading keeps tab switching") << "Ti|tle" << "<Ctrl+Alt+1><undo>" << "Title";
        QTest::newRow("paragraph") << "### Ti|tle" << "<Ctrl+Alt+0>" << "Ti|tle";
        // The first marker goes in before the selection, the second inside it, so the same text
        // stays selected.
        QTest::newRow("bulleted list") << "{a\nb}" << "<Ctrl+Shift+L>" << "- {a\n- b}";
        QTest::newRow("numbered list") << "{a\nb}" << "<Ctrl+Shift+N>" << "1. {a\n2. b}";
        QTest::newRow("quote") << "sa|id" << "<Ctrl+Shift+B>" << "> sa|id";
        QTest::newRow("code block") << "co|de" << "<Ctrl+Alt+C>" << "```\nco|de\n```";
        QTest::newRow("code block off") << "```\nco|de\n```" << "<Ctrl+Alt+C>" << "co|de";
        QTest::newRow("code block one undo step") << "co|de" << "<Ctrl+Alt+C><undo>" << "code";
        // Asterisks would be literal text in a code block, so the command has to leave text and
        // caret alone. The same goes for the heading below.
        QTest::newRow("bold inside code") << "```\nco|de\n```" << "<Ctrl+B>" << "```\nco|de\n```";
        QTest::newRow("heading inside code") << "```\nco|de\n```" << "<Ctrl+Alt+1>" << "```\nco|de\n```";
        QTest::newRow("modal insert mode") << "a wo|rd" << "<vim>i<Ctrl+B><esc><vim>" << "a **word**";
        // Three steps to the right select four characters, since a visual selection includes the
        // one under the caret.
        QTest::newRow("modal visual selection") << "a |word b" << "<vim>vlll<Ctrl+B><vim>" << "a **word** b";
        QTest::newRow("modal visual over lines") << "|a\nb" << "<vim>vj<Ctrl+Shift+B><vim>" << "> a\n> b";
        // After the command normal mode is still on, so "x" deletes the "r" at the caret instead
        // of being typed.
        QTest::newRow("modal normal mode types nothing") << "a wo|rd" << "<vim><Ctrl+B>x<vim>" << "a **wod**";
    }
    void format_commands() { run_row(); }

    void visual_selection_ends_with_the_format()
    {
        // Written out instead of being a table row because the mode and the selection have to be
        // looked at between the presses.
        AppWindow a;
        QVERIFY(a.wait_active());
        start(a, QStringLiteral("|word"));
        press(a, QStringLiteral("<vim>vl"));
        QCOMPARE(a.doc().vim_state.mode, VimMode::Visual);
        QCOMPARE(a.editor()->textCursor().selectedText(), QStringLiteral("wo"));
        press(a, QStringLiteral("<Ctrl+I>"));
        QCOMPARE(a.doc().content, QStringLiteral("*wo*rd"));
        // Back in normal mode, the next key acts as a command and does not stretch a selection
        // that is gone.
        QCOMPARE(a.doc().vim_state.mode, VimMode::Normal);
    }

    void link_takes_the_clipboard_address()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        QGuiApplication::clipboard()->setText(QStringLiteral("https://example.org/"));
        start(a, QStringLiteral("{docs}"));
        press(a, QStringLiteral("<Ctrl+K>"));
        // With the address already filled in, the caret goes behind the link, not between the
        // parentheses as it does with an empty clipboard.
        QCOMPARE(shown(a, true), QStringLiteral("[docs](https://example.org/)|"));
    }

    void list_nesting_data()
    {
        add_columns();
        QTest::newRow("fresh item nests") << "- a\n- |" << "<tab>" << "- a\n  - |";
        QTest::newRow("then typing") << "- a\n- |" << "<tab>b" << "- a\n  - b|";
        QTest::newRow("enter after nesting") << "- a\n- |" << "<tab>b<enter>c" << "- a\n  - b\n  - c|";
        QTest::newRow("caret stays with the text") << "- a\n- b|c" << "<tab>" << "- a\n  - b|c";
        // The indent is the width of the marker above, three columns for "1. ", and the nested
        // list starts counting at 1 again.
        QTest::newRow("under a numbered item") << "1. a\n2. |" << "<tab>" << "1. a\n   1. |";
        QTest::newRow("under a wide number") << "10. a\n11. b|" << "<tab>" << "10. a\n    1. b|";
        // Three spaces after the dash put the text of "a" at column 4, so the nested item is
        // indented by four, not two.
        QTest::newRow("wide spacing counts") << "-   a\n- b|" << "<tab>" << "-   a\n    - b|";
        // The item joins the list already nested there and takes its next number.
        QTest::newRow("nested number follows its sibling") << "1. a\n   1. b\n2. c|" << "<tab>" << "1. a\n   1. b\n   2. c|";
        // There is no item above to nest under, so Tab changes nothing, and it types no spaces
        // either.
        QTest::newRow("first item stays") << "- a|" << "<tab>" << "- a|";
        QTest::newRow("un-nest") << "- a\n  - b|" << "<backtab>" << "- a\n- b|";
        QTest::newRow("un-nest numbers on") << "1. a\n   1. b|" << "<backtab>" << "1. a\n2. b|";
        QTest::newRow("un-nest fresh item") << "- a\n  - |" << "<backtab>x" << "- a\n- x|";
        QTest::newRow("top level stays") << "- a|" << "<backtab>" << "- a|";
        QTest::newRow("nest twice") << "- a\n  - b\n  - |" << "<tab>" << "- a\n  - b\n    - |";
        // The indent goes in behind the quote mark, which has to stay at the start of the line.
        QTest::newRow("in a quote") << "> - a\n> - |" << "<tab>" << "> - a\n>   - |";
        QTest::newRow("one undo step") << "- a\n- b|" << "<tab><undo>" << "- a\n- b";
        QTest::newRow("plain line keeps Tab") << "ab|" << "<tab>" << "ab  |";
        // The lines look like a list but are code, so Tab puts in two spaces at the caret as on a
        // plain line.
        QTest::newRow("in a code block keeps Tab") << "```\n- a\n- |\n```" << "<tab>" << "```\n- a\n-   |\n```";
        QTest::newRow("modal insert mode") << "- a\n- b|" << "<vim>A<tab><esc><vim>" << "- a\n  - b";
    }
    void list_nesting() { run_row(); }

    // "<smart>" picks Edit > Smart Punctuation.
    void smart_punctuation_data()
    {
        add_columns();
        QTest::newRow("off at start") << "|" << "\"a\" --" << "\"a\" --|";
        QTest::newRow("curly double quotes") << "|" << "<smart>\"a\"" << "\u201Ca\u201D|";
        // The apostrophe and the closing quote are the same character; only the first quote, with
        // no letter before it, is an opening one.
        QTest::newRow("apostrophe and single quotes") << "|" << "<smart>'it's'" << "\u2018it\u2019s\u2019|";
        QTest::newRow("en dash") << "|" << "<smart>1--2" << "1\u20132|";
        // The undo row for the dash shows that two hyphens are replaced as soon as the second is
        // typed, so the third has to turn an en dash into an em dash.
        QTest::newRow("em dash") << "|" << "<smart>a---b" << "a\u2014b|";
        QTest::newRow("ellipsis") << "|" << "<smart>so..." << "so\u2026|";
        // Here the caret is compared after an undo as well. The undo only swaps the typed
        // character back in, so the caret stays right behind it.
        QTest::newRow("undo takes back the quote only") << "|" << "<smart>a \"<undo>" << "a \"|";
        QTest::newRow("undo takes back the dash only") << "|" << "<smart>a--<undo>" << "a--|";
        QTest::newRow("undo takes back the ellipsis only") << "|" << "<smart>so...<undo>" << "so...|";
        // The first undo brings back the straight quote, the second removes it, and the space
        // typed before it stays.
        QTest::newRow("undo twice takes the quote too") << "x|" << "<smart> \"<undo><undo>" << "x ";
        QTest::newRow("undo from the menu") << "|" << "<smart>a \"<menu:Edit/Undo>" << "a \"";
        // Once typing went on, undo is the editor's own: no straight quote comes back.
        QTest::newRow("typing on, undo is the editor's") << "|" << "<smart>\"a<undo>" << "";
        // The apostrophe is typed before the closing backtick exists, so an unfinished span has to
        // count as code already.
        QTest::newRow("not in a code span") << "|" << "<smart>`it's`" << "`it's`|";
        QTest::newRow("not in a code block") << "```\n|\n```" << "<smart>\"a\"--" << "```\n\"a\"--|\n```";
        QTest::newRow("not in a link destination") << "|" << "<smart>[a](b--c)" << "[a](b--c)|";
        QTest::newRow("not in a web address") << "|" << "<smart>see https://x.org/a--b" << "see https://x.org/a--b|";
        QTest::newRow("not in HTML") << "|" << "<smart><a href=\"x\">" << "<a href=\"x\">|";
        // Three hyphens alone on a line are a Markdown rule and must stay hyphens, unlike those
        // between two letters above.
        QTest::newRow("not on a rule") << "|" << "<smart>---" << "---|";
        QTest::newRow("off again") << "|" << "<smart><smart>\"" << "\"|";
        QTest::newRow("modal insert mode") << "|" << "<smart><vim>i\"a\"<esc><vim>" << "\u201Ca\u201D";
    }
    void smart_punctuation() { run_row(); }
};

QTEST_MAIN(TestGuiFormat)
#include "test_gui_format.moc"
