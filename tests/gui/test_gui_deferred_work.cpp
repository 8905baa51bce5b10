// What a key's frame leaves for later: the preview's render starts after the
// frame, the word being typed is judged once the caret leaves it. Through the
// window, with nothing flushed by hand, all of it catches up after a burst of
// keys and after a large paste, and acts on the text as it is by then.
#include "core/writing/text_counts.h"
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "support/underline_pixels.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "view/text_counts_label.h"
#include "workspace/tab_document.h"
#include "workspace/workspace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <functional>

using namespace lumen;
using namespace lumen::test;

namespace {

using Step = std::function<void(AppWindow &)>;

// What a preview shows, without making it render.
QString shown(PreviewView *preview) { return preview->plain_text_index().text(); }

} // namespace

Q_DECLARE_METATYPE(Step)

class TestGuiDeferredWork : public QObject {
    Q_OBJECT
private slots:
    void everything_catches_up_data()
    {
        QTest::addColumn<Step>("edit");
        QTest::addColumn<QString>("misspelt");
        // Handed over back to back, faster than the window repaints.
        QTest::newRow("a burst of keys") << Step([](AppWindow &a) {
            a.queue_keys("Teh last wrods of the burst ");
            a.queue_key(Qt::Key_Return);
            a.queue_keys("and mroe");
        }) << "wrods";
        QTest::newRow("a large paste") << Step([](AppWindow &a) {
            QString text;
            for (int i = 0; i < 3000; ++i) text += QStringLiteral("Paragraph %1 with wrods in it.\n\n").arg(i);
            QGuiApplication::clipboard()->setText(text);
            a.key(Qt::Key_V, Qt::ControlModifier);
        }) << "wrods";
    }

    void everything_catches_up()
    {
        QFETCH(Step, edit);
        QFETCH(QString, misspelt);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("# Notes\n\nA first line.\n"));
        CodeEditor *e = a.editor();
        e->moveCursor(QTextCursor::End);
        e->setFocus();
        edit(a);
        const QString text = a.workspace().active_document().content;
        QVERIFY(text.contains(misspelt));

        // The preview shows what a fresh one shows of the text.
        PreviewView fresh;
        fresh.show_document(text, Palette::for_mode(true));
        fresh.flush();
        QTRY_COMPARE_WITH_TIMEOUT(shown(a.window()->preview()), shown(&fresh), 10000);
        // The counts are those of the whole text.
        QTRY_COMPARE_WITH_TIMEOUT(text_counts_of(a.window())->document_counts(), writing::count_markdown(text), 10000);
        // A misspelt word the caret has left, in view, is underlined.
        const int caret = e->textCursor().position();
        const int word = int(text.lastIndexOf(misspelt, caret - int(misspelt.size()) - 2));
        QVERIFY(word >= 0);
        e->ensureCursorVisible();
        QTRY_VERIFY(red_under(e, word, word + int(misspelt.size())) > 3);
    }

    // While typed, a word is not judged; once the caret leaves it, it is
    // judged as it reads then, not as it read when the check was put off.
    void the_typed_word_is_judged_as_it_ends_up()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QString());
        CodeEditor *e = a.editor();
        e->setFocus();
        a.keys("right wrng");
        QCoreApplication::processEvents();
        QCOMPARE(red_under(e, 6, 10), 0);
        // Still being typed, now a longer word.
        a.keys("s");
        QCoreApplication::processEvents();
        QCOMPARE(red_under(e, 6, 11), 0);
        // The caret steps back into it: "wrngs" is judged, its last letter too.
        a.key(Qt::Key_Left);
        QTRY_VERIFY(red_under(e, 6, 10) > 3);
        QVERIFY(red_under(e, 10, 11) > 0);
        QCOMPARE(red_under(e, 0, 5), 0);
        // Made right again while the caret is inside it: no mark is left.
        a.key(Qt::Key_End);
        for (int i = 0; i < 5; ++i) a.key(Qt::Key_Backspace);
        a.keys("wrong ");
        QCoreApplication::processEvents();
        QCOMPARE(red_under(e, 6, 11), 0);
    }
};

QTEST_MAIN(TestGuiDeferredWork)
#include "test_gui_deferred_work.moc"
