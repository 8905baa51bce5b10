// The whole main window, offscreen: real key presses through the
// application's interceptors and shortcuts, clicks on tabs, and documents
// handed over at start-up.
#include "app/lumen_app.h"
#include "core/open_url.h"
#include "core/paths.h"
#include "support/app_window.h"
#include "support/temp_home.h"
#include "editor/code_editor.h"
#include "editor/search_bar.h"
#include "platform/single_instance.h"
#include "support/window_parts.h"
#include "view/main_view_model.h"
#include "view/main_window.h"
#include "view/status_bar.h"
#include "view/tab_bar.h"
#include "view/toast.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QSignalSpy>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace lumen;
using lumen::test::AppWindow;
using lumen::test::FakeDialogs;

namespace {
// Drives the main window from outside: each test builds its own AppWindow, sends it keys, clicks,
// menu picks or files, and reads the outcome from the workspace, the widgets or the disk. Widgets
// catch up with the workspace through flush_updates, so tests flush before clicking a tab or
// checking which pane is visible. Results that arrive through the event loop are polled instead.
// open_file_panel serves that polling by giving the visible file dialog or null, and disagreements
// compares the flushed window with a newly derived model.
QFileDialog *open_file_panel(QWidget *window)
{
    for (QFileDialog *d : window->findChildren<QFileDialog *>())
        if (d->isVisible()) return d;
    return nullptr;
}

// Where the window, brought up to date, shows something other than a fresh
// derivation of its workspace says: each part is updated only when its own
// slice of the model changes, so a part left out of a change shows here.
QStringList disagreements(const AppWindow &a)
{
    MainWindow *win = a.window();
    win->flush_updates();
    const MainViewModel m = MainViewModel::derive(a.workspace());
    QStringList out;
    const auto check = [&](const char *what, bool agrees) { if (!agrees) out << what; };
    check("title", win->windowTitle() == m.window_title);
    QStringList labels;
    for (const TabItem &item : m.tab_items) labels << item.label;
    check("tab labels", a.tab_labels() == labels);
    for (const Tab &tab : a.workspace().tabs())
        check("an editor's palette", qobject_cast<CodeEditor *>(tab.doc->input->widget())->palette_in_use() == m.palette);
    check("the editor on show", a.editor()->isVisibleTo(editor_pane_of(win)));
    check("user edits", a.editor()->user_edits_enabled() == m.editor_takes_user_edits);
    check("layout", editor_pane_of(win)->isVisibleTo(win) == (m.layout == Layout::Split));
    check("theme icon", win->theme_button()->property("icon_name").toString()
                            == (m.theme_icon == ThemeIcon::Sun ? "sun" : "moon"));
    check("status bar", status_bar_of(win)->isVisibleTo(win) == m.status_line.has_value());
    if (m.status_line)
        check("status text", status_bar_of(win)->mode_text() == m.status_line->mode_label
                                 && status_bar_of(win)->position_text() == m.status_line->position_label);
    check("toast", toast_of(win)->isVisibleTo(win) == m.toast.has_value());
    if (m.toast) check("toast text", toast_of(win)->message() == m.toast->message);
    return out;
}
} // namespace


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
        QCOMPARE(split_of(win)->sizes().first(), MainWindow::INITIAL_EDITOR_WIDTH);
        QVERIFY(qApp->palette().color(QPalette::Base).lightnessF() < 0.1); // dark kit theme
        QCOMPARE(win->theme_button()->property("icon_name").toString(), QString("sun"));
    }

    void menus_and_bindings()
    {
        AppWindow a;
        QStringList titles;
        for (QAction *m : a.window()->menuBar()->actions()) titles.append(m->text());
        QCOMPARE(titles, (QStringList{"Lumenpad", "File", "Edit", "Format", "View", "Help"}));
        QMenu *file = a.window()->menuBar()->actions().at(1)->menu();
        QStringList items;
        for (QAction *i : file->actions()) items.append(i->isSeparator() ? "-" : i->text());
        QCOMPARE(items, (QStringList{"New", "Open\u2026", "Close Tab", "-", "Save", "Save As\u2026", "-",
                                     "Export as PDF\u2026", "Export as HTML\u2026", "Export as Word\u2026",
                                     "Export as OpenDocument\u2026", "Export as EPUB\u2026"}));
    }

    // Each binding pressed on the keyboard does its command, and only it.
    void bindings_act_when_pressed_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("fact"); // the facts of the window that change, "name=value;..."
        QTest::newRow("Ctrl+W closes the tab") << "Ctrl+W" << "tabs=1;active=1";
        QTest::newRow("Ctrl+N opens a tab") << "Ctrl+N" << "tabs=3;active=2";
        QTest::newRow("Ctrl+O asks for a file") << "Ctrl+O" << "panel=open";
        QTest::newRow("Ctrl+Q quits") << "Ctrl+Q" << "quit=1";
        QTest::newRow("Ctrl+Shift+D turns the light on") << "Ctrl+Shift+D" << "dark=0";
        QTest::newRow("Ctrl+Shift+C copies the preview") << "Ctrl+Shift+C" << "toast=Copied to clipboard!";
        QTest::newRow("Ctrl+Shift+E exports a PDF") << "Ctrl+Shift+E" << "panel=save untitled.pdf";
        QTest::newRow("Ctrl+Alt+E exports HTML") << "Ctrl+Alt+E" << "panel=save untitled.html";
        QTest::newRow("Ctrl+Shift+S saves as") << "Ctrl+Shift+S" << "panel=save untitled.md";
        QTest::newRow("Ctrl+/ shows the preview alone") << "Ctrl+/" << "preview_mode=1";
        QTest::newRow("Ctrl+Shift+V turns on modal editing") << "Ctrl+Shift+V" << "vim=1";
    }
    void bindings_act_when_pressed()
    {
        QFETCH(QString, keys);
        QFETCH(QString, fact);
        // With AnswerDialogs, requests for a file or an answer are held by FakeDialogs, where the
        // test reads them without a real panel opening.
        AppWindow a(AppWindow::AnswerDialogs);
        QVERIFY(a.wait_active());
        // A quit is observed as a signal, so the spy has to be in place before the key is pressed.
        QSignalSpy quits(&a.app(), &LumenApp::quit_requested);
        // Leaves two tabs, ids 0 and 1, with 0 active. From here Ctrl+W gives one tab with id 1
        // active, and Ctrl+N gives three with id 2 active, as the rows expect.
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.key(Qt::Key_1, Qt::ControlModifier);
        // Takes a new snapshot on every call, which lets the polled comparison at the end see the
        // state change.
        const auto facts = [&] {
            QMap<QString, QString> f;
            f["tabs"] = QString::number(a.workspace().tabs().size());
            f["active"] = QString::number(a.workspace().active_tab());
            f["dark"] = QString::number(a.workspace().dark_mode());
            f["preview_mode"] = QString::number(a.workspace().preview_mode());
            f["vim"] = QString::number(a.doc().vim_state.enabled);
            f["quit"] = QString::number(quits.count());
            f["toast"] = a.toast();
            int dirty = 0; // a binding that typed its letter would leave a tab dirty
            for (const Tab &t : a.workspace().tabs()) dirty += a.workspace().find_tab(t.id)->is_dirty();
            f["dirty"] = QString::number(dirty);
            QString panel = "none";
            // The front request is read only when there is one. A save request includes its
            // suggested name, as in "save untitled.pdf".
            if (a.dialogs()->has_request()) {
                const FakeDialogs::Request &r = a.dialogs()->front();
                panel = r.kind == FakeDialogs::Request::Open ? "open"
                        : r.kind == FakeDialogs::Request::Save ? "save " + r.suggested_name
                                                               : "ask";
            }
            f["panel"] = panel;
            return f;
        };
        // Starts from the state before the key press and overwrites just the facts the row names.
        // All the others must come out unchanged, which is how a side effect of a binding is
        // caught.
        QMap<QString, QString> expected = facts();
        for (const QString &change : fact.split(u';')) {
            const QString name = change.section(u'=', 0, 0);
            // The first check stops a misspelt fact name from adding a new entry to the map. The
            // second stops a row whose value already holds, since it would pass even if the key
            // did nothing.
            QVERIFY(expected.contains(name));
            QVERIFY(expected[name] != change.section(u'=', 1));
            expected[name] = change.section(u'=', 1);
        }

        // A key sequence can hold several chords; these rows have one each, taken apart here into
        // key and modifiers.
        const QKeyCombination combo = QKeySequence(keys)[0];
        a.key(combo.key(), combo.keyboardModifiers());
        // Copies and exports build their HTML off the UI thread.
        QTRY_COMPARE(facts(), expected);
    }

    void typing_marks_tab_dirty_and_undo_cleans_it()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.editor()->setFocus();
        a.keys("x");
        QCOMPARE(a.tab_labels(), QStringList{"\u25CF Untitled"});
        // Deleting the typed letter clears the mark without an undo or a save, so being dirty
        // depends on the text itself and not on whether an edit took place.
        a.key(Qt::Key_Backspace);
        QCOMPARE(a.tab_labels(), QStringList{"Untitled"});
        a.keys("yz");
        // Letters typed in one run form one undo step: a single Ctrl+Z takes back both "y" and
        // "z".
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
        a.click(tab_bar_of(win)->button(1));
        QCOMPARE(a.workspace().active_tab(), TabId(1));
        win->flush_updates();
        QCOMPARE(win->findChild<QWidget *>("editor-pane")->isAncestorOf(a.editor()), true);
        QVERIFY(a.editor()->isVisible());
    }

    // The close button sits on the tab: its click closes that tab and must
    // not reach the tab as a click that makes it active first.
    void close_button_closes_without_activating()
    {
        AppWindow a(AppWindow::AnswerDialogs);
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.keys("draft");
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(0));

        // A clean tab at the end: had it been activated, its neighbour would
        // be the active one after it closed.
        win->flush_updates();
        a.click(tab_bar_of(win)->button(2)->close_button());
        QCOMPARE(a.tab_labels(), (QStringList{"Untitled", "\u25CF Untitled"}));
        QCOMPARE(a.workspace().active_tab(), TabId(0));

        // A dirty one asks first, while the tab the user works in stays active.
        win->flush_updates();
        a.click(tab_bar_of(win)->button(1)->close_button());
        QVERIFY(a.dialogs()->has_request());
        QCOMPARE(a.dialogs()->front().kind, FakeDialogs::Request::Ask);
        QCOMPARE(a.workspace().active_tab(), TabId(0));
        a.dialogs()->answer(1); // Don't Save
        QCOMPARE(a.tab_labels(), QStringList{"Untitled"});
        QCOMPARE(a.workspace().active_tab(), TabId(0));
        QVERIFY(a.editor()->isVisible());
    }

    // The Edit menu's commands, picked with the mouse, act on the editor
    // that has the focus.
    void edit_menu_acts_on_the_focused_editor()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.key(Qt::Key_N, Qt::ControlModifier);
        // The menu commands go to the focused widget, and the new tab's editor may receive the
        // focus only after events have run.
        QTRY_COMPARE(a.focus(), static_cast<QWidget *>(a.editor()));
        a.keys("hello");
        // Emptied so that the "hello" found later can have come only from Cut.
        QGuiApplication::clipboard()->clear();

        QVERIFY(a.pick_menu_item("Edit", "Select All"));
        QVERIFY(a.pick_menu_item("Edit", "Cut"));
        QCOMPARE(a.doc().content, QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("hello"));
        QVERIFY(a.pick_menu_item("Edit", "Paste"));
        // Pasting twice shows that each paste is an undo step of its own: one Undo turns
        // "hellohello" back into "hello", not into an empty text.
        QVERIFY(a.pick_menu_item("Edit", "Paste"));
        QCOMPARE(a.doc().content, QString("hellohello"));
        QVERIFY(a.pick_menu_item("Edit", "Undo"));
        QCOMPARE(a.doc().content, QString("hello"));
        QCOMPARE(a.focus(), static_cast<QWidget *>(a.editor()));
    }

    // The platform's own file panels, opened once offscreen: where they
    // start, the name they suggest, and what their answer does.
    void real_save_panels_start_in_documents_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("Save As") << "Ctrl+Shift+S" << "untitled.md";
        QTest::newRow("Export as HTML") << "Ctrl+Alt+E" << "untitled.html";
        QTest::newRow("Export as PDF") << "Ctrl+Shift+E" << "untitled.pdf";
    }
    void real_save_panels_start_in_documents()
    {
        QFETCH(QString, keys);
        QFETCH(QString, suggested);
        TempHome home;
        // The temporary home is entered before the window is built, so that the panel starts in
        // its documents folder and the files written here stay out of the user's own.
        QVERIFY(home.enter());
        AppWindow a;
        QVERIFY(a.wait_active());
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.keys("# saved");
        const QKeyCombination combo = QKeySequence(keys)[0];
        a.key(combo.key(), combo.keyboardModifiers());
        QFileDialog *panel = nullptr;
        // The assignment inside the condition is intended: it polls until a panel is visible and
        // keeps the pointer for the checks that follow.
        QTRY_VERIFY((panel = open_file_panel(a.window())));
        QCOMPARE(panel->acceptMode(), QFileDialog::AcceptSave);
        // Both sides are resolved to canonical paths, because a temporary folder can be reached
        // through a symbolic link and the plain strings would then differ.
        QCOMPARE(QDir(panel->directory()).canonicalPath(), QDir(home.documents()).canonicalPath());
        QCOMPARE(panel->selectedFiles().size(), qsizetype(1));
        QCOMPARE(QFileInfo(panel->selectedFiles().first()).fileName(), suggested);

        if (suggested.endsWith(".pdf")) {
            // Writing a PDF starts a web engine; the answer path is the same.
            a.key(Qt::Key_Escape);
            QTRY_VERIFY(!open_file_panel(a.window()));
            // Cancelling must leave nothing behind in the folder.
            QCOMPARE(QDir(home.documents()).entryList(QDir::Files), QStringList());
        } else {
            a.key(Qt::Key_Return); // the suggested name, as offered
            // Polled, because the file is written some time after Return closes the panel.
            QTRY_VERIFY(QFile::exists(QDir(home.documents()).filePath(suggested)));
        }
        home.leave();
    }

    void real_open_panel_opens_the_chosen_file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("chosen.md");
        {
            // The inner scope closes the file, and so flushes its text to disk, before the
            // application reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("# chosen\n");
        }
        AppWindow a;
        QVERIFY(a.wait_active());
        a.key(Qt::Key_O, Qt::ControlModifier);
        QFileDialog *panel = nullptr;
        QTRY_VERIFY((panel = open_file_panel(a.window())));
        QCOMPARE(panel->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(panel->fileMode(), QFileDialog::ExistingFile);
        // The full path is typed, so the folder in which the panel starts makes no difference.
        a.keys(path);
        a.key(Qt::Key_Return);
        QTRY_COMPARE(a.tab_labels(), (QStringList{"Untitled", "chosen.md"}));
        // The tab gets its label before its text is sure to have been read, so the content is
        // compared only after loading ends.
        QVERIFY(a.wait_loaded());
        QCOMPARE(a.doc().content, QString("# chosen\n"));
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
        // The keys must wait for the focus to move. In Normal mode "dd" deletes a line if the
        // editor receives it, which the comparison with the earlier text would reveal.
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
        QVERIFY(!editor_pane_of(win)->isVisible());
        QVERIFY(preview_area_of(win)->isVisible());
        a.key(Qt::Key_Slash, Qt::ControlModifier); // the editor is hidden: the window takes it
        win->flush_updates();
        QVERIFY(editor_pane_of(win)->isVisible());
    }

    // Every kind of change, one after another; after each the window shows
    // what its workspace says.
    void each_part_follows_its_own_changes()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        // The steps share one window and build on each other, so their order matters: modal
        // editing is turned on in the second tab, for instance, and the first tab's "ab" stays in
        // place until the last step. The empty "start" step checks the window before anything has
        // changed.
        const std::vector<std::pair<const char *, std::function<void()>>> steps{
            {"start", [] {}},
            {"typing", [&] { a.keys("ab"); }},
            {"a new tab", [&] { a.key(Qt::Key_N, Qt::ControlModifier); }},
            {"the light on", [&] { a.key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"modal editing on", [&] { a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"a cursor move in Normal mode", [&] { a.keys("l"); }},
            {"Insert mode", [&] { a.keys("i"); }},
            {"typing in Insert mode", [&] { a.keys("cd"); }},
            {"Normal mode", [&] { a.key(Qt::Key_Escape); }},
            {"the preview alone", [&] { a.key(Qt::Key_Slash, Qt::ControlModifier); }},
            {"the first tab, preview alone", [&] { a.key(Qt::Key_1, Qt::ControlModifier); }},
            {"the split again", [&] { a.key(Qt::Key_Slash, Qt::ControlModifier); }},
            {"dark again", [&] { a.key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"a toast", [&] { a.workspace().show_toast("Saved!", Workspace::TOAST_HOLD_MS); }},
            {"a third tab", [&] { a.key(Qt::Key_N, Qt::ControlModifier); }},
            {"the third tab closed", [&] { a.key(Qt::Key_W, Qt::ControlModifier); }},
            {"undo", [&] { a.key(Qt::Key_Z, Qt::ControlModifier); }},
            {"the first tab, undo", [&] {
                 a.key(Qt::Key_1, Qt::ControlModifier);
                 a.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        };
        for (const auto &[name, act] : steps) {
            act();
            // Comparing after every step, and not just at the end, ties a stale part to the change
            // that missed it. The message names both, as in "after typing: title, tab labels".
            const QStringList differ = disagreements(a);
            QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(name, differ.join(", "))));
        }
        // One tab at the start, two opened and one closed.
        QCOMPARE(a.workspace().tabs().size(), size_t(2));
        QVERIFY(!a.doc().is_dirty()); // the first tab's typing undone
    }

    void opens_documents_from_command_line_and_drop()
    {
        QTemporaryDir dir;
        for (const char *name : {"one.md", "two.md", "three.md"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("# ") + name + "\n");
        }
        // One name is relative and one absolute; the relative one is resolved against the folder
        // passed as the second argument.
        AppWindow a(AppWindow::RealServices, documents_from_arguments({"one.md", dir.filePath("two.md")}, dir.path()));
        MainWindow *win = a.window();
        // The last one named goes into the first tab; the others follow as
        // soon as the event loop runs, which waiting for the first already did.
        QCOMPARE(a.tab_labels().value(0), QString("two.md"));
        QTRY_COMPARE(a.tab_labels(), (QStringList{"two.md", "one.md"}));
        // The title shows that the document opened last is the active one, although it was named
        // first.
        QCOMPARE(win->windowTitle(), QString("one.md"));

        // A drop opens only its first document.
        QVERIFY(win->open_dropped({QUrl::fromLocalFile(dir.filePath("three.md")),
                                   QUrl::fromLocalFile(dir.filePath("one.md"))}));
        QCOMPARE(a.tab_labels(), (QStringList{"two.md", "one.md", "three.md"}));
        // Id 2 is the third tab, so the dropped document has also become the active one.
        QCOMPARE(a.workspace().active_tab(), TabId(2));
    }

    // A file name that is not UTF-8 (a Latin-1 "café.md") names that file
    // however it arrives: its text opens, and a save goes back into it, not
    // into a file named with a replacement character.
    void a_name_that_is_not_utf8_keeps_its_bytes_data()
    {
        QTest::addColumn<QString>("how");
        // The rows differ only in how the name reaches the window; loading, editing, saving and
        // the final look at the folder are common to all three.
        QTest::newRow("command line") << "launch";
        QTest::newRow("drop") << "drop";
        QTest::newRow("hand-over") << "hand-over";
    }
    void a_name_that_is_not_utf8_keeps_its_bytes()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // The name is built as raw bytes. The byte E9 followed by "." is not valid UTF-8, so
        // decoding it as ordinary text would lose it. The dot also ends the hex escape, which
        // would otherwise take in any hex digits after it.
        const QByteArray name = folder + "/caf\xe9.md";
        {
            // Created through the system call, which takes the bytes as they are, so the setup
            // does not rely on the conversion under test.
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "# Caf\n", 6), ssize_t(6));
            ::close(fd);
        }
        // As main() takes it from argv, relative to the working folder.
        const QStringList launch = how == u"launch"
            ? documents_from_arguments({path_from_bytes("caf\xe9.md")}, dir.path()) : QStringList{};
        AppWindow a(AppWindow::RealServices, launch);
        QVERIFY(a.wait_active());
        if (how == u"drop") {
            // In the encoded URL, %E9 stands for the single raw byte.
            QVERIFY(a.window()->open_dropped({QUrl::fromEncoded("file://" + folder + "/caf%E9.md")}));
        } else if (how == u"hand-over") {
            // Passing the message through encode and decode checks that the name survives that
            // format too, with no second process needed.
            const auto message = SingleInstance::decode(SingleInstance::encode({{path_from_bytes(name)}, {}}));
            QVERIFY(message);
            a.hand_over(message->documents);
        }
        QTRY_COMPARE(a.doc().content, QString("# Caf\n"));
        // Typing starts only when loading is over. The cursor is still at the start of the text,
        // which is why the saved file begins with "x".
        QVERIFY(!a.doc().is_loading());
        a.keys("x");
        a.key(Qt::Key_S, Qt::ControlModifier);
        // The mark clears when the save has gone through, so the file can be read back after this.
        QTRY_VERIFY(!a.doc().is_dirty());
        QFile saved;
        const int fd = ::open(name.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // QFile is given the open descriptor instead of a name, so reading back needs no name
        // conversion. AutoCloseHandle makes it close the descriptor as well.
        QVERIFY(saved.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(saved.readAll(), QByteArray("x# Caf\n"));
        // Nothing else was written: the folder holds that one name, byte for byte.
        QStringList names;
        // Entries that begin with a dot are skipped, which drops "." and "..". The remaining names
        // are compared in hex, so that no text conversion can make two different byte sequences
        // look alike.
        if (DIR *d = ::opendir(folder.constData())) {
            while (const dirent *e = ::readdir(d))
                if (e->d_name[0] != '.') names << QString::fromLatin1(QByteArray(e->d_name).toHex());
            ::closedir(d);
        }
        QCOMPARE(names, QStringList{QString::fromLatin1(QByteArray("caf\xe9.md").toHex())});
    }
};

QTEST_MAIN(TestGuiMainWindow)
#include "test_gui_main_window.moc"
