// The editor-backed text input tells a listener what each edit changed, so
// the listener's copy of the text follows edit by edit; these compare that
// copy with a fresh copy of the whole document after every kind of edit the
// widget can make.
#include "editor/code_editor.h"
#include "core/text_store.h"
#include "editor/editor_input.h"
#include "editor/follower.h"
#include "workspace/fs_fixtures.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <functional>

using namespace lumen;

namespace {

// Edits through a cursor of its own on the document, so the widget's cursor and key handling play
// no part. The input has to notice the change from the document alone.
void insert_at(CodeEditor *e, int position, const QString &text)
{
    QTextCursor c(e->document());
    c.setPosition(position);
    c.insertText(text);
}

// With from equal to to there is no selection and nothing is removed; the random test counts on
// that at the end of the text.
void remove_range(CodeEditor *e, int from, int to)
{
    QTextCursor c(e->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

// characterCount() includes the separator Qt keeps behind the last block, so an empty document
// counts 1 and its end is position 0.
int end_of(CodeEditor *e) { return e->document()->characterCount() - 1; }

using Edit = std::function<void(EditorInput &)>;

} // namespace

// Lets QTest carry the std::function in a table column and QFETCH take it out again. It stands
// outside the namespace because the macro specializes a Qt template.
Q_DECLARE_METATYPE(Edit)

class TestEditorInput : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a text, one action on the input and the text expected afterwards. Positions
    // count UTF-16 units, with a line break as one.
    void text_follows_each_edit_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("expected");

        // In "ab\ncd" the break is position 2 and "c" position 3, so position 4 lies between "c"
        // and "d".
        QTest::newRow("typing in the middle") << "ab\ncd" << Edit([](EditorInput &i) {
            insert_at(i.editor(), 4, "x");
        }) << "ab\ncxd";
        QTest::newRow("typing at the very start") << "ab\ncd" << Edit([](EditorInput &i) {
            insert_at(i.editor(), 0, "# ");
        }) << "# ab\ncd";
        QTest::newRow("typing at the very end") << "ab\ncd" << Edit([](EditorInput &i) {
            insert_at(i.editor(), end_of(i.editor()), "!\n");
        }) << "ab\ncd!\n";
        QTest::newRow("line break inserted") << "abcd" << Edit([](EditorInput &i) {
            insert_at(i.editor(), 2, "\n\n");
        }) << "ab\n\ncd";
        QTest::newRow("lines joined") << "ab\n\ncd" << Edit([](EditorInput &i) {
            remove_range(i.editor(), 2, 4);
        }) << "abcd";
        QTest::newRow("everything removed") << "ab\ncd\n" << Edit([](EditorInput &i) {
            remove_range(i.editor(), 0, end_of(i.editor()));
        }) << "";
        // Qt's toPlainText() would turn the no-break space into a space and U+2028 into a line
        // break. The row expects text() to keep both.
        QTest::newRow("special characters kept") << "a" << Edit([](EditorInput &i) {
            insert_at(i.editor(), 1, QStringLiteral("\u00a0b\u2028c 😀\u3000"));
        }) << QStringLiteral("a\u00a0b\u2028c 😀\u3000");
        QTest::newRow("one edit block in two places") << "one\ntwo\nthree" << Edit([](EditorInput &i) {
            QTextCursor c(i.editor()->document());
            c.beginEditBlock();
            c.setPosition(0);
            c.insertText("1 ");
            // The end is read after the first insertion, so it includes the two characters just
            // added; taken earlier, it would fall inside "three".
            c.setPosition(end_of(i.editor()));
            c.insertText(" 3");
            c.endEditBlock();
        }) << "1 one\ntwo\nthree 3";
        // The first undo brings "ab" back, the second takes "\ndef" out, and the redo puts "\ndef"
        // in again.
        QTest::newRow("undo and redo") << "abc" << Edit([](EditorInput &i) {
            insert_at(i.editor(), 3, "\ndef");
            remove_range(i.editor(), 0, 2);
            QVERIFY(i.undo());
            QVERIFY(i.undo());
            QVERIFY(i.redo());
        }) << "abc\ndef";
        QTest::newRow("whole text replaced") << "old\ntext" << Edit([](EditorInput &i) {
            i.set_text("new\n");
        }) << "new\n";
        // The position is line first, then column, both from 0: {1, 0} is the start of "c".
        QTest::newRow("command edit") << "a b c" << Edit([](EditorInput &i) {
            i.replace_text("a\nc", {1, 0});
        }) << "a\nc";
        QTest::newRow("indenting lines") << "a\nb\nc" << Edit([](EditorInput &i) {
            QTextCursor c(i.editor()->document());
            c.setPosition(0);
            // Position 3 is the end of "b", so the selection touches two lines and "c" stays as it
            // is.
            c.setPosition(3, QTextCursor::KeepAnchor);
            i.editor()->setTextCursor(c);
            i.editor()->indent_selection();
        }) << "    a\n    b\nc";
        QTest::newRow("typed into the widget") << "x" << Edit([](EditorInput &i) {
            i.editor()->moveCursor(QTextCursor::End);
            QTest::keyClicks(i.editor(), "yz");
            // Return adds a break, the first Backspace removes it and the second takes the "z",
            // which leaves "xy".
            QTest::keyClick(i.editor(), Qt::Key_Return);
            QTest::keyClick(i.editor(), Qt::Key_Backspace);
            QTest::keyClick(i.editor(), Qt::Key_Backspace);
        }) << "xy";
        // The two share their first half: the change is still the whole character.
        QTest::newRow("a character outside the BMP typed over its neighbour")
            << QStringLiteral("a\U0001F600b") << Edit([](EditorInput &i) {
                   // The two characters are D83D DE00 and D83D DE01 in UTF-16. Comparing unit by
                   // unit would find only the second half changed; the test's cut_pair check
                   // demands that the reported edit covers positions 1 to 3.
                   QTextCursor c(i.editor()->document());
                   c.setPosition(1);
                   c.setPosition(3, QTextCursor::KeepAnchor);
                   c.insertText(QStringLiteral("\U0001F601"));
               }) << QStringLiteral("a\U0001F601b");
        // Here the old and new text agree for three units from the front, which ends inside the
        // second pair. The reported edit has to step back to a whole character.
        QTest::newRow("command edit of characters outside the BMP")
            << QStringLiteral("\U0001F600\U0001F600") << Edit([](EditorInput &i) {
                   i.replace_text(QStringLiteral("\U0001F600\U0001F601\U0001F600"), {0, 0});
               }) << QStringLiteral("\U0001F600\U0001F601\U0001F600");
    }

