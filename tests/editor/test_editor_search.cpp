// Find and replace in the editor, driven through the widget's keys and fields.
#include "editor/code_editor.h"
#include "editor/search_bar.h"

#include <QAction>
#include <QLineEdit>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace lumen;

namespace {

// Drives find and replace in a shown editor window and checks the bar's status text, the
// selection, the stored text and the undo history. A Fixture puts an editor with the given text in
// its own window. The tests open the bar with a chord sent to the editor, type into its fields and
// read the outcome back from bar and document. Every test, and every data row, builds a new
// Fixture, so no query or case setting carries over. Order matters where a test moves the cursor:
// it must stand in place before the bar opens, because the search starts there and a selection
// becomes the query.
struct Fixture {
    QWidget window;
    // Neither pointer is owned here: the editor is a child of the window and dies with it, and the
    // bar is handed out by the editor.
    CodeEditor *editor;
    SearchBar *bar;

    explicit Fixture(const QString &text)
    {
        auto *layout = new QVBoxLayout(&window);
        editor = new CodeEditor(&window);
        layout->addWidget(editor);
        bar = editor->search_bar();
        // Setting the text clears the undo history and leaves the cursor at 0, so a search starts
        // at the top unless the test moves the cursor first.
        editor->setPlainText(text);
        window.resize(600, 400);
        window.show();
        window.activateWindow();
        editor->setFocus();
    }

    // Showing a window is asynchronous, and hasFocus() holds only inside the active window. Tests
    // about focus or window shortcuts wait here first and check the result.
    bool wait_active() { return QTest::qWaitForWindowActive(&window); }
    // Every character as stored (toPlainText() would turn no-break spaces into spaces).
    QString text() const
    {
        // Raw text separates blocks with U+2029, which is turned back into a newline to compare
        // with the string the test put in.
        return editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    // The lower end of the selection, whichever way it was made; without a selection it is the
    // cursor position.
    int selection_start() const { return editor->textCursor().selectionStart(); }
    QString selected() const { return editor->textCursor().selectedText(); }

    // Types the query one key at a time, so the bar searches for each prefix on the way. The
    // cursor must be placed before this call.
    void find(const QString &query, bool replace = false)
    {
        QTest::keyClick(editor, replace ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(bar->query_field(), query);
    }
};

// "Enter", "Shift+Enter", "F3", "Shift+F3"; F3 keys go to the editor itself
// when prefixed with "editor:".
void press(Fixture &f, const QString &key)
{
    QWidget *target = f.bar->query_field();
    QString name = key;
    if (name.startsWith("editor:")) {
        target = f.editor;
        // Drops the seven characters of "editor:", so that "editor:Shift+F3" becomes "Shift+F3"
        // and the Shift test below sees it at the start.
        name = name.mid(7);
    }
    const Qt::KeyboardModifiers mods = name.startsWith("Shift+") ? Qt::ShiftModifier : Qt::NoModifier;
    name.remove("Shift+");
    // The modifier has been cut from the name by now, so "Shift+F3" compares equal to "F3" here;
    // every other name is sent as Return.
    QTest::keyClick(target, name == "F3" ? Qt::Key_F3 : Qt::Key_Return, mods);
}

} // namespace

class TestEditorSearch : public QObject {
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("match_case");
        QTest::addColumn<QString>("status");
        // Where the match selected after typing begins. The cursor starts at 0, so this is the
        // first match in the text.
        QTest::addColumn<int>("selection_start");

        QTest::newRow("ignoring case") << "Foo foo FOO bar" << "foo" << false << "1 of 3" << 0;
        // Of the three spellings just the one at 4 fits, so both the count and the selected
        // position differ from the row above.
        QTest::newRow("matching case") << "Foo foo FOO bar" << "foo" << true << "1 of 1" << 4;
        // Matches at 0 and 2. Counting overlaps would also find one at 1 and give three.
        QTest::newRow("occurrences do not overlap") << "aaaa" << "aa" << false << "1 of 2" << 0;
        // Line breaks take one position each, so the matches lie at 0, 4 and 7, and one count runs
        // through all lines.
        QTest::newRow("across lines") << "x\ny x\n\nx" << "x" << false << "1 of 3" << 0;
        // The escape takes exactly four hex digits, so the b after it is a letter. Were the
        // no-break space equal to a space, there would be two matches, the first at 0.
        QTest::newRow("no-break space is its own character") << QString("a\u00A0b a b") << "a b" << false
                                                             << "1 of 1" << 4;
        QTest::newRow("nothing found") << "abc" << "xyz" << false << "No results" << 0;
    }

