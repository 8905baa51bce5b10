// Pasting rich text into the window as a user does: Edit ▸ "Paste as
// Markdown" right after "Paste", its key Ctrl+Alt+V, and Ctrl+V of a
// clipboard that holds HTML only.
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "view/main_window.h"
#include "workspace/tab_document.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

// Drives a real window through its menu bar and keyboard and checks the Markdown that ends up in
// the tab. One test reads the menu's order. The other runs once per data row: it empties the tab,
// fills the clipboard, presses the row's key, compares the tab's content and then undoes the
// paste. Each test builds its own AppWindow, but the clipboard belongs to the whole application,
// so it is set anew before the key press.
class TestGuiPaste : public QObject {
    Q_OBJECT
private slots:
    void the_item_follows_paste()
    {
        AppWindow a;
        QMenu *edit = a.window()->menuBar()->actions().at(2)->menu();
        QStringList items;
        for (QAction *i : edit->actions()) items.append(i->isSeparator() ? "-" : i->text());
        const qsizetype paste = items.indexOf("Paste");
        QVERIFY(paste >= 0);
        // Separators count as items, so one between the two entries fails here. If "Paste" came
        // last, value() would give an empty string rather than run past the end.
        QCOMPARE(items.value(paste + 1), QString("Paste as Markdown"));
    }

    void keys_paste_markdown_data()
    {
        QTest::addColumn<bool>("with_text"); // the clipboard also holds plain text
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Ctrl+Alt+V") << true << int(Qt::ControlModifier | Qt::AltModifier)
                                    << "# Plan\n\n-   **one**\n-   [two](https://example.org/)";
        QTest::newRow("Ctrl+V of HTML alone") << false << int(Qt::ControlModifier)
                                              << "# Plan\n\n-   **one**\n-   [two](https://example.org/)";
        // With both formats present, plain Ctrl+V takes the text as it is, without heading or list
        // marks.
        QTest::newRow("Ctrl+V of HTML and text") << true << int(Qt::ControlModifier) << "Plan\none\ntwo";
    }
    void keys_paste_markdown()
    {
        QFETCH(bool, with_text);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QString());
        a.editor()->setFocus();
        auto *data = new QMimeData;
        data->setHtml("<h1>Plan</h1><ul><li><b>one</b></li><li><a href=\"https://example.org/\">two</a></li></ul>");
        if (with_text) data->setText("Plan\none\ntwo");
        // The clipboard takes ownership of data, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(data);
        a.key(Qt::Key_V, Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(a.doc().content, expected);
        // A single undo has to take back the whole paste, down to the empty text set above.
        a.key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(a.doc().content, QString());
    }
};

QTEST_MAIN(TestGuiPaste)
#include "test_gui_paste.moc"
