// Saving: at once to the tab's file, through the save panel, byte-exact
// round trips, the default folder, and the toast that follows.
#include "fs_fixtures.h"
#include "export/html_export.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "support/temp_home.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;


// Each test builds its own WorkspaceFixture, so tabs, dialogs and the fake clock start afresh,
// while the temporary home lasts for the whole run. A test that saves into Documents therefore
// removes its file at the end; the others work in a QTemporaryDir.
class TestWorkspaceSave : public QObject {
    Q_OBJECT
    TempHome home_;

    QString documents() const { return home_.documents(); }

private slots:
    void initTestCase()
    {
        // When a check fails in initTestCase, Qt Test runs none of the test functions, so nothing
        // is saved unless the temporary home is in place.
        QVERIFY(home_.enter());
    }
    void cleanupTestCase() { home_.leave(); }

    void save_with_path_writes_at_once()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.md");
        write_file(a, "one\n");
        WorkspaceFixture f;
        open_into_new_tab(f.w, a);
        // The typed text replaces the whole content instead of being added to it: the file goes
        // from "one\n" to "two\n", not to both lines.
        type(f.w, "two\n");
        QVERIFY(f.w.active_document().is_dirty());

        f.w.save_file();
        QVERIFY(!f.fx.dialogs.has_request());
        QCOMPARE(read_file(a), QByteArray("two\n"));
        QVERIFY(!f.w.active_document().is_dirty());
        QCOMPARE(toast(f.w), QString("Saved!"));
        // A save toast holds for 2000 ms and then takes 300 to leave, so at 2300 it has just gone.
        f.fx.timers.advance(2300);
        QVERIFY(!f.w.toast_message());
    }

    void save_untitled_asks_for_path_data()
    {
        QTest::addColumn<QString>("answer"); // file name in Documents; empty: cancel
        QTest::addColumn<bool>("superseded");
        QTest::newRow("path chosen") << "notes.md" << false;
        QTest::newRow("panel cancelled") << "" << false;
        // The name is chosen as in the first row, yet the answer comes too late and must change
        // nothing.
        QTest::newRow("superseded by another operation") << "notes.md" << true;
    }
    void save_untitled_asks_for_path()
    {
        QFETCH(QString, answer);
        QFETCH(bool, superseded);
        WorkspaceFixture f;
        f.w.new_file();
        type(f.w, "draft\n");
        // A tab without a path cannot be written yet, so this call only puts up the panel; the
        // write, the new name and the toast wait for answer_path.
        f.w.save_file();

        QVERIFY(f.fx.dialogs.has_request());
        QCOMPARE(f.fx.dialogs.front().kind, FakeDialogs::Request::Save);
        QCOMPARE(f.fx.dialogs.front().start_dir, documents());
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("untitled.md"));
        // Starting to open a file while the save panel is up takes over from the pending save. The
        // answer that follows must then write no file, show no toast and leave the tab dirty.
        if (superseded) f.w.open_file();
        const QString path = QDir(documents()).filePath(answer);
        // Hidden entries are listed too, so a temporary file left behind by a save would make the
        // two lists differ.
        const QStringList before = QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        f.fx.dialogs.answer_path(answer.isEmpty() ? std::nullopt : std::optional<QString>(path));

        const bool saved = !answer.isEmpty() && !superseded;
        const QStringList after = QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // entryList sorts by name, so appending the new name gives the same order only if it sorts
        // last, as it does when Documents starts out empty.
        QCOMPARE(after, saved ? (before + QStringList{answer}) : before);
        QCOMPARE(f.w.active_document().is_dirty(), !saved);
        QCOMPARE(f.w.active_document().display_name(), saved ? QString("notes.md") : QString("Untitled"));
        QCOMPARE(toast(f.w), saved ? QString("Saved!") : QString());
        if (saved) QCOMPARE(read_file(path), QByteArray("draft\n"));
        // The result is ignored because only the saved row has a file to remove. In the cancelled
        // row path is the Documents folder itself, which QFile::remove does not delete.
        QFile::remove(path);
    }

    void save_as_leaves_first_file_untouched()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.md");
        const QString b = dir.filePath("b.md");
        write_file(a, "first\n");
        WorkspaceFixture f;
        open_into_new_tab(f.w, a);
        type(f.w, "second\n");

        f.w.save_file_as();
        // The panel starts from the tab's present file, both folder and name, even though a plain
        // save would not ask at all.
        QCOMPARE(f.fx.dialogs.front().start_dir, dir.path());
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("a.md"));
        f.fx.dialogs.answer_path(b);
        QCOMPARE(read_file(a), QByteArray("first\n"));
        QCOMPARE(read_file(b), QByteArray("second\n"));
        // Save As moves the tab over to the new file, so later saves go to b.md and a.md keeps its
        // old bytes.
        QCOMPARE(*f.w.active_document().path, b);
        QVERIFY(!f.w.active_document().is_dirty());
        QCOMPARE(toast(f.w), QString("Saved!"));

        // Without a file of its own, Save As starts in Documents.
        f.w.new_file();
        f.w.save_file_as();
        QCOMPARE(f.fx.dialogs.front().start_dir, documents());
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("untitled.md"));
    }

    void round_trip_keeps_bytes_data()
    {
        QTest::addColumn<QByteArray>("on_disk");
        QTest::addColumn<QString>("edit"); // empty: saved unedited
        QTest::addColumn<QByteArray>("expected");
        const QByteArray bom_crlf("\xEF\xBB\xBF# T\r\nline\r\n");
        QTest::newRow("BOM and CRLF, unedited") << bom_crlf << "" << bom_crlf;
        // The lone \r and the mix of endings cannot be rebuilt from text with uniform line ends,
        // so this row passes only if unedited bytes come back as they were.
        QTest::newRow("mixed line endings, unedited") << QByteArray("a\r\nb\nc\rd") << "" << QByteArray("a\r\nb\nc\rd");
        // The edit is given with plain \n. On saving, the BOM and the CRLF style of the loaded
        // file are put back, so the added "more\n" reaches the disk as "more\r\n".
        QTest::newRow("BOM and CRLF, edited") << bom_crlf << "# T\nline\nmore\n"
                                              << QByteArray("\xEF\xBB\xBF# T\r\nline\r\nmore\r\n");
        // Typing the loaded text again counts as no edit: the first ending stays \r\n and the
        // second \n, where encoding afresh in one style would change one of them.
        QTest::newRow("edited back to the loaded text") << QByteArray("a\r\nb\nc") << "a\nb\nc"
                                                        << QByteArray("a\r\nb\nc");
        QTest::newRow("LF, edited") << QByteArray("x\n") << "x\ny\n" << QByteArray("x\ny\n");
        // Large files: one the tab keeps no bytes of (they are what its text
        // encodes to), and ones it must keep them of.
        const QByteArray large_lf = QByteArray("# T\nline \xC3\xA9\n").repeated(100'000);
        QTest::newRow("large, LF, unedited") << large_lf << "" << large_lf;
        const QByteArray large = "\xEF\xBB\xBF" + QByteArray("# T\r\nline \xC3\xA9\r\n").repeated(100'000);
        QTest::newRow("large, BOM and CRLF, unedited") << large << "" << large;
        // Seven bytes repeated 200,000 times make 1.4 MB in which no single line-ending style
        // fits, so the text alone is not enough to restore the file.
        const QByteArray large_mixed = QByteArray("a\r\nb\nc\n").repeated(200'000);
        QTest::newRow("large, mixed line endings, unedited") << large_mixed << "" << large_mixed;
    }
    void round_trip_keeps_bytes()
    {
        QFETCH(QByteArray, on_disk);
        QFETCH(QString, edit);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.md");
        write_file(path, on_disk);
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        // An empty edit means no typing at all, so the unedited rows save a tab that was never
        // dirty and still expect the same bytes on disk.
        if (!edit.isEmpty()) type(f.w, edit);
        f.w.save_file();
        QCOMPARE(read_file(path), expected);
        QVERIFY(!f.w.active_document().is_dirty());

        // And the next save of the unedited result is byte-exact as well.
        f.w.save_file_as();
        f.fx.dialogs.answer_path(dir.filePath("copy.md"));
        QCOMPARE(read_file(dir.filePath("copy.md")), expected);
    }

    void default_save_dir_follows_home_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home") << true << QByteArray("/home/ana") << "/home/ana/Documents";
        // The separator must not be doubled, so both spellings of the home folder give the same
        // result.
        QTest::newRow("trailing separator") << true << QByteArray("/home/ana/") << "/home/ana/Documents";
        QTest::newRow("non-ASCII") << true << QByteArray("/home/j\xC3\xB6rg") << "/home/j\u00F6rg/Documents";
        // Without a home folder the result is the relative path Documents, not an empty string.
        QTest::newRow("unset") << false << QByteArray() << "Documents";
        // A lone F6 byte followed by r is not a UTF-8 sequence, so the home folder cannot be
        // turned into text and the answer is the same as when HOME is unset.
        QTest::newRow("not valid UTF-8") << true << QByteArray("/home/j\xF6rg") << "Documents";
    }
    void default_save_dir_follows_home()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        if (set) qputenv("HOME", home);
        else qunsetenv("HOME");
        const QString dir = Workspace::default_save_dir();
        // HOME belongs to the whole process, so it is put back before the comparison: a failing
        // QCOMPARE returns from the function at once and would leave the row's value in place for
        // the tests that follow.
        qputenv("HOME", home_.path().toUtf8());
        QCOMPARE(dir, expected);
    }

    // Edits made while the panel is up are not what was written, so the tab
    // stays dirty with them.
    void tab_is_clean_with_the_text_written()
    {
        WorkspaceFixture f;
        f.w.new_file();
        type(f.w, "draft\n");
        f.w.save_file();
        type(f.w, "draft\nmore\n");
        const QString path = QDir(documents()).filePath("written.md");
        // The answer writes the text as it was when save_file was called, not as it is now.
        f.fx.dialogs.answer_path(path);
        QCOMPARE(read_file(path), QByteArray("draft\n"));
        // The saved text is set to what went to disk, so the tab compares "draft\nmore\n" with
        // "draft\n" and is dirty.
        QCOMPARE(f.w.active_document().saved_content, QString("draft\n"));
        QVERIFY(f.w.active_document().is_dirty());
        f.w.save_file(); // now it has a path: written at once
        QCOMPARE(read_file(path), QByteArray("draft\nmore\n"));
        QVERIFY(!f.w.active_document().is_dirty());
        QFile::remove(path);
    }

    // After a save the saved text is the tab's text as written, held once:
    // clean without comparing, and still the text written once edits go on.
    void saved_text_is_what_was_written_data()
    {
        QTest::addColumn<bool>("through_panel");
        QTest::addColumn<bool>("edit_while_writing");
        QTest::newRow("save") << false << false;
        QTest::newRow("save as") << true << false;
        QTest::newRow("an edit while the panel is up") << true << true;
    }
    void saved_text_is_what_was_written()
    {
        QFETCH(bool, through_panel);
        QFETCH(bool, edit_while_writing);
        QTemporaryDir dir;
        const QString path = dir.filePath("big.md");
        write_file(path, "start\n");
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        // Each line is 36 UTF-16 units but 40 bytes in UTF-8, since the accented letters take two
        // bytes and the emoji is a surrogate pair that takes four. In all that is 432,000 units
        // and 480,000 bytes, so mixing up the two lengths would show.
        const QString big = QString("A line of a large document, \u00e9t\u00e9 \U0001F600.\n").repeated(12000);
        type(f.w, big);
        TabDocument &doc = f.w.active_document();
        if (through_panel) {
            f.w.save_file_as();
            if (edit_while_writing) type(f.w, big + "more\n");
            // The path chosen is the tab's own file, so all three rows end with the same file on
            // disk and differ only in how the save got there.
            f.fx.dialogs.answer_path(path);
        } else {
            f.w.save_file();
        }
        QCOMPARE(read_file(path), big.toUtf8());
        QCOMPARE(doc.saved_content, big);
        // Without a later edit both members hold the same storage. An edit behind the panel gives
        // content a text of its own, while saved_content keeps the one that was written.
        QCOMPARE(doc.content.shares_with(doc.saved_content), !edit_while_writing);
        QCOMPARE(doc.is_dirty(), edit_while_writing);
        // Editing one holder of shared text must not alter the other, so the saved text is checked
        // again after this.
        type(f.w, big + "x");
        QVERIFY(doc.is_dirty());
        QCOMPARE(doc.saved_content, big);
        // Equal text is enough for the tab to be clean again; that it was edited in between does
        // not count.
        type(f.w, big); // back to what was saved
        QVERIFY(!doc.is_dirty());
    }

    void panel_save_writes_even_when_tab_closed_meanwhile()
    {
        WorkspaceFixture f;
        f.w.new_file();
        const TabId id = f.w.active_tab();
        type(f.w, "kept\n");
        f.w.save_file();
        // close_tab would ask about a dirty tab first. This call drops it directly and leaves the
        // save request waiting for its answer.
        f.w.do_close_tab(id);
        const QString path = QDir(documents()).filePath("orphan.md");
        f.fx.dialogs.answer_path(path);
        // The tab no longer exists when the answer comes, so the text must have been kept with the
        // request.
        QCOMPARE(read_file(path), QByteArray("kept\n"));
        QCOMPARE(toast(f.w), QString("Saved!"));
        // Finishing the save must not bring the closed tab back.
        QVERIFY(!f.w.find_tab(id));
        QFile::remove(path);
    }

    void save_cancels_a_waiting_prompt()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.md");
        write_file(a, "a\n");
        WorkspaceFixture f;
        // The welcome tab, id 0, is made dirty before the file is opened, so closing it has to ask
        // while the file's tab stays active.
        type(f.w, "welcome edited\n");
        open_into_new_tab(f.w, a);
        type(f.w, "a edited\n");
        f.w.close_tab(0);
        QCOMPARE(f.fx.dialogs.front().kind, FakeDialogs::Request::Ask);
        // This saves the active tab, not the one being asked about, and still withdraws the
        // question. The late answer then closes nothing and the welcome tab keeps its edit.
        f.w.save_file();
        f.fx.dialogs.answer(1); // "Don't Save", too late
        QCOMPARE(f.w.tabs().size(), size_t(2));
        QVERIFY(f.w.find_tab(0)->is_dirty());
        QCOMPARE(read_file(a), QByteArray("a edited\n"));
    }

    void unreadable_file_says_why_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // Nothing is created for this kind, so the path simply does not exist.
        QTest::newRow("missing") << "missing" << "Could not open doc.md: No such file";
        QTest::newRow("not UTF-8") << "latin1" << "Could not open doc.md: Not valid UTF-8 text";
        QTest::newRow("folder") << "folder" << "Could not open doc.md: It is a folder";
        QTest::newRow("no permission") << "unreadable" << "Could not open doc.md: Permission denied";
    }
    void unreadable_file_says_why()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // Root may read a file whatever its permission bits, so the row could not produce the
        // error it expects.
        if (kind == "unreadable" && running_as_root())
            QSKIP("running as root, which reads files whatever their mode");
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.md");
        if (kind == "latin1") write_file(path, "caf\xE9\n");
        if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("doc.md"));
        if (kind == "unreadable") {
            write_file(path, "secret\n");
            // Even the owner may not read the file now. The temporary folder can still be cleaned
            // up, since removing an entry depends on the folder's permissions.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        QCOMPARE(f.w.tabs().size(), size_t(2));
        QCOMPARE(f.w.active_tab(), TabId(1));
        QCOMPARE(f.w.active_document().content, QString());
        // A failed load leaves an empty tab without a path. Saving it would ask for a name instead
        // of overwriting the file that could not be read.
        QVERIFY(!f.w.active_document().path);
        QCOMPARE(toast(f.w), message);
        // This toast holds for 2500 ms, longer than the 2000 of a plain save: at 2499 it is still
        // up, one more starts it leaving, and 300 later it is gone.
        f.fx.timers.advance(2499);
        QVERIFY(!f.w.toast_leaving());
        f.fx.timers.advance(1);
        QVERIFY(f.w.toast_leaving());
        f.fx.timers.advance(300);
        QVERIFY(!f.w.toast_message());
    }

    void toast_timing_data()
    {
        QTest::addColumn<QString>("first"); // what shows the first toast: "save" or "export"
        QTest::addColumn<int>("second_at"); // -1: nothing else happens
        QTest::addColumn<QString>("second"); // "toast" or "panel"
        QTest::addColumn<QString>("message");
        // Times count on the fake clock from the start of the test, not from the latest toast.
        QTest::addColumn<int>("leaves_at");
        QTest::newRow("save toast") << "save" << -1 << "" << "Saved!" << 2000;
        QTest::newRow("export toast") << "export" << -1 << "" << "HTML exported!" << 2500;
        // The new toast gets a full hold of its own: 1000 + 2000 = 3000. The first one's timer,
        // due at 2000, must not end it early.
        QTest::newRow("replaced within the hold") << "save" << 1000 << "toast" << "second" << 3000;
        // At 2150 the first toast is on its way out, between 2000 and 2300. The replacement stops
        // that and holds until 2150 + 2000 = 4150.
        QTest::newRow("replaced while leaving") << "save" << 2150 << "toast" << "second" << 4150;
        // Opening a panel neither hides the toast nor extends it, so it still leaves at 2000.
        QTest::newRow("a panel opens during the hold") << "save" << 500 << "panel" << "Saved!" << 2000;
    }
    void toast_timing()
    {
        QFETCH(QString, first);
        QFETCH(int, second_at);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QFETCH(int, leaves_at);
        WorkspaceFixture f;
        QTemporaryDir dir;
        // The welcome tab has no file, so saving and exporting both go through a panel, and the
        // toast appears only on the answer.
        type(f.w, "text\n");
        if (first == u"save") f.w.save_file();
        else export_html(f.w);
        QVERIFY(f.fx.dialogs.has_request());
        int changes = 0;
        connect(&f.w, &Workspace::changed, this, [&] { ++changes; });
        f.fx.dialogs.answer_path(dir.filePath(first == u"save" ? "out.md" : "out.html"));
        QCOMPARE(toast(f.w), first == u"save" ? QString("Saved!") : QString("HTML exported!"));
        QVERIFY(!f.w.toast_leaving());
        QVERIFY(changes >= 1);
        if (second_at >= 0) {
            f.fx.timers.advance(second_at);
            if (second == "toast") f.w.show_toast("second", 2000);
            else f.w.open_file();
            QVERIFY(!f.w.toast_leaving());
        }
        // The clock may already have moved, so only the rest is added, less one: for the row
        // replaced at 2150 that is 4150 - 2150 - 1 = 1999. The next single step then has to cross
        // the limit exactly.
        f.fx.timers.advance(leaves_at - f.fx.timers.now() - 1);
        QCOMPARE(toast(f.w), message);
        QVERIFY(!f.w.toast_leaving());
        f.fx.timers.advance(1);
        QVERIFY(f.w.toast_leaving());
        QCOMPARE(toast(f.w), message);
        f.fx.timers.advance(299);
        QVERIFY(f.w.toast_message());
        f.fx.timers.advance(1);
        QVERIFY(!f.w.toast_message());
        QVERIFY(!f.w.toast_leaving());
        f.fx.timers.advance(10000); // nothing left over from a replaced timer
        QVERIFY(!f.w.toast_message());
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The moc output is
// included after it because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWorkspaceSave)
#include "test_workspace_save.moc"
