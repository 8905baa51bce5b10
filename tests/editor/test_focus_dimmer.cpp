// What focus mode holds to, by unit: the caret marked "|", the part in focus
// returned between "{" and "}". Paragraphs end at blank lines and headings,
// sentences run over the line breaks of one paragraph, a line is a row as
// wrapped on screen.
#include "editor/code_editor.h"
#include "editor/focus_dimmer.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace lumen;

// Checks which stretch of text focus mode keeps in focus around the caret, for paragraphs,
// sentences and screen lines. Each test fills a shown editor, sets the caret, chooses the unit
// through set_writing_look() and then reads focus_range() as a start and an end position, the end
// not included. The table writes caret and range as marks in the text; the other two tests measure
// against document blocks and the laid-out row. FocusUnit is declared as a metatype so that the
// table can carry it.
Q_DECLARE_METATYPE(lumen::FocusUnit)

class TestFocusDimmer : public QObject {
    Q_OBJECT

private slots:
    void focus_range_data()
    {
        QTest::addColumn<FocusUnit>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        const FocusUnit P = FocusUnit::Paragraph, S = FocusUnit::Sentence, L = FocusUnit::Line;
        QTest::newRow("paragraph between blank lines") << P << "One.\n\nTwo |a.\nTwo b.\n\nThree." << "One.\n\n{Two a.\nTwo b.}\n\nThree.";
        QTest::newRow("paragraph at the start") << P << "O|ne.\nStill one.\n\nTwo." << "{One.\nStill one.}\n\nTwo.";
        QTest::newRow("paragraph at the end") << P << "One.\n\nTw|o." << "One.\n\n{Two.}";
        // The heading ends its paragraph without a blank line after it.
        QTest::newRow("a heading stands alone") << P << "# Hea|d\nText under.\n" << "{# Head}\nText under.\n";
        QTest::newRow("text under a heading") << P << "# Head\nText |under.\nMore.\n" << "# Head\n{Text under.\nMore.}\n";
        // On a blank line the range is empty: start and end are both the caret's position.
        QTest::newRow("a blank line is its own") << P << "One.\n|\nTwo." << "One.\n{}\nTwo.";
        // The space after a sentence belongs to it, so neighbouring sentences meet without a gap.
        QTest::newRow("sentence in the middle") << S << "One. Tw|o two. Three." << "One. {Two two. }Three.";
        QTest::newRow("sentence over a line break") << S << "One. Two\ntw|o. Three." << "One. {Two\ntwo. }Three.";
        // A caret behind the last full stop still belongs to that sentence, and the range leaves
        // out the line break.
        QTest::newRow("sentence at the paragraph's end") << S << "One. Two.|\n\nNext." << "One. {Two.}\n\nNext.";
        // Between two sentences the caret belongs to the one that begins there, not to the one
        // before.
        QTest::newRow("sentence at its first letter") << S << "One. |Two." << "One. {Two.}";
        // "One" has no full stop, so it is the blank line that keeps it out of the range.
        QTest::newRow("sentence stops at the paragraph") << S << "One\n\nTw|o" << "One\n\n{Two}";
        QTest::newRow("line without wrapping") << L << "One.\nTw|o.\nThree." << "One.\n{Two.}\nThree.";
    }
    void focus_range()
    {
        QFETCH(FocusUnit, unit);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        CodeEditor editor;
        editor.resize(600, 400);
        editor.show();
        // The mark's index becomes the caret position once the mark is removed. In "One.\n\nTw|o."
        // it is 8, and the expected range runs from 6 to 10.
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        editor.setPlainText(text);
        QTextCursor c = editor.textCursor();
        c.setPosition(int(caret));
        editor.setTextCursor(c);
        editor.set_writing_look({unit, false, false});
        const auto [from, to] = editor.focus_dimmer()->focus_range();
        QString shown = text;
        // The end goes in first: inserting at the start would shift the end by one.
        shown.insert(to, u'}');
        shown.insert(from, u'{');
        QCOMPARE(shown, focus);
    }

    // A line longer than a piece is held as several blocks: still one
    // paragraph, and its sentences are found around the caret.
    void line_in_pieces()
    {
        CodeEditor editor;
        editor.resize(600, 400);
        editor.show();
        const QString sentence = QStringLiteral("Words of one sentence here. ");
        // As many whole sentences of 28 characters as fit into three times LONG_LINE, all on one
        // line.
        const QString line = sentence.repeated(3 * CodeEditor::LONG_LINE / int(sentence.size()));
        editor.set_text_wrapped(QStringLiteral("Before.\n\n") + line + QStringLiteral("\n\nAfter."));
        // Unsplit, the text would have five blocks: two words, two blank lines and the long line.
        // More than five shows that the line was cut.
        QVERIFY(editor.document()->blockCount() > 5);
        QTextCursor c = editor.textCursor();
        // "Before." takes seven positions and the two line breaks two more, so the long line
        // starts at 9.
        const int start = 9, middle = start + int(line.size()) / 2;
        c.setPosition(middle);
        editor.setTextCursor(c);
        editor.set_writing_look({FocusUnit::Paragraph, false, false});
        const auto [from, to] = editor.focus_dimmer()->focus_range();
        QCOMPARE(from, start);
        // The range must end in the last piece: the next block is the blank line, and "After."
        // follows it.
        QCOMPARE(editor.document()->findBlock(to).next().text(), QString());
        QCOMPARE(editor.document()->findBlock(to).next().next().text(), QString("After."));
        editor.set_writing_look({FocusUnit::Sentence, false, false});
        const auto [s_from, s_to] = editor.focus_dimmer()->focus_range();
        QVERIFY(s_from <= middle && middle < s_to);
        // One position more than the sentence is allowed, because a break between two pieces may
        // fall inside it.
        QVERIFY(s_to - s_from <= sentence.size() + 1);
    }

    void line_is_the_row_on_screen()
    {
        CodeEditor editor;
        editor.resize(300, 400);
        editor.show();
        // 300 characters without a line break: one block, which the narrow editor wraps into
        // several rows.
        editor.setPlainText(QString("word ").repeated(60));
        QTextCursor c = editor.textCursor();
        c.setPosition(100);
        editor.setTextCursor(c);
        editor.set_writing_look({FocusUnit::Line, false, false});
        const auto [from, to] = editor.focus_dimmer()->focus_range();
        // Layout positions count from the start of their block. The first block starts at 0, so
        // they equal document positions here.
        const QTextLine row = editor.document()->firstBlock().layout()->lineForTextPosition(100);
        QCOMPARE(from, row.textStart());
        QCOMPARE(to, row.textStart() + row.textLength());
        // Rules out that the whole line of 300 characters was taken for the row.
        QVERIFY(to - from < 60);
    }
};

QTEST_MAIN(TestFocusDimmer)
#include "test_focus_dimmer.moc"
