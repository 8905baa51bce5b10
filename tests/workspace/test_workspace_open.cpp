/*
 * Checks the ways a document gets into a tab: queued before the workspace starts, handed over
 * while it runs, opened directly, or picked in the open panel. Each test builds its own
 * WorkspaceFixture and drives it by hand: queued work moves on when the test steps or advances the
 * fixture's timers, and a panel request waits until the test answers it. The results are then read
 * back from the tabs, the active document and the toast. The tests share no state, so they can run
 * in any order.
 */
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"
#include "workspace/welcome_text.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
// Opening with WriteOnly empties an existing file, so a second call replaces the contents. The
// bytes are flushed when f closes on return, before the caller can open the path. A failure aborts
// the whole run, since later checks would mean nothing without the fixture.
QString write_file(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
    f.write(bytes);
    return path;
}
QStringList labels(const Workspace &w)
{
    QStringList out;
    for (const Tab &t : w.tabs()) out.append(t.doc->display_name());
    return out;
}
} // namespace

// QtTest runs each private slot as a test, but one ending in _data only fills the table for the
// slot it is named after, which then runs once per row.
class TestWorkspaceOpen : public QObject {
    Q_OBJECT
private slots:
    void queued_documents_open_one_per_turn_latest_first()
    {
        QTemporaryDir dir;
        const QString a = write_file(dir, "a.md", "# A\n");
        const QString b = write_file(dir, "b.md", "# B\n");
        const QString c = write_file(dir, "c.md", "# C\n");
        // One entry is a file URL and two are plain paths, so both spellings must be accepted.
        WorkspaceFixture f({.queued = {QUrl::fromLocalFile(a).toString(), b, c}});
        // The last queued path replaces the welcome text in tab 0.
        QCOMPARE(labels(f.w), QStringList{"c.md"});
        QCOMPARE(f.w.active_document().content, QString("# C\n"));
        QVERIFY(!f.w.active_document().is_dirty());

        // Building the fixture opened just one document; b and a wait for a timer step each.
        QCOMPARE(f.w.tabs().size(), size_t(1));
        f.fx.timers.step();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(labels(f.w), (QStringList{"c.md", "b.md"}));
        QCOMPARE(f.fx.host.front_count, 1);
        f.fx.timers.step();
        QCOMPARE(labels(f.w), (QStringList{"c.md", "b.md", "a.md"}));
        // Ids count up from 0 in opening order: c.md is 0, b.md 1, a.md 2.
        QCOMPARE(f.w.active_tab(), TabId(2));
        f.fx.timers.advance(1000);
        QCOMPARE(f.w.tabs().size(), size_t(3));
        QVERIFY(!f.fx.dialogs.has_request()); // queued opens never show the panel
    }