    void text_follows_each_edit()
    {
        QFETCH(QString, start);
        QFETCH(Edit, edit);
        QFETCH(QString, expected);
        EditorInput input;
        input.set_text(start);
        QCOMPARE(input.text(), start);
        // Made after set_text(), so it starts from the text in place and its reports cover the
        // edit alone.
        Follower follower(input);
        edit(input);
        QCOMPARE(input.text(), expected);
        // text() is also held against the document itself, so it cannot agree with the listener
        // while both differ from what the widget shows.
        QCOMPARE(whole_document(input.editor()->document()), expected);
        QCOMPARE(follower.text, expected);
        // mirror is built from the reported edits where there are any, so a wrong position or
        // length shows here even if text is right.
        QCOMPARE(follower.mirror, expected);
        QVERIFY(!follower.cut_pair);
    }

    // The widget shows U+2029, U+FDD0 and U+FDD1 as stand-ins of its own;
    // the listener's copy keeps each one the user did not edit.
    void marker_characters_survive_edits_elsewhere_data()
    {
        QTest::addColumn<QChar>("marker");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("expected"); // with "|" for the marker
        const struct {
            const char *name;
            Edit edit;
            const char *expected;
        } edits[] = {
            {"typing before it", Edit([](EditorInput &i) { insert_at(i.editor(), 1, "x"); }), "axb|c\nd"},
            {"typing right after it", Edit([](EditorInput &i) { insert_at(i.editor(), 3, "x"); }), "ab|xc\nd"},
            {"new line after it", Edit([](EditorInput &i) { insert_at(i.editor(), 4, "\n"); }), "ab|c\n\nd"},
            // A command rewrites the text as the widget shows it.
            {"whole-text command", Edit([](EditorInput &i) { i.replace_text(i.text().replace(u'd', u'D'), {0, 0}); }),
             "ab|c\nD"},
            {"typed into the widget", Edit([](EditorInput &i) {
                 i.editor()->moveCursor(QTextCursor::End);
                 QTest::keyClicks(i.editor(), "ef");
                 QTest::keyClick(i.editor(), Qt::Key_Return);
             }), "ab|c\ndef\n"},
            {"undo of an edit elsewhere", Edit([](EditorInput &i) {
                 insert_at(i.editor(), 0, "z");
                 QVERIFY(i.undo());
             }), "ab|c\nd"},
            {"the marker itself deleted", Edit([](EditorInput &i) { remove_range(i.editor(), 2, 3); }), "abc\nd"},
            {"the marker retyped as a line break", Edit([](EditorInput &i) {
                 remove_range(i.editor(), 1, 4);
                 insert_at(i.editor(), 1, "X\n");
             }), "aX\n\nd"},
        };
        for (const char16_t marker : {u'\u2029', u'\uFDD0', u'\uFDD1'})
            for (const auto &e : edits)
                QTest::addRow("U+%04X, %s", unsigned(marker), e.name)
                    << QChar(marker) << e.edit << QString::fromUtf8(e.expected).replace(u'|', QChar(marker));
    }
    void marker_characters_survive_edits_elsewhere()
    {
        QFETCH(QChar, marker);
        QFETCH(Edit, edit);
        QFETCH(QString, expected);
        const QString start = QStringLiteral("ab|c\nd").replace(u'|', marker);
        EditorInput input;
        // As a tab does: its content holds the text as read, then the widget gets it.
        QString text = start;
        connect(&input, &TextInput::text_changed, this, [&] { input.apply_change(text); });
        input.set_text(start);
        QCOMPARE(text, start);
        edit(input);
        QCOMPARE(text, expected);
    }

