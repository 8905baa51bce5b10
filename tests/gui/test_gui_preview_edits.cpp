// The preview follows each edit through the window: its render thread is
// handed the edits rather than the text, so after every kind of change the
// window's preview must show what a fresh preview of the tab's text shows.
#include "app/lumen_app.h"
#include "support/app_window.h"
#include "editor/code_editor.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QtTest>
#include <functional>

using namespace lumen;
using lumen::test::AppWindow;

namespace {

using Step = std::function<void(AppWindow &)>;

const QString START = QStringLiteral(
    "# One\n\nSome *text* \U0001F600 here.\n\n## Two\n\n```\ncode\n```\n\n---\n\n# Three\n\n- a\n- b\n\n| x | y |\n|---|---|\n| 1 | 2 |\n");

void to_line(AppWindow &a, int line)
{
    QTextCursor c(a.editor()->document()->findBlockByNumber(line));
    a.editor()->setTextCursor(c);
}

// What a preview shows: its plain text, piece by piece.
QString shown(PreviewView &preview)
{
    preview.flush();
    return preview.plain_text_index().text() + u'|' + QString::number(preview.piece_count());
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestGuiPreviewEdits : public QObject {
    Q_OBJECT
private slots:
    void the_preview_shows_the_text_after_every_edit_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        const auto keys = [](const QString &text) { return Step([text](AppWindow &a) { a.keys(text); }); };
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            return Step([k, mods](AppWindow &a) { a.key(k, mods); });
        };
        const auto line = [](int n) { return Step([n](AppWindow &a) { to_line(a, n); }); };
        QTest::newRow("typing, new lines, backspace over a character outside the BMP")
            << QList<Step>{line(2), keys("new "), key(Qt::Key_End), key(Qt::Key_Left), key(Qt::Key_Left),
                           key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left),
                           key(Qt::Key_Backspace),
                           key(Qt::Key_Return), key(Qt::Key_Return), keys("# Split")};
        // Keys handed over back to back: one render takes several edits.
        QTest::newRow("keys piling up") << QList<Step>{line(6), Step([](AppWindow &a) {
            a.queue_keys("abc");
            a.queue_key(Qt::Key_Return);
            a.queue_keys("def");
        })};
        QTest::newRow("paste opening a fence, undo, redo")
            << QList<Step>{line(4), Step([](AppWindow &) {
                               QGuiApplication::clipboard()->setText(QStringLiteral("```\nopen\n\n# not a heading\n"));
                           }),
                           key(Qt::Key_V, Qt::ControlModifier), key(Qt::Key_Z, Qt::ControlModifier),
                           key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)};
        QTest::newRow("modal commands")
            << QList<Step>{line(0), key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), key(Qt::Key_Escape),
                           keys("dd"), keys("x"), keys("p"), keys("u"), keys("3x"), keys("o"), keys("## New"),
                           key(Qt::Key_Escape)};
        // The link is in the first section, its definition in the last.
        QTest::newRow("a reference definition, then removed")
            << QList<Step>{line(2), keys("[x] "), key(Qt::Key_End, Qt::ControlModifier), key(Qt::Key_Return),
                           keys("[x]: /u"), key(Qt::Key_Backspace), key(Qt::Key_Backspace), key(Qt::Key_Backspace),
                           key(Qt::Key_Backspace)};
        QTest::newRow("another tab and back")
            << QList<Step>{line(2), keys("x"), key(Qt::Key_N, Qt::ControlModifier), keys("# Other"),
                           key(Qt::Key_1, Qt::ControlModifier), keys("y"), key(Qt::Key_2, Qt::ControlModifier),
                           keys("z")};
        QTest::newRow("everything replaced") << QList<Step>{key(Qt::Key_A, Qt::ControlModifier), keys("# Only")};
    }

    void the_preview_shows_the_text_after_every_edit()
    {
        QFETCH(QList<Step>, steps);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.workspace().active_document().input->set_text(START);
        a.editor()->setFocus();
        // Renders each text whole; never shown, so the window keeps the keys.
        PreviewView fresh;
        for (int i = 0; i < steps.size(); ++i) {
            steps[i](a);
            a.window()->flush_updates();
            const QString text = a.workspace().active_document().content;
            fresh.show_document(text, Palette::for_mode(true)); // the window starts dark
            QVERIFY2(shown(*a.window()->preview()) == shown(fresh),
                     qPrintable(QStringLiteral("step %1, text:\n%2").arg(i).arg(text)));
        }
    }

    // Kept places must not drift from where a fresh layout puts them: after
    // edits that add and remove quotes, headings, a reference definition and
    // a table row in the welcome text, the edited preview paints exactly
    // the pixels a fresh preview of the same text paints.
    void edited_preview_paints_what_a_fresh_one_paints_data()
    {
        QTest::addColumn<bool>("at_line_end");
        QTest::newRow("typing at line starts") << false;
        QTest::newRow("typing at line ends") << true;
    }
    void edited_preview_paints_what_a_fresh_one_paints()
    {
        QFETCH(bool, at_line_end);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.editor()->setFocus();
        const auto go = [&](int line) {
            to_line(a, line);
            if (at_line_end) a.key(Qt::Key_End);
        };
        const auto paste = [&](int line, const QString &text) {
            go(line);
            QGuiApplication::clipboard()->setText(text);
            a.key(Qt::Key_V, Qt::ControlModifier);
        };
        paste(7, "> q\n# h\n");
        paste(7, "[r]: /u\n");
        go(2);
        a.keys("| a | b |");
        a.key(Qt::Key_Return);
        go(8);
        a.keys("> q");
        a.key(Qt::Key_Return);
        a.keys("# h");
        a.key(Qt::Key_Return);
        a.window()->flush_updates();
        PreviewView *edited = a.window()->preview();
        edited->flush();

        PreviewView fresh;
        fresh.resize(edited->size());
        fresh.show_document(a.workspace().active_document().content, Palette::for_mode(true));
        fresh.flush();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(edited->piece_count(), fresh.piece_count());
        for (int i = 0; i < fresh.piece_count(); ++i) {
            QCOMPARE(edited->piece_top(i), fresh.piece_top(i));
            QCOMPARE(edited->piece_height(i), fresh.piece_height(i));
        }
        QVERIFY(edited->grab().toImage() == fresh.grab().toImage());
    }
};

QTEST_MAIN(TestGuiPreviewEdits)
#include "test_gui_preview_edits.moc"
