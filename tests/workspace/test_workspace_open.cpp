#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"
#include "workspace/welcome_text.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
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

class TestWorkspaceOpen : public QObject {
    Q_OBJECT
private slots:
    void queued_documents_open_one_per_tick_latest_first()
    {
        QTemporaryDir dir;
        const QString a = write_file(dir, "a.md", "# A\n");
        const QString b = write_file(dir, "b.md", "# B\n");
        const QString c = write_file(dir, "c.md", "# C\n");
        FakeServices fx;
        OpenUrlQueue queue;
        handle_open_urls({QUrl::fromLocalFile(a).toString(), b, c}, queue);

        Workspace w(fx.services(), queue);
        // The last queued path replaces the welcome text in tab 0.
        QCOMPARE(labels(w), QStringList{"c.md"});
        QCOMPARE(w.active_document().content, QString("# C\n"));
        QVERIFY(!w.active_document().is_dirty());

        fx.timers.advance(199);
        QCOMPARE(w.tabs().size(), size_t(1));
        fx.timers.advance(1);
        QCOMPARE(labels(w), (QStringList{"c.md", "b.md"}));
        QCOMPARE(fx.host.front_count, 1);
        fx.timers.advance(200);
        QCOMPARE(labels(w), (QStringList{"c.md", "b.md", "a.md"}));
        QCOMPARE(w.active_tab(), TabId(2));
        fx.timers.advance(1000);
        QCOMPARE(w.tabs().size(), size_t(3));
        QVERIFY(!fx.dialogs.has_request()); // queued opens never show the panel
    }

    // A document named at launch that cannot be opened keeps the welcome
    // tab and says why, as a running instance does for the same request.
    void failed_open_at_launch_and_later_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("toast");
        QTest::newRow("missing file")
            << "/nonexistent/x.md" << "Could not open x.md: No such file";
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
            FakeServices fx;
            OpenUrlQueue queue;
            handle_open_urls({url}, queue);
            Workspace w(fx.services(), queue);
            QCOMPARE(w.tabs().size(), size_t(1));
            QCOMPARE(w.active_document().content, welcome_text());
            QVERIFY(!w.active_document().path);
            // Put up once the event loop runs, when the window is there.
            fx.timers.advance(0);
            QCOMPARE(w.toast_message().value_or("(none)"), toast);
            fx.timers.advance(Workspace::TOAST_LONG_HOLD_MS);
            QVERIFY(w.toast_leaving());
        }
        {
            FakeServices fx;
            OpenUrlQueue queue;
            Workspace w(fx.services(), queue);
            QVERIFY(!w.toast_message());
            handle_open_urls({url}, queue);
            fx.timers.advance(Workspace::OPEN_QUEUE_POLL_MS);
            QCOMPARE(w.toast_message().value_or("(none)"), toast);
            QCOMPARE(fx.host.front_count, 1);
            // Nothing was read: no tab holds a path from elsewhere.
            for (const Tab &tab : w.tabs()) QVERIFY(!tab.doc->path);
        }
    }

    void open_existing_tab_is_activated_not_reloaded()
    {
        QTemporaryDir dir;
        const QString a = write_file(dir, "a.md", "one\n");
        FakeServices fx;
        OpenUrlQueue queue;
        Workspace w(fx.services(), queue);
        open_into_new_tab(w, a);
        const TabId a_id = w.active_tab();
        fake_input(w.active_document().input.get())->type("edited\n");
        write_file(dir, "a.md", "changed on disk\n");
        w.switch_to_tab(1);
        // The same file under another spelling still finds its tab.
        open_into_new_tab(w, dir.path() + "//a.md/");
        QCOMPARE(w.active_tab(), a_id);
        QCOMPARE(w.active_document().content, QString("edited\n"));
        QCOMPARE(w.tabs().size(), size_t(2));
    }

    void unreadable_files_leave_empty_tab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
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
        if (!name.isEmpty()) path = bytes.isEmpty() ? dir.filePath(name) : write_file(dir, name, bytes);
        FakeServices fx;
        OpenUrlQueue queue;
        Workspace w(fx.services(), queue);
        open_into_new_tab(w, path);
        QCOMPARE(w.tabs().size(), size_t(2));
        QCOMPARE(w.active_tab(), TabId(1));
        QCOMPARE(w.active_document().content, QString());
        QVERIFY(!w.active_document().path);
        QVERIFY(!w.active_document().is_dirty());
    }

    void crlf_document_shows_lines_and_stays_clean()
    {
        QTemporaryDir dir;
        const QString p = write_file(dir, "w.md", "\xEF\xBB\xBF# T\r\nx\r\n");
        FakeServices fx;
        OpenUrlQueue queue;
        Workspace w(fx.services(), queue);
        open_into_new_tab(w, p);
        QCOMPARE(w.active_document().input->text(), QString("# T\nx\n"));
        QVERIFY(!w.active_document().is_dirty());
        QCOMPARE(w.active_document().saved_bytes, QByteArray("\xEF\xBB\xBF# T\r\nx\r\n"));
        QCOMPARE(w.active_document().format.line_ending, LineEnding::CrLf);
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
        FakeServices fx;
        OpenUrlQueue queue;
        Workspace w(fx.services(), queue);
        w.open_file();
        QVERIFY(fx.dialogs.has_request());
        QCOMPARE(fx.dialogs.front().kind, FakeDialogs::Request::Open);
        if (supersede) w.begin_pending_task();
        fx.dialogs.answer_path(cancel ? std::nullopt : std::optional<QString>(a));
        QCOMPARE(int(w.tabs().size()), tabs_after);
        if (tabs_after == 2) QCOMPARE(w.active_document().content, QString("A\n"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceOpen)
#include "test_workspace_open.moc"
