// Closing dirty tabs and quitting, driven through every answer of the
// prompts and the save panel.
#include "fs_fixtures.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "support/temp_home.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
// Shared by the close prompt and the quit prompts. The order of BUTTONS gives the answers their
// numbers: 0 saves, 1 discards and 2 cancels, which step() relies on.
const QString DETAIL = QStringLiteral("Your changes will be lost if you don't save them.");
const QStringList BUTTONS{"Save", "Don't Save", "Cancel"};

// Types through the tab's fake input, as a user would, so the tab becomes dirty by the usual
// route. The tab must exist.
void type_into(Workspace &w, TabId id, const QString &text) { fake_input(w.find_tab(id)->input.get())->type(text); }
} // namespace

// The two table-driven tests take a script of words: a few that change the surroundings are
// handled by the test's own loop, and the rest go to step(), which checks the waiting request
// before answering it. The home folder is a temporary one, entered once for the whole class, so
// saves into Documents stay inside it.
class TestWorkspaceCloseQuit : public QObject {
    Q_OBJECT
    TempHome home_;

    QString documents() const { return home_.documents(); }

    // Runs one step of a script against the oldest request. Prompt answers:
    // "save", "dont", "cancel", "none" (dismissed), or a number; panel answers:
    // "panel:ok" (a file in Documents), "panel:bad" (a missing folder),
    // "panel:cancel"; "supersede" starts another operation instead.
    void step(Workspace &w, FakeServices &fx, const QString &s, const QString &panel_file)
    {
        // The request that was waiting stays at the front, with the open's request behind it. The
        // script's next word therefore answers the old one, late, and that answer must change
        // nothing.
        if (s == "supersede") {
            w.open_file();
            return;
        }
        QVERIFY2(fx.dialogs.has_request(), qPrintable("no request for " + s));
        if (s.startsWith("panel:")) {
            // A save panel is expected for a document without a path, so it must start in
            // Documents with the default name, whatever the script answers.
            QCOMPARE(fx.dialogs.front().kind, FakeDialogs::Request::Save);
            QCOMPARE(fx.dialogs.front().start_dir, documents());
            QCOMPARE(fx.dialogs.front().suggested_name, QString("untitled.md"));
            if (s == "panel:ok") fx.dialogs.answer_path(QDir(documents()).filePath(panel_file));
            else if (s == "panel:bad") fx.dialogs.answer_path(home_.filePath("gone/x.md"));
            else fx.dialogs.answer_path(std::nullopt);
            return;
        }
        // The detail and the buttons are the same for closing a tab and for quitting. The message
        // differs, so the callers check it themselves.
        QCOMPARE(fx.dialogs.front().kind, FakeDialogs::Request::Ask);
        QCOMPARE(fx.dialogs.front().prompt.detail, DETAIL);
        QCOMPARE(fx.dialogs.front().prompt.buttons, BUTTONS);
        if (s == "save") fx.dialogs.answer(0);
        else if (s == "dont") fx.dialogs.answer(1);
        else if (s == "cancel") fx.dialogs.answer(2);
        else if (s == "none") fx.dialogs.answer(std::nullopt);
        else fx.dialogs.answer(s.toInt());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.enter());
    }
    void cleanupTestCase() { home_.leave(); }
    void cleanup()
    {
        // Runs after each data row as well as each test. Without it a chosen.md saved by one row
        // would still be there when a later row expects none.
        QDir(documents()).removeRecursively();
        QDir(home_.path()).mkpath("Documents");
    }

    void close_dirty_tab_data()
    {
        QTest::addColumn<bool>("has_path");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("own_file");   // the tab's file afterwards
        QTest::addColumn<QByteArray>("chosen_file"); // Documents/chosen.md afterwards
        QTest::addColumn<QString>("toast_text");
        // read_file() gives empty bytes for a missing file, so `none` stands for a file that was
        // not written or is gone.
        const QByteArray old("old\n"), edited("edited\n"), none;
        QTest::newRow("Don't Save") << true << QStringList{"dont"} << true << old << none << "";
        QTest::newRow("Save, with path") << true << QStringList{"save"} << true << edited << none << "";
        // A tab without a path needs two answers, the prompt's and the panel's; one with a path is
        // written as soon as Save is chosen.
        QTest::newRow("Save, no path, panel answered")
            << false << QStringList{"save", "panel:ok"} << true << none << edited << "";
        QTest::newRow("Save, no path, panel cancelled")
            << false << QStringList{"save", "panel:cancel"} << false << none << none << "";
        QTest::newRow("Cancel") << true << QStringList{"cancel"} << false << old << none << "";
        QTest::newRow("dismissed") << true << QStringList{"none"} << false << old << none << "";
        // There are three buttons, so 7 matches none of them. It must count as a cancel: the tab
        // stays and the file is untouched.
        QTest::newRow("unknown answer") << true << QStringList{"7"} << false << old << none << "";
        // "Don't Save" would close the tab, but it comes after the open has cancelled the prompt,
        // so the tab has to stay.
        QTest::newRow("prompt cancelled by a new operation")
            << true << QStringList{"supersede", "dont"} << false << old << none << "";
        QTest::newRow("panel cancelled by a new operation")
            << false << QStringList{"save", "supersede", "panel:ok"} << false << none << none << "";
        // The file goes with its folder, so `own_file` is empty here. The failed save must keep
        // the tab open, with its edits, and say why in a toast.
        QTest::newRow("Save, with path, write fails")
            << true << QStringList{"remove-folder", "save"} << false << none << none
            << "Save failed: The folder does not exist";
        QTest::newRow("Save, no path, write fails")
            << false << QStringList{"save", "panel:bad"} << false << none << none
            << "Save failed: The folder does not exist";
    }
    void close_dirty_tab()
    {
        QFETCH(bool, has_path);
        QFETCH(QStringList, script);
        QFETCH(bool, closed);
        QFETCH(QByteArray, own_file);
        QFETCH(QByteArray, chosen_file);
        QFETCH(QString, toast_text);
        QTemporaryDir tmp;
        const QString own = tmp.filePath("notes/a.md");
        QVERIFY(QDir(tmp.path()).mkdir("notes"));
        write_file(own, "old\n");
        WorkspaceFixture f;
        if (has_path) {
            open_into_new_tab(f.w, own);
        } else {
            f.w.new_file();
        }
        // Either way the new tab is the active one, next to the welcome tab with id 0.
        const TabId id = f.w.active_tab();
        type_into(f.w, id, "edited\n");
        // The argument is a position counted from one and not an id: this goes to the welcome tab,
        // whose id is 0.
        f.w.switch_to_tab(1); // the prompt leaves the active tab alone

        f.w.close_tab(id);
        // Closing one tab asks without naming the document, whereas the quit prompts name it.
        QCOMPARE(f.fx.dialogs.front().prompt.message, QString("Save changes?"));
        for (const QString &s : script) {
            // Removes the folder while the prompt is already up, so the write that follows Save is
            // the one to fail.
            if (s == "remove-folder") QVERIFY(QDir(tmp.filePath("notes")).removeRecursively());
            else step(f.w, f.fx, s, "chosen.md");
        }

        QCOMPARE(!f.w.find_tab(id), closed);
        QCOMPARE(f.w.active_tab(), TabId(0));
        // A tab that stays must keep both its text and its dirty mark, or a later close would lose
        // the edits without asking.
        if (!closed) {
            QVERIFY(f.w.find_tab(id)->is_dirty());
            QCOMPARE(f.w.find_tab(id)->content, QString("edited\n"));
        }
        // Tabs without a path have no file of their own to look at; for them `chosen_file` tells
        // the outcome.
        if (has_path) QCOMPARE(read_file(own), own_file);
        QCOMPARE(read_file(QDir(documents()).filePath("chosen.md")), chosen_file);
        QCOMPARE(toast(f.w), toast_text);
        QCOMPARE(f.fx.host.quit_count, 0);
    }

    void closing_clean_tab_does_not_ask()
    {
        WorkspaceFixture f;
        f.w.new_file();
        // The first tab made after the welcome tab gets id 1. It is untouched, so it may go
        // without a prompt.
        f.w.close_tab(1);
        QVERIFY(!f.fx.dialogs.has_request());
        QVERIFY(!f.w.find_tab(1));
    }

    void answer_after_tab_closed_still_writes()
    {
        WorkspaceFixture f;
        f.w.new_file();
        type_into(f.w, 1, "kept\n");
        f.w.close_tab(1);
        // This answer leads to the panel and writes nothing yet, so the file name is left empty.
        step(f.w, f.fx, "save", {});
        // Closes the tab without asking, although it is dirty and its save is still waiting for a
        // path.
        f.w.do_close_tab(1); // gone by another road while the panel is up
        step(f.w, f.fx, "panel:ok", "late.md");
        // The user did choose Save, so the text must reach the disk even though its tab is gone.
        // The save must not bring the tab back either: just the welcome tab is left.
        QCOMPARE(read_file(QDir(documents()).filePath("late.md")), QByteArray("kept\n"));
        QCOMPARE(f.w.tabs().size(), size_t(1));
    }

    // Tabs: 0 the welcome tab (clean), 1 a.md (dirty), 2 untitled (dirty),
    // 3 c.md (clean unless the script dirties it).
    void quit_sequence_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<QByteArray>("a_file");
        QTest::addColumn<QByteArray>("chosen_file");
        QTest::addColumn<QList<bool>>("dirty"); // tabs 1 and 2 afterwards
        QTest::addColumn<QString>("toast_text");
        // Tabs are asked about in order, a.md before the untitled one, and `prompts` lists the
        // messages expected in that order.
        const QString a = "Save changes to \"a.md\"?", u = "Save changes to \"Untitled\"?";
        const QByteArray old("a old\n"), edited("a edited\n"), untitled("untitled edited\n"), none;
        QTest::newRow("Save both") << QStringList{"save", "save", "panel:ok"} << QStringList{a, u} << true
                                   << edited << untitled << QList<bool>{false, false} << "";
        // "Don't Save" does not clear the dirty mark. This is what lets a later Cancel keep the
        // edits of a tab that was already answered, as the next row shows.
        QTest::newRow("Don't Save both, edits only discarded by quitting")
            << QStringList{"dont", "dont"} << QStringList{a, u} << true << old << none
            << QList<bool>{true, true} << "";
        QTest::newRow("Don't Save, then Cancel keeps the first tab's edits")
            << QStringList{"dont", "cancel"} << QStringList{a, u} << false << old << none
            << QList<bool>{true, true} << "";
        // A save made before the Cancel stands: a.md has the new text and is clean, while the
        // untitled tab is still dirty.
        QTest::newRow("Save, then Cancel") << QStringList{"save", "cancel"} << QStringList{a, u} << false
                                           << edited << none << QList<bool>{false, true} << "";
        QTest::newRow("Cancel first") << QStringList{"cancel"} << QStringList{a} << false << old << none
                                      << QList<bool>{true, true} << "";
        QTest::newRow("dismissed") << QStringList{"none"} << QStringList{a} << false << old << none
                                   << QList<bool>{true, true} << "";
        QTest::newRow("unknown answer") << QStringList{"dont", "5"} << QStringList{a, u} << false << old << none
                                        << QList<bool>{true, true} << "";
        QTest::newRow("panel cancelled") << QStringList{"dont", "save", "panel:cancel"} << QStringList{a, u}
                                         << false << old << none << QList<bool>{true, true} << "";
        // The failure ends the sequence at the first tab, so the untitled one is not asked about
        // and the application does not quit.
        QTest::newRow("write fails, the sequence stops")
            << QStringList{"remove-a", "save"} << QStringList{a} << false << none << none
            << QList<bool>{true, true} << "Save failed: The folder does not exist";
        QTest::newRow("panel write fails, the sequence stops")
            << QStringList{"dont", "save", "panel:bad"} << QStringList{a, u} << false << old << none
            << QList<bool>{true, true} << "Save failed: The folder does not exist";
        // The late answer must not move the sequence on, so the prompt for the untitled tab does
        // not appear.
        QTest::newRow("cancelled by a new operation")
            << QStringList{"supersede", "dont"} << QStringList{a} << false << old << none
            << QList<bool>{true, true} << "";
        QTest::newRow("panel cancelled by a new operation")
            << QStringList{"dont", "save", "supersede", "panel:ok"} << QStringList{a, u} << false << old << none
            << QList<bool>{true, true} << "";
        // The tab goes while the prompt for a.md is up. One dirty flag is expected, not two,
        // because a closed tab adds none to the list.
        QTest::newRow("a tab closed meanwhile is skipped")
            << QStringList{"close-untitled", "save"} << QStringList{a} << true << edited << none
            << QList<bool>{false} << "";
        // The tabs to ask about are settled when the quit starts. c.md becomes dirty after that,
        // so two answers are enough to quit.
        QTest::newRow("a tab dirtied meanwhile is not asked about")
            << QStringList{"dirty-c", "dont", "dont"} << QStringList{a, u} << true << old << none
            << QList<bool>{true, true} << "";
    }
    void quit_sequence()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, prompts);
        QFETCH(bool, quit);
        QFETCH(QByteArray, a_file);
        QFETCH(QByteArray, chosen_file);
        QFETCH(QList<bool>, dirty);
        QFETCH(QString, toast_text);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("notes"));
        const QString a = tmp.filePath("notes/a.md");
        const QString c = tmp.filePath("c.md");
        write_file(a, "a old\n");
        write_file(c, "c\n");
        WorkspaceFixture f;
        // The order of these calls matters: it gives a.md id 1, the untitled tab id 2 and c.md id
        // 3, the ids used below.
        open_into_new_tab(f.w, a);
        type_into(f.w, 1, "a edited\n");
        f.w.new_file();
        type_into(f.w, 2, "untitled edited\n");
        open_into_new_tab(f.w, c);
        // Goes to the first tab, id 0, which none of the prompts is about, so a prompt that
        // switched tabs would be noticed.
        f.w.switch_to_tab(1);

        QStringList asked;
        f.w.quit_with_dirty_check();
        for (const QString &s : script) {
            // The same prompt can be in front for two words of a script: with "remove-a", "save"
            // it is seen twice but recorded once. Panels and the open's request are passed over.
            if (f.fx.dialogs.has_request() && f.fx.dialogs.front().kind == FakeDialogs::Request::Ask
                && !asked.contains(f.fx.dialogs.front().prompt.message))
                asked.append(f.fx.dialogs.front().prompt.message);
            if (s == "remove-a") QVERIFY(QDir(tmp.filePath("notes")).removeRecursively());
            else if (s == "close-untitled") f.w.do_close_tab(2);
            else if (s == "dirty-c") type_into(f.w, 3, "c edited\n");
            else step(f.w, f.fx, s, "chosen.md");
        }
        // Not checked for repeats, so a prompt that comes up once too often after the last answer
        // makes the comparison with `prompts` fail.
        if (f.fx.dialogs.has_request() && f.fx.dialogs.front().kind == FakeDialogs::Request::Ask)
            asked.append(f.fx.dialogs.front().prompt.message); // an unanswered further prompt

        QCOMPARE(asked, prompts);
        QCOMPARE(f.fx.host.quit_count, quit ? 1 : 0);
        QCOMPARE(f.w.active_tab(), TabId(0)); // the prompts never switch tabs
        QCOMPARE(read_file(a), a_file);
        QCOMPARE(read_file(QDir(documents()).filePath("chosen.md")), chosen_file);
        QList<bool> dirty_after;
        // Tab 1 is open in every row, while tab 2 may have been closed by the script and then adds
        // no entry.
        for (TabId id : {TabId(1), TabId(2)})
            if (const TabDocument *doc = f.w.find_tab(id)) dirty_after.append(doc->is_dirty());
        QCOMPARE(dirty_after, dirty);
        // No outcome may alter the text in the tabs, not even discarding it: the quit leaves them
        // as they are.
        QCOMPARE(f.w.find_tab(1)->content, QString("a edited\n"));
        if (f.w.find_tab(2)) QCOMPARE(f.w.find_tab(2)->content, QString("untitled edited\n"));
        // Expected bytes here mean that the untitled tab was saved through the panel, and then it
        // must have taken the chosen path as its own.
        if (!chosen_file.isEmpty()) QCOMPARE(*f.w.find_tab(2)->path, QDir(documents()).filePath("chosen.md"));
        QCOMPARE(toast(f.w), toast_text);
    }

    void quit_without_dirty_tabs_quits_at_once()
    {
        WorkspaceFixture f;
        f.w.new_file();
        f.w.quit_with_dirty_check();
        QVERIFY(!f.fx.dialogs.has_request());
        QCOMPARE(f.fx.host.quit_count, 1);
    }

    void window_close_hook()
    {
        WorkspaceFixture f;
        QVERIFY(f.w.confirm_window_close()); // all clean: the window just closes
        QVERIFY(!f.fx.dialogs.has_request());
        QCOMPARE(f.fx.host.quit_count, 0);

        type_into(f.w, 0, "edited\n");
        // Refusing and prompting are one step: the call returns false at once, and the answer
        // arrives later through the dialogs.
        QVERIFY(!f.w.confirm_window_close()); // starts the quit prompts instead
        QCOMPARE(f.fx.dialogs.front().prompt.message, QString("Save changes to \"Untitled\"?"));
        // 2 is Cancel, which must leave the guard in place; the 1 given to the second prompt is
        // "Don't Save" and leads to the quit.
        f.fx.dialogs.answer(2);
        QVERIFY(!f.w.confirm_window_close()); // cancelled: still guarded, asks again
        f.fx.dialogs.answer(1);
        QCOMPARE(f.fx.host.quit_count, 1);
        // The tab is still dirty, but the user chose to discard it: the window
        // may now close on the application's way out.
        QVERIFY(f.w.active_document().is_dirty());
        QVERIFY(f.w.confirm_window_close());
    }
};

// Inputs, dialogs and timers are fakes and no widget is made, so the tests run without a GUI
// application.
QTEST_GUILESS_MAIN(TestWorkspaceCloseQuit)
#include "test_workspace_close_quit.moc"
