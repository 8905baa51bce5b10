// The counts above the preview: what the label says for a document and a
// selection, and that the preview's counts agree with the source's.
#include "core/writing/text_counts.h"
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "view/text_counts_label.h"
#include "workspace/tab_document.h"

#include <QToolButton>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

class TestGuiCounts : public QObject {
    Q_OBJECT

    // The label once the preview shows the text and the counts are done.
    static QString shown(AppWindow &a)
    {
        a.window()->flush_updates();
        a.window()->preview()->flush();
        QCoreApplication::processEvents();
        text_counts_of(a.window())->flush();
        return text_counts_of(a.window())->text();
    }

private slots:
    void document_counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty") << "" << "0 words";
        QTest::newRow("one word") << "Hello" << "1 word \u00b7 1 min";
        QTest::newRow("markup is not counted")
            << "# A title\n\nSome **bold** and [a link](https://example.com/x) and <b>tags</b>.\n\n"
               "- one\n- two\n\n1. three\n\n> quoted\n\n```python\nprint(x)\n```\n"
            << "14 words \u00b7 1 min";
        QTest::newRow("loose lists") << "1. alpha\n\n2. beta\n\n- gamma\n\n  more\n" << "4 words \u00b7 1 min";
        QTest::newRow("table") << "| a | b |\n|---|---|\n| c | d |" << "4 words \u00b7 1 min";
        QTest::newRow("CJK") << "\u4f60\u597d\u4e16\u754c" << "4 words \u00b7 1 min";
        QTest::newRow("long") << QString("word ").repeated(1234) << "1,234 words \u00b7 6 min";
    }
    void document_counts()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(text);
        QCOMPARE(shown(a), label);
        // Counted from the preview, the same as from the source.
        QCOMPARE(text_counts_of(a.window())->document_counts(), writing::count_markdown(text));
    }

    void selection_and_edits()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("one two three\nfour *five* six"));
        QCOMPARE(shown(a), QString("6 words \u00b7 1 min"));
        QTextCursor c = a.editor()->textCursor();
        c.setPosition(14);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        a.editor()->setTextCursor(c);
        QCOMPARE(shown(a), QString("3 of 6 words"));
        QCOMPARE(text_counts_of(a.window())->toolTip(), QString("11 of 22 characters, not counting spaces"));
        // Typing replaces the selection; the counts follow the edit.
        a.editor()->setFocus();
        a.keys("seven eight");
        QCOMPARE(shown(a), QString("5 words \u00b7 1 min"));
        // The counts sit in the toolbar above the preview, also in preview-only mode.
        a.key(Qt::Key_Slash, Qt::ControlModifier);
        QVERIFY(text_counts_of(a.window())->isVisible());
        QVERIFY(text_counts_of(a.window())->geometry().right() < a.window()->theme_button()->geometry().left());
    }
};

QTEST_MAIN(TestGuiCounts)
#include "test_gui_counts.moc"
