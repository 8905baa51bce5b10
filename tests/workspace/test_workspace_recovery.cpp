// Unsaved tabs are kept for after a crash: when their records are written
// and removed, what comes back at start-up, and how instances keep apart.
#include "fs_fixtures.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"
#include "workspace/recovery.h"
#include "workspace/recovery_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <utime.h>

using namespace lumen;
using namespace lumen::test;

namespace {

// Works at once, on the calling thread; remembers what it was asked.
class MemoryStore : public RecoveryStore {
public:
    void save(const QString &name, const RecoveryRecord &record) override { records[name] = record; ++writes; }
    void remove(const QString &name) override { records.erase(name); }
    void flush() override { ++flushes; }
    std::vector<Orphan> take_orphans() override { return std::exchange(orphans, {}); }
    void finish() override { finished = true; }

    std::map<QString, RecoveryRecord> records;
    std::vector<Orphan> orphans;
    int writes = 0;
    int flushes = 0;
    bool finished = false;

    QStringList texts() const
    {
        QStringList out;
        for (const auto &[name, record] : records) out << record.text;
        return out;
    }
};

// The workspace with its recovery, keeping records in memory.
struct Rig : WorkspaceFixture {
    MemoryStore store;
    Recovery recovery{w, store, fx.timers};
};

} // namespace

class TestWorkspaceRecovery : public QObject {
    Q_OBJECT
private slots:
    void written_after_typing_pauses()
    {
        Rig r;
        r.w.new_file();
        type(r.w, "a");
        r.fx.timers.advance(Recovery::PAUSE_MS - 1);
        type(r.w, "ab");
        r.fx.timers.advance(Recovery::PAUSE_MS - 1);
        QCOMPARE(r.store.writes, 0);
        r.fx.timers.advance(1);
        QCOMPARE(r.store.texts(), QStringList{"ab"});
        const RecoveryRecord &record = r.store.records.begin()->second;
        QVERIFY(!record.path);
        // Nothing new, nothing written.
        r.fx.timers.advance(10 * Recovery::MAX_DELAY_MS);
        QCOMPARE(r.store.writes, 1);
    }

    void written_while_typing_goes_on()
    {
        Rig r;
        r.w.new_file();
        QString text;
        for (int elapsed = 0; elapsed < Recovery::MAX_DELAY_MS; elapsed += 200) {
            text += u'x';
            type(r.w, text);
            r.fx.timers.advance(200);
        }
        QCOMPARE(r.store.writes, 1);
    }

