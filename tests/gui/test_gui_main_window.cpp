// The whole main window, offscreen: real key presses through the
// application's interceptors and shortcuts, clicks on tabs, and documents
// handed over at start-up.
#include "app/lumen_app.h"
#include "editor/code_editor.h"
#include "editor/search_bar.h"
#include "platform/single_instance.h"
#include "view/main_window.h"
#include "view/tab_bar.h"
#include "workspace/markdown_editor.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;

namespace {

CodeEditor *active_editor(LumenApp &app)
{
    return qobject_cast<CodeEditor *>(app.workspace()->active_document().input->widget());
}

QStringList tab_labels(LumenApp &app)
{
    app.main_window()->flush_updates();
    QStringList out;
    for (const Tab &t : app.workspace()->tabs()) out.append(app.main_window()->tab_bar()->button(t.id)->label());
    return out;
}

} // namespace

class TestGuiMainWindow : public QObject {
    Q_OBJECT
private slots:
    void opens_dark_centred_window_with_welcome_tab()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        MainWindow *win = app.main_window();
        QVERIFY(QTest::qWaitForWindowExposed(win));
        QCOMPARE(win->size(), QSize(1200, 800));
        QCOMPARE(win->windowTitle(), QString("Lumenpad"));
        QCOMPARE(tab_labels(app), QStringList{"Untitled"});
        QVERIFY(win->findChild<QWidget *>("app-root"));
        QVERIFY(win->findChild<QWidget *>("tab-bar"));
        QVERIFY(win->findChild<QWidget *>("tab-0"));
        QVERIFY(win->findChild<QWidget *>("tab-close-0"));
        QVERIFY(win->findChild<QWidget *>("editor-split"));
        QVERIFY(win->findChild<QWidget *>("preview"));
        QVERIFY(win->findChild<QWidget *>("toggle-theme"));
        QVERIFY(win->findChild<QWidget *>("copy-btn"));
        QCOMPARE(win->split()->sizes().first(), MainWindow::INITIAL_EDITOR_WIDTH);
        QVERIFY(qApp->palette().color(QPalette::Base).lightnessF() < 0.1); // dark kit theme
        QCOMPARE(win->theme_button()->property("icon_name").toString(), QString("sun"));
    }

    void menus_and_bindings()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        QStringList titles;
        for (QAction *a : app.main_window()->menuBar()->actions()) titles.append(a->text());
        QCOMPARE(titles, (QStringList{"Lumenpad", "File", "Edit", "View"}));
        QMenu *file = app.main_window()->menuBar()->actions().at(1)->menu();
        QStringList items;
        for (QAction *a : file->actions()) items.append(a->isSeparator() ? "-" : a->text());
        QCOMPARE(items, (QStringList{"New", "Open\u2026", "Close Tab", "-", "Save", "Save As\u2026", "-",
                                     "Export as PDF\u2026", "Export as HTML\u2026"}));
        QCOMPARE(app.action(ActionId::SaveFileAs)->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(app.action(ActionId::TogglePreviewMode)->shortcut(), QKeySequence("Ctrl+/"));
        QCOMPARE(app.action(ActionId::ExportHtml)->shortcut(), QKeySequence("Ctrl+Alt+E"));
    }

    void typing_marks_tab_dirty_and_undo_cleans_it()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        QVERIFY(QTest::qWaitForWindowActive(app.main_window()));
        CodeEditor *editor = active_editor(app);
        editor->setFocus();
        QTest::keyClicks(editor, "x");
        QCOMPARE(tab_labels(app), QStringList{"\u25CF Untitled"});
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(tab_labels(app), QStringList{"Untitled"});
        QTest::keyClicks(editor, "yz");
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tab_labels(app), QStringList{"Untitled"});
    }

    void keyboard_and_clicks_switch_tabs()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        MainWindow *win = app.main_window();
        QVERIFY(QTest::qWaitForWindowActive(win));
        QTest::keyClick(active_editor(app), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(active_editor(app), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(app.workspace()->tabs().size(), size_t(3));
        QCOMPARE(app.workspace()->active_tab(), TabId(2));

        QTest::keyClick(active_editor(app), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(app.workspace()->active_tab(), TabId(0));
        const QString before = app.workspace()->active_document().content;
        // Ctrl+5 with three tabs is swallowed: no switch, nothing typed.
        QTest::keyClick(active_editor(app), Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(app.workspace()->active_tab(), TabId(0));
        QCOMPARE(app.workspace()->active_document().content, before);
        // Ctrl+Alt+1 is not a tab shortcut.
        QTest::keyClick(active_editor(app), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(app.workspace()->active_tab(), TabId(0));

        QTest::keyClick(active_editor(app), Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(app.workspace()->active_tab(), TabId(2));
        QTest::keyClick(active_editor(app), Qt::Key_BraceRight, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(app.workspace()->active_tab(), TabId(0));

        win->flush_updates();
        QTest::mouseClick(win->tab_bar()->button(1), Qt::LeftButton);
        QCOMPARE(app.workspace()->active_tab(), TabId(1));
        win->flush_updates();
        QCOMPARE(win->findChild<QWidget *>("editor-pane")->isAncestorOf(active_editor(app)), true);
        QVERIFY(active_editor(app)->isVisible());
    }

    void search_field_types_in_modal_normal_mode()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        QVERIFY(QTest::qWaitForWindowActive(app.main_window()));
        CodeEditor *editor = active_editor(app);
        editor->setFocus();
        app.dispatch(ActionId::ToggleVimMode);
        const QString before = app.workspace()->active_document().content;
        QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
        QLineEdit *field = editor->search_bar()->query_field();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, "dd");
        QCOMPARE(field->text(), QString("dd"));
        QCOMPARE(app.workspace()->active_document().content, before);
    }

    void preview_mode_hides_editor_and_back()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        MainWindow *win = app.main_window();
        QVERIFY(QTest::qWaitForWindowActive(win));
        QTest::keyClick(active_editor(app), Qt::Key_Slash, Qt::ControlModifier);
        win->flush_updates();
        QVERIFY(!win->editor_pane()->isVisible());
        QVERIFY(win->preview_area()->isVisible());
        app.dispatch(ActionId::TogglePreviewMode);
        win->flush_updates();
        QVERIFY(win->editor_pane()->isVisible());
    }

    void opens_documents_from_command_line_and_drop()
    {
        QTemporaryDir dir;
        for (const char *name : {"one.md", "two.md", "three.md"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("# ") + name + "\n");
        }
        OpenUrlQueue queue;
        handle_open_urls(documents_from_arguments({"one.md", dir.filePath("two.md")}, dir.path()), queue);
        LumenApp app(queue);
        app.setup();
        MainWindow *win = app.main_window();
        QCOMPARE(tab_labels(app), QStringList{"two.md"});
        QCOMPARE(win->windowTitle(), QString("two.md"));
        QTRY_COMPARE(tab_labels(app), (QStringList{"two.md", "one.md"}));

        // A drop opens only its first document.
        QVERIFY(win->open_dropped({QUrl::fromLocalFile(dir.filePath("three.md")),
                                   QUrl::fromLocalFile(dir.filePath("one.md"))}));
        QCOMPARE(tab_labels(app), (QStringList{"two.md", "one.md", "three.md"}));
        QCOMPARE(app.workspace()->active_tab(), TabId(2));
    }
};

QTEST_MAIN(TestGuiMainWindow)
#include "test_gui_main_window.moc"
