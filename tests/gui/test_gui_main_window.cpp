// The whole main window, offscreen: real key presses through the
// application's interceptors and shortcuts, clicks on tabs, and documents
// handed over at start-up.
#include "app/lumen_app.h"
#include "support/app_window.h"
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
using lumen::test::AppWindow;


class TestGuiMainWindow : public QObject {
    Q_OBJECT
private slots:
    void opens_dark_centred_window_with_welcome_tab()
    {
        AppWindow a;
        MainWindow *win = a.window();
        QVERIFY(QTest::qWaitForWindowExposed(win));
        QCOMPARE(win->size(), QSize(1200, 800));
        QCOMPARE(win->windowTitle(), QString("Lumenpad"));
        QCOMPARE(a.tab_labels(), QStringList{"Untitled"});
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
        AppWindow a;
        QStringList titles;
        for (QAction *m : a.window()->menuBar()->actions()) titles.append(m->text());
        QCOMPARE(titles, (QStringList{"Lumenpad", "File", "Edit", "View"}));
        QMenu *file = a.window()->menuBar()->actions().at(1)->menu();
        QStringList items;
        for (QAction *i : file->actions()) items.append(i->isSeparator() ? "-" : i->text());
        QCOMPARE(items, (QStringList{"New", "Open\u2026", "Close Tab", "-", "Save", "Save As\u2026", "-",
                                     "Export as PDF\u2026", "Export as HTML\u2026"}));
        QCOMPARE(a.app().action(ActionId::SaveFileAs)->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(a.app().action(ActionId::TogglePreviewMode)->shortcut(), QKeySequence("Ctrl+/"));
        QCOMPARE(a.app().action(ActionId::ExportHtml)->shortcut(), QKeySequence("Ctrl+Alt+E"));
    }

    void typing_marks_tab_dirty_and_undo_cleans_it()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.editor()->setFocus();
        a.keys("x");
        QCOMPARE(a.tab_labels(), QStringList{"\u25CF Untitled"});
        a.key(Qt::Key_Backspace);
        QCOMPARE(a.tab_labels(), QStringList{"Untitled"});
        a.keys("yz");
        a.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(a.tab_labels(), QStringList{"Untitled"});
    }

    void keyboard_and_clicks_switch_tabs()
    {
        AppWindow a;
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(a.workspace().tabs().size(), size_t(3));
        QCOMPARE(a.workspace().active_tab(), TabId(2));

        a.key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(0));
        const QString before = a.workspace().active_document().content;
        // Ctrl+5 with three tabs is swallowed: no switch, nothing typed.
        a.key(Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(0));
        QCOMPARE(a.workspace().active_document().content, before);
        // Ctrl+Alt+1 is not a tab shortcut.
        a.key(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(0));

        a.key(Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(2));
        a.key(Qt::Key_BraceRight, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(0));

        win->flush_updates();
        a.click(win->tab_bar()->button(1));
        QCOMPARE(a.workspace().active_tab(), TabId(1));
        win->flush_updates();
        QCOMPARE(win->findChild<QWidget *>("editor-pane")->isAncestorOf(a.editor()), true);
        QVERIFY(a.editor()->isVisible());
    }

    void search_field_types_in_modal_normal_mode()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        CodeEditor *editor = a.editor();
        editor->setFocus();
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        const QString before = a.workspace().active_document().content;
        a.key(Qt::Key_F, Qt::ControlModifier);
        QLineEdit *field = editor->search_bar()->query_field();
        QTRY_VERIFY(field->hasFocus());
        a.keys("dd");
        QCOMPARE(field->text(), QString("dd"));
        QCOMPARE(a.workspace().active_document().content, before);
    }

    void preview_mode_hides_editor_and_back()
    {
        AppWindow a;
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        a.key(Qt::Key_Slash, Qt::ControlModifier);
        win->flush_updates();
        QVERIFY(!win->editor_pane()->isVisible());
        QVERIFY(win->preview_area()->isVisible());
        a.key(Qt::Key_Slash, Qt::ControlModifier); // the editor is hidden: the window takes it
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
        AppWindow a(AppWindow::RealServices, documents_from_arguments({"one.md", dir.filePath("two.md")}, dir.path()));
        MainWindow *win = a.window();
        QCOMPARE(a.tab_labels(), QStringList{"two.md"});
        QCOMPARE(win->windowTitle(), QString("two.md"));
        QTRY_COMPARE(a.tab_labels(), (QStringList{"two.md", "one.md"}));

        // A drop opens only its first document.
        QVERIFY(win->open_dropped({QUrl::fromLocalFile(dir.filePath("three.md")),
                                   QUrl::fromLocalFile(dir.filePath("one.md"))}));
        QCOMPARE(a.tab_labels(), (QStringList{"two.md", "one.md", "three.md"}));
        QCOMPARE(a.workspace().active_tab(), TabId(2));
    }
};

QTEST_MAIN(TestGuiMainWindow)
#include "test_gui_main_window.moc"