    void record_goes_when_edits_end_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "save";
        QTest::newRow("closed without saving") << "close";
        QTest::newRow("Don't Save when quitting") << "quit";
        QTest::newRow("undone to the saved text") << "undo";
    }
    void record_goes_when_edits_end()
    {
        QFETCH(QString, how);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("a.md");
        write_file(path, "saved\n");
        Rig r;
        open_into_new_tab(r.w, path);
        type(r.w, "edited\n");
        r.fx.timers.advance(Recovery::PAUSE_MS);
        QCOMPARE(r.store.records.size(), size_t(1));
        QCOMPARE(*r.store.records.begin()->second.path, path);

        if (how == "save") {
            r.w.save_file();
        } else if (how == "close") {
            r.w.close_tab(r.w.active_tab());
            r.fx.dialogs.answer(1);
        } else if (how == "quit") {
            r.w.quit_with_dirty_check();
            r.fx.dialogs.answer(1);
            QCOMPARE(r.fx.host.quit_count, 1);
        } else {
            // Typing back to the saved text is typing: it counts after the pause.
            type(r.w, "saved\n");
            r.fx.timers.advance(Recovery::PAUSE_MS);
        }
        QVERIFY(r.store.records.empty());
        r.fx.timers.advance(10 * Recovery::MAX_DELAY_MS);
        QVERIFY(r.store.records.empty());
        r.recovery.finish();
        QVERIFY(r.store.records.empty());
        QVERIFY(r.store.finished);
    }

    // Don't Save, then Cancel on the next tab: the program goes on with both
    // tabs' edits still kept for recovery, new edits of the first included.
    void a_cancelled_quit_keeps_every_record()
    {
        Rig r;
        r.w.new_file();
        const TabId first = r.w.active_tab();
        type(r.w, "one");
        r.w.new_file();
        type(r.w, "two");
        r.fx.timers.advance(Recovery::PAUSE_MS);
        r.w.quit_with_dirty_check();
        r.fx.dialogs.answer(1);
        r.fx.dialogs.answer(2);
        QCOMPARE(r.store.texts(), (QStringList{"one", "two"}));
        r.fx.timers.advance(10 * Recovery::MAX_DELAY_MS);
        QCOMPARE(r.store.texts(), (QStringList{"one", "two"}));
        r.w.activate_tab(first);
        type(r.w, "one more");
        r.fx.timers.advance(Recovery::PAUSE_MS);
        QCOMPARE(r.store.texts(), (QStringList{"one more", "two"}));
    }

    void ending_by_signal_writes_at_once()
    {
        Rig r;
        r.w.new_file();
        type(r.w, "typed just now");
        r.recovery.write_now();
        QCOMPARE(r.store.texts(), QStringList{"typed just now"});
        QCOMPARE(r.store.flushes, 1);
    }

    void restored_as_dirty_tabs_after_the_open_ones()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("a.md");
        const QString opened = tmp.filePath("opened.md");
        write_file(path, "on disk\n");
        write_file(opened, "given on the command line\n");
        struct stat info{};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);

        MemoryStore store;
        store.orphans.push_back({"r1", {path, "recovered file text\n", {}, disk_state_of(info, "on disk\n")}});
        store.orphans.push_back({"r2", {std::nullopt, "recovered untitled", {}, std::nullopt}});
        // Queued twice: the second goes into the first tab, the first waits.
        WorkspaceFixture f({.queued = {opened, opened}});
        Recovery recovery(f.w, store, f.fx.timers);
        f.pick_up_queued(3);

        QCOMPARE(f.w.tabs().size(), size_t(3));
        QCOMPARE(toast(f.w), QString("Recovered 2 unsaved document(s)"));
        const TabDocument &file = *f.w.tabs()[1].doc;
        const TabDocument &untitled = *f.w.tabs()[2].doc;
        QCOMPARE(*file.path, path);
        QCOMPARE(file.content, QString("recovered file text\n"));
        QCOMPARE(file.input->text(), file.content);
        QVERIFY(file.is_dirty());
        QVERIFY(!untitled.path);
        QCOMPARE(untitled.content, QString("recovered untitled"));
        QVERIFY(untitled.is_dirty());
        // Their records are this instance's now, and stay until saved.
        f.fx.timers.advance(Recovery::MAX_DELAY_MS);
        QCOMPARE(store.writes, 0);

        // The file is as the crashed tab knew it: Save writes without asking.
        f.w.activate_tab(f.w.tabs()[1].id);
        f.w.save_file();
        QVERIFY(!f.fx.dialogs.has_request());
        QCOMPARE(read_file(path), QByteArray("recovered file text\n"));
    }

    void restored_tab_asks_when_the_file_changed_meanwhile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("a.md");
        write_file(path, "before the crash\n");
        struct stat info{};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        const DiskState base = disk_state_of(info, "before the crash\n");
        write_file(path, "written after the crash\n");

        Rig r;
        r.store.orphans.push_back({"r1", {path, "recovered\n", {}, base}});
        r.pick_up_queued();
        r.w.activate_tab(r.w.tabs().back().id);
        r.w.save_file();
        QVERIFY(r.fx.dialogs.has_request());
        QCOMPARE(r.fx.dialogs.front().prompt.message, QString("\u201Ca.md\u201D changed on disk since it was opened here."));
        r.fx.dialogs.answer(1);
        QCOMPARE(read_file(path), QByteArray("written after the crash\n"));
    }

    void record_format_round_trips_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole") << false;
        QTest::newRow("cut off") << true;
    }
    void record_format_round_trips()
    {
        QFETCH(bool, cut);
        DiskState base;
        base.size = 12;
        base.mtime_ns = 1797412298740390876;
        base.ctime_ns = 1797412298741000123;
        base.device = 65024;
        base.inode = 10953206;
        base.digest = QByteArray(32, '\xAB');
        base.taken_ns = 1797412300405000000;
        const RecoveryRecord record{QStringLiteral("/tmp/ü.md"), QStringLiteral("text\u2029with\r\nodd 😀 things"),
                                    {true, LineEnding::CrLf}, base};
        QByteArray bytes = encode_recovery_record(record);
        if (cut) bytes.chop(3);
        const auto back = decode_recovery_record(bytes);
        QCOMPARE(back.has_value(), !cut);
        if (cut) return;
        QCOMPARE(back->path, record.path);
        QCOMPARE(back->text, record.text);
        QCOMPARE(back->format, record.format);
        QCOMPARE(back->base->mtime_ns, base.mtime_ns);
        QCOMPARE(back->base->ctime_ns, base.ctime_ns);
        QCOMPARE(back->base->inode, base.inode);
        QCOMPARE(back->base->digest, base.digest);
        QCOMPARE(back->base->taken_ns, base.taken_ns);
    }

    // Files on disk: private, never taken from a running instance, taken
    // exactly once from a gone one, and nothing left after a normal end.
    void instances_keep_apart()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("state/lumenpad/recovery");
        auto running = std::make_unique<RecoveryFolder>(root);
        running->save("tab-1", {std::nullopt, "still running", {}, std::nullopt});
        running->flush();
        const QString own = running->own_folder();
        QVERIFY(!own.isEmpty());
        QCOMPARE(QFileInfo(root).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(own + "/tab-1.lpr").permissions() & 0x0077, QFileDevice::Permissions());

        RecoveryFolder second(root);
        QVERIFY(second.take_orphans().empty());

        // Gone without a normal end, as after kill -9: its lock is free.
        running.reset();
        QVERIFY(QFileInfo::exists(own + "/tab-1.lpr"));
        auto taken = second.take_orphans();
        QCOMPARE(taken.size(), size_t(1));
        QCOMPARE(taken[0].record.text, QString("still running"));
        QVERIFY(!QFileInfo::exists(own));
        RecoveryFolder third(root);
        QVERIFY(third.take_orphans().empty());

        // The taken record is the second instance's until it is removed.
        second.remove(taken[0].name);
        second.finish();
        third.finish();
        QVERIFY(!QFileInfo::exists(root));
    }

    // A file far larger than any record we write (a sparse 100 GB one, or a
    // damaged one) is not read: the start goes on, the records beside it
    // come back, and the user hears once where it was left.
    void a_huge_record_is_set_aside_once()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("recovery");
        QVERIFY(QDir().mkpath(root + "/1-abc"));
        QVERIFY(QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        write_file(root + "/1-abc/lock", "");
        write_file(root + "/1-abc/a-small.lpr", encode_recovery_record({std::nullopt, "kept", {}, std::nullopt}));
        QFile huge(root + "/1-abc/b-huge.lpr");
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(100) << 30));
        huge.close();

        RecoveryFolder folder(root);
        WorkspaceFixture f;
        Recovery recovery(f.w, folder, f.fx.timers);
        recovery.restore();
        QCOMPARE(f.w.tabs().size(), size_t(2));
        QCOMPARE(f.w.tabs()[1].doc->content, QString("kept"));
        const QString aside = root + "/1-abc/b-huge.lpr" + RecoveryFolder::SET_ASIDE_SUFFIX;
        QCOMPARE(folder.set_aside(), QStringList{aside});
        QVERIFY(QFileInfo::exists(aside));
        QCOMPARE(toast(f.w), QString("Recovered 1 unsaved document(s). "
                                     "1 recovery file(s) too large to open were left in %1").arg(root + "/1-abc"));

        RecoveryFolder later(root);
        QVERIFY(later.take_orphans().empty());
        QVERIFY(later.set_aside().isEmpty());
        QVERIFY(QFileInfo::exists(aside));
        folder.finish();
        later.finish();
    }

    void a_shared_folder_is_not_used()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("recovery");
        QVERIFY(QDir().mkpath(root + "/1-abc"));
        write_file(root + "/1-abc/lock", "");
        write_file(root + "/1-abc/tab-1.lpr", encode_recovery_record({std::nullopt, "not yours", {}, std::nullopt}));
        QVERIFY(QFile::setPermissions(root, QFile::Permissions(0x7777)));
        RecoveryFolder folder(root);
        QVERIFY(folder.take_orphans().empty());
        QVERIFY(QFileInfo::exists(root + "/1-abc/tab-1.lpr"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceRecovery)
#include "test_workspace_recovery.moc"