    // From file to file: an edit and a save leave the markers as they were.
    void marker_characters_round_trip_through_a_save()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("markers.md");
        const QByteArray bytes = QStringLiteral("one\u2029two\uFDD0three\uFDD1four\n").toUtf8();
        test::write_file(path, bytes);
        EditorInputFactory inputs;
        test::FakeServices fx;
        Services services = fx.services();
        // The fake services get the real editor factory before the workspace is built, so the tab
        // opened below has a real EditorInput. The cast further down depends on this.
        services.inputs = &inputs;
        OpenUrlQueue queue;
        Workspace w(services, queue);
        test::open_into_new_tab(w, path);
        // Markers shown as line breaks must not make a file that was just opened look edited.
        QVERIFY(!w.active_document().is_dirty());
        auto *input = static_cast<EditorInput *>(w.active_document().input.get());
        input->editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(input->editor(), "five");
        w.save_file();
        QCOMPARE(w.toast_message().value_or(QString()), QString("Saved!"));
        // The file ends in a line break, so "five" forms a new last line and all the bytes before
        // it must be unchanged.
        QCOMPARE(test::read_file(path), bytes + "five");
    }

    // A listener whose copy no longer matches the text before the edit (it
    // was replaced, as a tab's content is when a file loads) gets the whole
    // text instead of a change applied to the wrong text.
    void a_listener_out_of_step_gets_the_whole_text_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("other length") << QStringLiteral("something else entirely");
        // "xyz\nuvw" has seven characters, as many as "abc\ndef", so comparing lengths is not
        // enough to notice the difference.
        QTest::newRow("same length") << QStringLiteral("xyz\nuvw");
        QTest::newRow("empty") << QString();
    }

    void a_listener_out_of_step_gets_the_whole_text()
    {
        QFETCH(QString, held);
        EditorInput input;
        input.set_text("abc\ndef");
        QString text = held;
        // Connected after the first set_text(), so the listener is not told of "abc\ndef" and
        // still holds the row's text when the edit comes.
        connect(&input, &TextInput::text_changed, this, [&] { input.apply_change(text); });
        insert_at(input.editor(), 4, "!");
        QCOMPARE(text, QStringLiteral("abc\n!def"));
        // By now the copy is in step again, and a replaced text must reach it as well.
        input.set_text("new text");
        QCOMPARE(text, QStringLiteral("new text"));
    }

    // A whole new text reaches the tab's store as the widget holds it; without
    // line breaks of the widget's own, as the very string given, not a copy
    // read back out of the widget (a large text would be held once more).
    void a_new_text_reaches_the_store_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<bool>("shared");
        QTest::newRow("into nothing") << QString() << QStringLiteral("a\nb *c*\n") << QStringLiteral("a\nb *c*\n") << true;
        // Over a text, the store keeps a large string's own data (a small
        // one it copies into a chunk of its own).
        const QString large = QString(TextSnapshot::MAX_CHUNK + 10, u'x') + u'\n';
        QTest::newRow("over another text") << QStringLiteral("old\ntext") << large << large << true;
        QTest::newRow("the same text") << QStringLiteral("same") << QStringLiteral("same") << QStringLiteral("same") << false;
        QTest::newRow("empty") << QStringLiteral("old") << QString() << QString() << false;
        QTest::newRow("CRLF line ends") << QString() << QStringLiteral("a\r\nb") << QStringLiteral("a\nb") << false;
        QTest::newRow("a lone carriage return") << QString() << QStringLiteral("a\rb") << QStringLiteral("a\nb") << false;
        QTest::newRow("a paragraph separator") << QString() << QStringLiteral("a\u2029b")
                                               << QStringLiteral("a\u2028b") << false;
    }

    void a_new_text_reaches_the_store()
    {
        QFETCH(QString, held);
        QFETCH(QString, given);
        QFETCH(QString, heard);
        QFETCH(bool, shared);
        given.detach(); // on the heap, as a file's text is: a literal's data is never shared
        EditorInput input;
        input.set_text(held);
        // As a tab keeps its text: the store takes the edit's string as it is.
        TextStore store;
        store.set(held);
        input.set_store(&store);
        input.set_text(given);
        QCOMPARE(store.toString(), heard);
        QCOMPARE(input.text(), heard);
        QCOMPARE(store.chunk_count() > 0 && store.chunk(0).data() == given.constData(), shared);
    }

    // Typing over a selection with the same characters changes nothing.
    void an_edit_that_changes_nothing_says_so()
    {
        EditorInput input;
        input.set_text("abc");
        QString text = input.text();
        QList<bool> answers;
        connect(&input, &TextInput::text_changed, this, [&] { answers.append(input.apply_change(text)); });
        QTextCursor c(input.editor()->document());
        c.setPosition(1);
        c.setPosition(2, QTextCursor::KeepAnchor);
        // The document reports this as a change although "b" replaces "b"; apply_change() has to
        // answer false for it.
        c.insertText("b");
        c.setPosition(3);
        c.insertText("d");
        // Two answers also mean two reports: replacing the selection counts as one edit, not as a
        // removal and an insertion.
        QCOMPARE(answers, (QList<bool>{false, true}));
        QCOMPARE(text, QStringLiteral("abcd"));
    }

    // A change adding more than the journal holds brings the text up to date
    // but names no edit (a follower takes the whole text); one within it does.
    void an_edit_too_large_for_the_journal_names_none()
    {
        EditorInput input;
        input.set_text("abc");
        QString text = input.text();
        // A from of -1 stands for "no edit named", as it does in Follower.
        TextEdit edit{-1, 0, {}};
        connect(&input, &TextInput::text_changed, this, [&] { input.apply_change(text, &edit); });
        // One character over the limit, the smallest addition that must go unnamed.
        const QString big(EditJournal::MAX_ADDED + 1, u'x');
        input.set_text(big);
        QCOMPARE(text, big);
        QCOMPARE(edit.from, qsizetype(-1));
        // This removes the whole big text but adds three characters. The limit is on what is
        // added, so the edit is named, starting at 0.
        input.set_text(QStringLiteral("abc"));
        QCOMPARE(text, QStringLiteral("abc"));
        QCOMPARE(edit.from, qsizetype(0));
        QCOMPARE(edit.added, QStringLiteral("abc"));
    }

    // Many small edits of every kind at random places, with undo and redo in
    // between: the text never drifts from the document.
    void random_edits_never_drift()
    {
        // The pieces mix single and double line breaks, a surrogate pair and characters that Qt's
        // plain text would convert.
        static const QString pieces[] = {"a", "bc", "\n", "\n\n", "x\ny", "😀", "\u00a0", "\u2028", "# ", "  ", "é"};
        EditorInput input;
        input.set_text("start\n\nof the text\n");
        Follower follower(input);
        // A fixed seed repeats the same edits on every run, so the step named in a failure can be
        // reached again.
        QRandomGenerator rng(7);
        for (int step = 0; step < 3000; ++step) {
            CodeEditor *e = input.editor();
            const int length = end_of(e);
            // bounded() leaves out its upper limit; the + 1 lets an edit fall at the very end. A
            // position may also fall inside a surrogate pair, and cut_pair is not checked in this
            // test.
            const int at = int(rng.bounded(length + 1));
            switch (rng.bounded(6)) {
            case 0:
            case 1: insert_at(e, at, pieces[rng.bounded(int(std::size(pieces)))]); break;
            // Takes up to five characters, cut off at the end of the text, since a cursor cannot
            // be set beyond it.
            case 2: remove_range(e, at, std::min(length, at + int(rng.bounded(6)))); break;
            // Undo and redo may find nothing to do; their answers are ignored, and the texts must
            // agree either way.
            case 3: input.undo(); break;
            case 4: input.redo(); break;
            case 5: {
                QTextCursor c(e->document());
                c.setPosition(at);
                // Replaces up to nine characters. With none selected this is a plain insertion.
                c.setPosition(std::min(length, at + int(rng.bounded(10))), QTextCursor::KeepAnchor);
                c.insertText(pieces[rng.bounded(int(std::size(pieces)))]);
                break;
            }
            }
            // Compared after every step, so a drift is caught at the edit that caused it and not
            // hidden by a later one.
            if (follower.text != whole_document(e->document()) || input.text() != follower.text)
                QFAIL(qPrintable(QStringLiteral("drifted at step %1").arg(step)));
        }
    }
};

// The inputs hold real widgets and some tests send keys, so this main has to create a
// QApplication.
QTEST_MAIN(TestEditorInput)
#include "test_editor_input.moc"
