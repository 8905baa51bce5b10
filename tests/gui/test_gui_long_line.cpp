// Typing into a very long line through the window: the keys land where the
// user put the cursor, the tab's text follows, and saving writes exactly
// the text, however the editor holds the line.
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "support/app_window.h"
#include "workspace/workspace.h"
#include "workspace/text_input.h"

#include <QFile>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;

namespace {

// Checks that a line long enough to be held in several pieces still edits, undoes and saves as one
// line. Both tests write a file, open it at start-up, wait for its text and then set the cursor by
// whole-line column. The first types across a piece boundary and compares the bytes on disk; the
// second runs modal commands and compares text and cursor. read_all gives an empty array when the
// file can't be opened, so a polled comparison just tries again.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestGuiLongLine : public QObject {
    Q_OBJECT

private slots:
    void typing_into_a_long_line_and_saving()
    {
        constexpr int PIECE = LinePieces::PIECE;
        // The emoji takes two UTF-16 units but four bytes in UTF-8, so columns and byte offsets
        // differ from the start of the line.
        QString line = QStringLiteral("é😀");
        while (line.size() < LinePieces::MAX_PIECE + PIECE) line += QStringLiteral("lorem ipsum ");
        const QString original = "intro\n" + line + "\nend\n";
        QTemporaryDir dir;
        const QString path = dir.filePath("long.md");
        // The file has CRLF line ends while the document's text has plain newlines; saving must
        // put the CRLFs back.
        const QByteArray bytes = QString(original).replace("\n", "\r\n").toUtf8();
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        }

        AppWindow a({}, {path});
        QVERIFY(a.wait_active());
        QTRY_COMPARE(a.doc().content, original);
        a.editor()->setFocus();
        // At the start of the line's second piece.
        const QTextBlock second = a.editor()->document()->findBlockByNumber(2);
        QVERIFY(LinePieces::is_continuation(second));
        const int cut = int(a.editor()->pieces()->line_column(second.position()).column);
        a.doc().input->set_cursor({1, cut});
        a.keys("xy");
        a.key(Qt::Key_Backspace);
        a.key(Qt::Key_Backspace);
        // Two presses remove "xy"; the third crosses the boundary and deletes the character at cut
        // - 1. Right then moves to cut, where "z" goes in. The 6 below is the length of "intro\n".
        a.key(Qt::Key_Backspace);
        a.key(Qt::Key_Right);
        a.keys("z");
        QString expected = original;
        expected.remove(6 + cut - 1, 1);
        expected.insert(6 + cut, "z");
        QTRY_COMPARE(a.doc().content, expected);
        QCOMPARE(a.doc().input->cursor(), (TextPosition{1, cut + 1}));

        a.key(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(read_all(path), QString(expected).replace("\n", "\r\n").toUtf8());

        // The number of undo steps is left open, up to ten.
        for (int i = 0; i < 10 && a.doc().content != original; ++i) a.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(a.doc().content, original);
        a.key(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(read_all(path), bytes);
    }

    // The modal commands see the line whole: counts, line ends and undo.
    void modal_commands_on_a_long_line()
    {
        constexpr int PIECE = LinePieces::PIECE;
        QString line;
        for (int i = 0; line.size() < LinePieces::MAX_PIECE + PIECE; ++i) line += QChar(u'a' + i % 23);
        const QString original = "intro\n" + line + "\nend\n";
        QTemporaryDir dir;
        const QString path = dir.filePath("long.md");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original.toUtf8());
        }
        AppWindow a({}, {path});
        QVERIFY(a.wait_active());
        QTRY_COMPARE(a.doc().content, original);
        a.editor()->setFocus();
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        a.doc().input->set_cursor({1, PIECE - 1});
        a.keys("3x");
        QString expected = original;
        // The count removes columns PIECE - 1 to PIECE + 1.
        expected.remove(6 + PIECE - 1, 3);
        QCOMPARE(a.doc().content, expected);
        QCOMPARE(a.doc().input->cursor(), (TextPosition{1, PIECE - 1}));
        a.key(Qt::Key_Dollar, Qt::ShiftModifier); // as typed on a US keyboard
        a.keys("x");
        // With three characters gone the last one is at size - 4; deleting it leaves the cursor at
        // size - 5.
        expected.remove(6 + line.size() - 4, 1);
        QCOMPARE(a.doc().content, expected);
        QCOMPARE(a.doc().input->cursor(), (TextPosition{1, line.size() - 5}));
        a.keys("0j");
        QCOMPARE(a.doc().input->cursor(), (TextPosition{2, 0}));
        // One undo for the counted deletion, one for the single; the moves between them add none.
        a.keys("uu");
        QCOMPARE(a.doc().content, original);
    }
};

QTEST_MAIN(TestGuiLongLine)
#include "test_gui_long_line.moc"