    // A document named at launch that cannot be opened keeps the welcome
    // tab and says why, as a running instance does for the same request.
    void failed_open_at_launch_and_later_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("toast");
        QTest::newRow("missing file")
            << "/nonexistent/x.md" << "Could not open x.md: No such file";
        // The expected message quotes the whole URL here, where the missing local file is named by
        // its file name alone.
        QTest::newRow("file url of another machine")
            << "file://elsewhere/home/ann/x.md"
            << "Could not open file://elsewhere/home/ann/x.md: The file is on another computer";
        QTest::newRow("another machine, no path")
            << "file://elsewhere" << "Could not open file://elsewhere: The file is on another computer";
    }
    void failed_open_at_launch_and_later()
    {
        QFETCH(QString, url);
        QFETCH(QString, toast);
        {
            // First case: the request is already queued when the workspace is built.
            WorkspaceFixture f({.queued = {url}});
            QCOMPARE(f.w.tabs().size(), size_t(1));
            QCOMPARE(f.w.active_document().content, welcome_text());
            QVERIFY(!f.w.active_document().path);
            // Put up once the event loop runs, when the window is there.
            f.fx.timers.advance(0);
            // The fallback text makes a missing toast show up as a readable mismatch.
            QCOMPARE(f.w.toast_message().value_or("(none)"), toast);
            QCOMPARE(f.w.toast_kind(), ToastKind::Failure);
            f.fx.timers.advance(Workspace::TOAST_LONG_HOLD_MS);
            QVERIFY(f.w.toast_leaving());
        }
        {
            // Second case: a fresh workspace is already up when the same request arrives through
            // the queue. It starts without a toast, so the one checked below must come from this
            // request.
            WorkspaceFixture f;
            QVERIFY(!f.w.toast_message());
            handle_open_urls({url}, f.queue);
            f.pick_up_queued();
            QCOMPARE(f.w.toast_message().value_or("(none)"), toast);
            QCOMPARE(f.w.toast_kind(), ToastKind::Failure);
            QCOMPARE(f.fx.host.front_count, 1);
            // Nothing was read: no tab holds a path from elsewhere.
            for (const Tab &tab : f.w.tabs()) QVERIFY(!tab.doc->path);
        }
    }

    void open_existing_tab_is_activated_not_reloaded()
    {
        QTemporaryDir dir;
        const QString a = write_file(dir, "a.md", "one\n");
        WorkspaceFixture f;
        open_into_new_tab(f.w, a);
        const TabId a_id = f.w.active_tab();
        // From here three texts differ: "one" as loaded, "edited" in the tab and "changed on disk"
        // in the file. A reload would show the third, so finding the second proves the tab was
        // only activated.
        fake_input(f.w.active_document().input.get())->type("edited\n");
        write_file(dir, "a.md", "changed on disk\n");
        f.w.switch_to_tab(1);
        // The same file under another spelling still finds its tab.
        open_into_new_tab(f.w, dir.path() + "//a.md/");
        QCOMPARE(f.w.active_tab(), a_id);
        QCOMPARE(f.w.active_document().content, QString("edited\n"));
        QCOMPARE(f.w.tabs().size(), size_t(2));
    }

    void unreadable_files_leave_empty_tab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // In UTF-8 the byte E9 must be followed by two continuation bytes; a newline is not one,
        // so decoding fails.
        QTest::newRow("not utf-8") << "latin1.md" << QByteArray("caf\xE9\n");
        QTest::newRow("folder") << "" << QByteArray();
        QTest::newRow("missing") << "missing.md" << QByteArray();
    }
    void unreadable_files_leave_empty_tab()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QString path = dir.path();
        // An empty name leaves path at the folder itself, and a name with no bytes gives a path
        // where nothing is written.
        if (!name.isEmpty()) path = bytes.isEmpty() ? dir.filePath(name) : write_file(dir, name, bytes);
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        QCOMPARE(f.w.tabs().size(), size_t(2));
        // The new tab stays, active beside the welcome tab, but without a path it is not tied to
        // what could not be read.
        QCOMPARE(f.w.active_tab(), TabId(1));
        QCOMPARE(f.w.active_document().content, QString());
        QVERIFY(!f.w.active_document().path);
        QVERIFY(!f.w.active_document().is_dirty());
    }

    void crlf_document_shows_lines_and_stays_clean()
    {
        QTemporaryDir dir;
        // The file has 11 bytes: a 3-byte byte order mark, then two lines ending in CR LF. The
        // editor gets 6 characters, without the mark and the CRs, and that difference alone must
        // not count as an edit.
        const QString p = write_file(dir, "w.md", "\xEF\xBB\xBF# T\r\nx\r\n");
        WorkspaceFixture f;
        open_into_new_tab(f.w, p);
        QCOMPARE(f.w.active_document().input->text(), QString("# T\nx\n"));
        QVERIFY(!f.w.active_document().is_dirty());
        QCOMPARE(f.w.active_document().saved_bytes, QByteArray("\xEF\xBB\xBF# T\r\nx\r\n"));
        QCOMPARE(f.w.active_document().format.line_ending, LineEnding::CrLf);
    }

    void open_panel_answers_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("supersede");
        QTest::addColumn<int>("tabs_after");
        QTest::newRow("chosen") << false << false << 2;
        QTest::newRow("cancelled") << true << false << 1;
        QTest::newRow("superseded by another operation") << false << true << 1;
    }
    void open_panel_answers()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, supersede);
        QFETCH(int, tabs_after);
        QTemporaryDir dir;
        const QString a = write_file(dir, "a.md", "A\n");
        WorkspaceFixture f;
        f.w.open_file();
        QVERIFY(f.fx.dialogs.has_request());
        QCOMPARE(f.fx.dialogs.front().kind, FakeDialogs::Request::Open);
        // A newer operation begins while the panel is still up, so the answer below comes too late
        // and is dropped although its path is valid.
        if (supersede) f.w.begin_pending_task();
        f.fx.dialogs.answer_path(cancel ? std::nullopt : std::optional<QString>(a));
        // A chosen file gets its own tab beside the welcome text, hence 2, unlike a document
        // queued at launch, which replaces it.
        QCOMPARE(int(f.w.tabs().size()), tabs_after);
        if (tabs_after == 2) QCOMPARE(f.w.active_document().content, QString("A\n"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceOpen)
#include "test_workspace_open.moc"