    void counts()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, match_case);
        QFETCH(QString, status);
        QFETCH(int, selection_start);

        Fixture f(text);
        // Opened by hand instead of through find(), so that match case can be switched on before
        // the first letter is typed.
        QTest::keyClick(f.editor, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.bar->isVisible());
        if (match_case) f.bar->case_button()->click();
        QTest::keyClicks(f.bar->query_field(), query);
        QCOMPARE(f.bar->status_text(), status);
        QCOMPARE(f.selection_start(), selection_start);
        // Compared without case, since the query "foo" may have selected "Foo".
        if (status == "No results") QVERIFY(!f.editor->textCursor().hasSelection());
        else QCOMPARE(f.selected().compare(query, Qt::CaseInsensitive), 0);
        // Searching must leave the document as it was, and no typed key may have landed in it.
        QCOMPARE(f.text(), text);
    }

    void next_and_previous_data()
    {
        // The three lists run in parallel: entry i of starts and statuses is the state after key
        // i. They need equal lengths, because the loop counts by keys alone.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QStringList>("statuses");

        // Text "a x a x a": matches at 0, 4 and 8.
        QTest::newRow("enter goes forward and wraps to the first")
            << QStringList{"Enter", "Enter", "Enter"} << QList<int>{4, 8, 0}
            << QStringList{"2 of 3", "3 of 3", "1 of 3"};
        // The search begins on match 1 at 0, so the first step back already wraps to 8.
        QTest::newRow("shift+enter goes back and wraps to the last")
            << QStringList{"Shift+Enter", "Shift+Enter"} << QList<int>{8, 4} << QStringList{"3 of 3", "2 of 3"};
        QTest::newRow("f3 and shift+f3 in the field") << QStringList{"F3", "F3", "Shift+F3"} << QList<int>{4, 8, 4}
                                                       << QStringList{"2 of 3", "3 of 3", "2 of 3"};
        // With the keys sent to the editor the walk is 0, 4, 0, then back over the start to 8.
        QTest::newRow("f3 and shift+f3 in the editor")
            << QStringList{"editor:F3", "editor:Shift+F3", "editor:Shift+F3"} << QList<int>{4, 0, 8}
            << QStringList{"2 of 3", "1 of 3", "3 of 3"};
    }

    void next_and_previous()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, starts);
        QFETCH(QStringList, statuses);

        Fixture f("a x a x a");
        f.find("a");
        // Fixes the starting point the expected lists count from: match 1, at 0.
        QCOMPARE(f.bar->status_text(), QString("1 of 3"));
        for (int i = 0; i < keys.size(); ++i) {
            press(f, keys[i]);
            QCOMPARE(f.selection_start(), starts[i]);
            QCOMPARE(f.selected(), QString("a"));
            QCOMPARE(f.bar->status_text(), statuses[i]);
        }
        // Enter in the bar never reaches the document.
        QCOMPARE(f.text(), QString("a x a x a"));
    }

    void incremental_search_starts_at_the_cursor()
    {
        Fixture f("one two one two");
        QTextCursor c = f.editor->textCursor();
        // Position 5 is the "w" of the first "two". The "o" at 0 lies before it and must not be
        // chosen.
        c.setPosition(5);
        f.editor->setTextCursor(c);
        f.find("o");
        QCOMPARE(f.selection_start(), 6); // the "o" of the first "two"
        QTest::keyClicks(f.bar->query_field(), "n");
        QCOMPARE(f.selection_start(), 8); // "on" extends from the current match onwards
        // "on" occurs at 0 and 8. The number counts through the whole text, so the match at 8 is
        // the second although the search began after the first.
        QCOMPARE(f.bar->status_text(), QString("2 of 2"));
        // Two backspaces empty the field. An empty query shows no status at all, unlike a query
        // without matches, which says "No results".
        QTest::keyClick(f.bar->query_field(), Qt::Key_Backspace);
        QTest::keyClick(f.bar->query_field(), Qt::Key_Backspace);
        QCOMPARE(f.bar->status_text(), QString());
    }

    void selection_seeds_the_query()
    {
        Fixture f("one two one two");
        QTextCursor c = f.editor->textCursor();
        c.setPosition(12);
        // The anchor stays at 12 while the cursor goes to 15, which selects the second "two".
        c.setPosition(15, QTextCursor::KeepAnchor);
        f.editor->setTextCursor(c);
        QTest::keyClick(f.editor, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f.bar->query(), QString("two"));
        // "two" stands at 4 and 12. The selected occurrence itself becomes the current match; the
        // search does not skip past it.
        QCOMPARE(f.bar->status_text(), QString("2 of 2"));
        QCOMPARE(f.selection_start(), 12);
    }

    void escape_closes_and_returns_focus()
    {
        Fixture f("text");
        QVERIFY(f.wait_active());
        f.find("x");
        // Focus may arrive through the event loop, hence the retrying check. Without it Escape
        // could be tested before the field had focus, and the return to the editor would prove
        // nothing.
        QTRY_VERIFY(f.bar->query_field()->hasFocus());
        QTest::keyClick(f.bar->query_field(), Qt::Key_Escape);
        QVERIFY(!f.bar->isVisible());
        QTRY_VERIFY(f.editor->hasFocus());
        QCOMPARE(f.text(), QString("text"));
    }

    void ctrl_f_and_ctrl_h_switch_the_replace_row()
    {
        Fixture f("text");
        QVERIFY(f.wait_active());
        QTest::keyClick(f.editor, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.bar->isVisible());
        QVERIFY(!f.bar->replace_shown());
        // From inside the bar's own field too.
        QTest::keyClick(f.bar->query_field(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(f.bar->replace_shown());
        // Sent from the replacement field, which this very chord hides, so the focus has to move
        // to the query field.
        QTest::keyClick(f.bar->replacement_field(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!f.bar->replace_shown());
        QTRY_VERIFY(f.bar->query_field()->hasFocus());
    }

    // A window shortcut on Ctrl+F must not take the chord from the editor.
    void editor_keeps_its_chords_over_window_shortcuts()
    {
        Fixture f("a b a");
        auto *action = new QAction(&f.window);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
        f.window.addAction(action);
        QSignalSpy triggered(action, &QAction::triggered);
        // Window shortcuts fire in an active window. Without this wait a count of zero could
        // merely mean that the action had no chance to trigger.
        QVERIFY(f.wait_active());
        QTest::keyClick(f.editor, Qt::Key_F, Qt::ControlModifier);
        // Both checks are needed: the chord must open the bar and must not trigger the action as
        // well.
        QVERIFY(f.bar->isVisible());
        QCOMPARE(triggered.count(), 0);
    }

    void replace_all_is_one_undo_step_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("match_case");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("status");

        QTest::newRow("every match") << "cat cat\ncat" << "cat" << false << "dog" << "dog dog\ndog" << "3 replaced";
        QTest::newRow("ignoring case") << "Cat cAt CAT" << "cat" << false << "dog" << "dog dog dog" << "3 replaced";
        QTest::newRow("matching case") << "Cat cat" << "cat" << true << "dog" << "Cat dog" << "1 replaced";
        // Replaced text is not searched again: each "a" becomes "aa" once, where a repeated search
        // would find new matches in its own output.
        QTest::newRow("replacement contains the query") << "a a" << "a" << false << "aa" << "aa aa" << "2 replaced";
        // An empty replacement types no keys and deletes the matches.
        QTest::newRow("with nothing") << "x-y-z" << "-" << false << "" << "xyz" << "2 replaced";
        // Text and result are equal here, which makes the test expect no change signal and no undo
        // step.
        QTest::newRow("nothing found") << "abc" << "q" << false << "z" << "abc" << "No results";
    }

    // Replace All is one edit: one undo step brings the whole text back.
    void replace_all_is_one_undo_step()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, match_case);
        QFETCH(QString, replacement);
        QFETCH(QString, replaced);
        QFETCH(QString, status);

        Fixture f(text);
        QTest::keyClick(f.editor, Qt::Key_H, Qt::ControlModifier);
        if (match_case) f.bar->case_button()->click();
        QTest::keyClicks(f.bar->query_field(), query);
        QTest::keyClicks(f.bar->replacement_field(), replacement);
        // Typing into the bar's fields must leave no undo step, so that any step found later comes
        // from replace_all().
        QVERIFY(!f.editor->document()->isUndoAvailable());
        // Attached after the setup, so that it counts the changes of replace_all() alone.
        QSignalSpy changes(f.editor->document(), &QTextDocument::contentsChange);

        f.bar->replace_all();
        QCOMPARE(f.text(), replaced);
        QCOMPARE(f.bar->status_text(), status);
        const bool changed = replaced != text;
        // Three matches still give one signal, because edits joined in one block are reported
        // together. Replacing them as separate edits would give three.
        QCOMPARE(changes.count(), changed ? 1 : 0);
        QCOMPARE(f.editor->document()->isUndoAvailable(), changed);
        if (changed) {
            f.editor->undo();
            QCOMPARE(f.text(), text);
            // Nothing may be left to undo after one step, or the replacement was split into
            // several.
            QVERIFY(!f.editor->document()->isUndoAvailable());
        }
    }

    void replace_one_replaces_the_selected_match_and_moves_on()
    {
        Fixture f("cat cat cat");
        f.find("cat", true);
        QTest::keyClicks(f.bar->replacement_field(), "dog");
        QCOMPARE(f.bar->status_text(), QString("1 of 3"));
        QTest::keyClick(f.bar->replacement_field(), Qt::Key_Return);
        QCOMPARE(f.text(), QString("dog cat cat"));
        // The text is now "dog cat cat" with matches at 4 and 8. The one at 4 is selected next and
        // counts as the first of two.
        QCOMPARE(f.selection_start(), 4);
        QCOMPARE(f.bar->status_text(), QString("1 of 2"));
        QTest::keyClick(f.bar->replacement_field(), Qt::Key_Return);
        QTest::keyClick(f.bar->replacement_field(), Qt::Key_Return);
        QCOMPARE(f.text(), QString("dog dog dog"));
        QCOMPARE(f.bar->status_text(), QString("No results"));
        // Each single replacement is its own undo step.
        f.editor->undo();
        // One undo restores the last "cat" and leaves the two earlier replacements in place.
        QCOMPARE(f.text(), QString("dog dog cat"));
    }

    void replace_one_first_selects_a_match()
    {
        Fixture f("x cat");
        f.find("cat", true);
        QTextCursor c = f.editor->textCursor();
        c.setPosition(0);
        f.editor->setTextCursor(c); // the user clicked elsewhere: nothing selected
        QTest::keyClicks(f.bar->replacement_field(), "dog");
        // The selection is no longer a match, so this first call changes nothing and selects
        // "cat"; the second call replaces it.
        f.bar->replace_one();
        QCOMPARE(f.text(), QString("x cat"));
        QCOMPARE(f.selected(), QString("cat"));
        f.bar->replace_one();
        QCOMPARE(f.text(), QString("x dog"));
    }

    void editing_with_the_bar_open_recounts()
    {
        Fixture f("a b a");
        f.find("a");
        QCOMPARE(f.bar->status_text(), QString("1 of 2"));
        // A separate cursor on the document edits the text without moving the editor's own, so the
        // first match stays current.
        QTextCursor c(f.editor->document());
        c.movePosition(QTextCursor::End);
        c.insertText(" a");
        // Retried, since the recount may come after the edit through the event loop.
        QTRY_COMPARE(f.bar->status_text(), QString("1 of 3"));
    }

    // Matches on screen are tinted (the current line's band is painted by
    // the editor itself, not a selection).
    void matches_are_tinted_while_the_bar_is_open()
    {
        Fixture f("x x\nx");
        QCOMPARE(f.editor->extraSelections().size(), 0);
        f.find("x");
        // One selection for each match, two on the first line and one on the second.
        QCOMPARE(f.editor->extraSelections().size(), 3);
        QTest::keyClick(f.bar->query_field(), Qt::Key_Escape);
        QCOMPARE(f.editor->extraSelections().size(), 0);
    }
};

// The class carries Q_OBJECT in a source file, so its moc output is included below, after the
// definition.
QTEST_MAIN(TestEditorSearch)
#include "test_editor_search.moc"
