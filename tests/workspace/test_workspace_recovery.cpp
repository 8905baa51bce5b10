// Unsaved tabs are kept for after a crash: when their records are written
// and removed, what comes back at start-up, and how instances keep apart.
#include "core/paths.h"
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
#include <unistd.h>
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
    Taken take_orphans() override
    {
        Taken taken;
        taken.orphans = std::exchange(orphans, {});
        return taken;
    }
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

// The folder an instance left when it was killed: "1-abc" with its lock
// free, in a recovery root this user alone may enter.
bool make_gone_instance(const QString &root)
{
    if (!QDir().mkpath(root + "/1-abc")) return false;
    write_file(root + "/1-abc/lock", "");
    return QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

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
        QTest::addColumn<QByteArray>("name"); // the file name's bytes
        QTest::newRow("whole") << false << QByteArray("/tmp/\xc3\xbc.md");
        QTest::newRow("cut off") << true << QByteArray("/tmp/\xc3\xbc.md");
        QTest::newRow("a name that is not UTF-8") << false << QByteArray("/tmp/caf\xe9.md");
    }
    void record_format_round_trips()
    {
        QFETCH(bool, cut);
        QFETCH(QByteArray, name);
        DiskState base;
        base.size = 12;
        base.mtime_ns = 1797412298740390876;
        base.ctime_ns = 1797412298741000123;
        base.device = 65024;
        base.inode = 10953206;
        base.digest = QByteArray(32, '\xAB');
        base.taken_ns = 1797412300405000000;
        const RecoveryRecord record{path_from_bytes(name), QStringLiteral("text\u2029with\r\nodd 😀 things"),
                                    {true, LineEnding::CrLf}, base};
        QByteArray bytes = encode_recovery_record(record);
        if (cut) bytes.chop(3);
        const auto back = decode_recovery_record(bytes);
        QCOMPARE(back.has_value(), !cut);
        if (cut) return;
        QCOMPARE(back->path, record.path);
        QCOMPARE(path_to_bytes(*back->path), name);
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
        QVERIFY(second.take_orphans().orphans.empty());

        // Gone without a normal end, as after kill -9: its lock is free.
        running.reset();
        QVERIFY(QFileInfo::exists(own + "/tab-1.lpr"));
        auto taken = second.take_orphans().orphans;
        QCOMPARE(taken.size(), size_t(1));
        QCOMPARE(taken[0].record.text, QString("still running"));
        QVERIFY(!QFileInfo::exists(own));
        RecoveryFolder third(root);
        QVERIFY(third.take_orphans().orphans.empty());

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
        QVERIFY(make_gone_instance(root));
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
        QVERIFY(QFileInfo::exists(aside));
        QCOMPARE(toast(f.w), QString("Recovered 1 unsaved document(s). "
                                     "1 recovery file(s) too large to open were left in %1").arg(root + "/1-abc"));

        RecoveryFolder later(root);
        const RecoveryStore::Taken again = later.take_orphans();
        QVERIFY(again.orphans.empty());
        QVERIFY(again.too_large.isEmpty());
        QVERIFY(QFileInfo::exists(aside));
        folder.finish();
        later.finish();
    }

    // A recovery folder that cannot be used leaves the edits unprotected: the
    // user is told so once, plainly, and nothing is written anywhere else.
    void an_unusable_folder_is_said_once_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason"); // a part of what the user reads
        QTest::newRow("recovery/ is a link") << "recovery-link" << "recovery: it is a link";
        QTest::newRow("lumenpad/ is a link") << "lumenpad-link" << "lumenpad: it is a link";
        QTest::newRow("a file in the way") << "file" << "lumenpad: it is not a folder";
        QTest::newRow("read-only state folder") << "read-only" << "lumenpad: ";
        QTest::newRow("another user's folder") << "other-user" << "recovery: it belongs to another user";
    }
    void an_unusable_folder_is_said_once()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir tmp, elsewhere;
        const QString state = tmp.filePath("state");
        const QString root = state + "/lumenpad/recovery";
        QVERIFY(QDir().mkpath(state));
        std::unique_ptr<ReadOnly> read_only;
        if (fault == u"recovery-link") {
            QVERIFY(QDir().mkpath(state + "/lumenpad"));
            QVERIFY(QFile::link(elsewhere.path(), root));
        } else if (fault == u"lumenpad-link") {
            QVERIFY(QFile::link(elsewhere.path(), state + "/lumenpad"));
        } else if (fault == u"file") {
            write_file(state + "/lumenpad", "in the way");
        } else if (fault == u"read-only") {
            read_only = std::make_unique<ReadOnly>(state);
            if (!read_only->ok()) QSKIP(qPrintable(read_only->why_not()));
        } else if (fault == u"other-user") {
            if (!running_as_root()) QSKIP("giving a folder away needs root");
            QVERIFY(QDir().mkpath(root));
            QCOMPARE(::chown(QFile::encodeName(root).constData(), 65534, 65534), 0);
        }
        RecoveryFolder folder(root);
        WorkspaceFixture f;
        Recovery recovery(f.w, folder, f.fx.timers);
        f.w.new_file();
        type(f.w, "unsaved");
        f.fx.timers.advance(Recovery::PAUSE_MS);
        folder.flush();
        QTRY_VERIFY(f.w.toast_message());
        QVERIFY2(toast(f.w).startsWith("Unsaved work is not protected from crashes: "), qPrintable(toast(f.w)));
        QVERIFY2(toast(f.w).contains(reason), qPrintable(toast(f.w)));
        QCOMPARE(f.w.toast_kind(), ToastKind::Failure);
        QVERIFY(QDir(elsewhere.path()).isEmpty());

        // Every later write fails the same way; the user has heard it.
        f.fx.timers.advance(Recovery::WARNING_HOLD_MS + Feedback::TOAST_EXIT_MS);
        QVERIFY(!f.w.toast_message());
        type(f.w, "unsaved, still");
        f.fx.timers.advance(Recovery::PAUSE_MS);
        folder.flush();
        QTest::qWait(20);
        QVERIFY(!f.w.toast_message());
    }

    // A full disk: the record that could not be brought up to date goes, so
    // that a crash never brings back text the user has since changed; once
    // there is room again the next pause writes it whole.
    void a_record_that_cannot_be_updated_goes()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("recovery");
        RecoveryFolder folder(root);
        WorkspaceFixture f;
        Recovery recovery(f.w, folder, f.fx.timers);
        f.w.new_file();
        type(f.w, "first words");
        f.fx.timers.advance(Recovery::PAUSE_MS);
        folder.flush();
        const QStringList records = QDir(folder.own_folder()).entryList({"*.lpr"}, QDir::Files);
        QCOMPARE(records.size(), 1);
        const QString record = folder.own_folder() + "/" + records.first();
        {
            FileSizeLimit limit(4096);
            type(f.w, "first words" + QString("and many more ").repeated(1000));
            f.fx.timers.advance(Recovery::PAUSE_MS);
            folder.flush();
        }
        QVERIFY(!QFileInfo::exists(record));
        QCOMPARE(QDir(folder.own_folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"lock"});
        QTRY_VERIFY(f.w.toast_message());
        QVERIFY2(toast(f.w).startsWith("Unsaved work is not protected from crashes: " + folder.own_folder() + ": "),
                 qPrintable(toast(f.w)));

        type(f.w, "room again");
        f.fx.timers.advance(Recovery::PAUSE_MS);
        folder.flush();
        const auto written = decode_recovery_record(read_file(record));
        QVERIFY(written);
        QCOMPARE(written->text, QString("room again"));
        folder.finish();
    }

    // A pile of records (planted, or left by many crashes) does not become
    // thousands of tabs: one start brings back so many, the newest first,
    // and names what waits and where. Damaged ones are moved aside once
    // instead of being read again at every start; a pipe among them is
    // never opened.
    void one_start_brings_back_a_bounded_number()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("recovery");
        const QString gone = root + "/1-abc";
        QVERIFY(make_gone_instance(root));
        const int extra = 5;
        const QDateTime written = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < RecoveryFolder::MAX_RESTORED + extra; ++i) {
            // Named in the reverse order of writing: the time decides which come
            // back, the names (the order of the tabs) how they line up.
            const QString file = gone + QString("/b-%1.lpr").arg(999 - i, 3, 10, QChar('0'));
            const std::optional<QString> path =
                i == 0 ? std::nullopt : std::optional(tmp.filePath(QString("note-%1.md").arg(i)));
            write_file(file, encode_recovery_record({path, QString("text %1").arg(i), {}, std::nullopt}));
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(written.addSecs(i), QFileDevice::FileModificationTime));
        }
        write_file(gone + "/a-cut-off.lpr", encode_recovery_record({std::nullopt, "cut", {}, std::nullopt}).chopped(3));
        QCOMPARE(::mkfifo(QFile::encodeName(gone + "/a-pipe.lpr").constData(), 0600), 0);

        {
            RecoveryFolder folder(root);
            WorkspaceFixture f;
            Recovery recovery(f.w, folder, f.fx.timers);
            recovery.restore();
            QCOMPARE(int(f.w.tabs().size()), 1 + RecoveryFolder::MAX_RESTORED);
            QCOMPARE(f.w.tabs()[1].doc->content, QString("text %1").arg(RecoveryFolder::MAX_RESTORED + extra - 1));
            QCOMPARE(f.w.tabs().back().doc->content, QString("text %1").arg(extra));
            QCOMPARE(toast(f.w), QString("Recovered %1 unsaved document(s). "
                                         "1 damaged recovery file(s) were set aside in %2. "
                                         "%3 more wait in %2 for the next start: "
                                         "note-4.md, note-3.md, note-2.md, note-1.md, Untitled")
                                     .arg(RecoveryFolder::MAX_RESTORED)
                                     .arg(gone)
                                     .arg(extra));
            QVERIFY(QFileInfo::exists(gone + "/a-cut-off.lpr" + RecoveryFolder::UNREADABLE_SUFFIX));
            // Not a file: never opened, so it cannot hold the start up.
            QVERIFY(QFileInfo(gone + "/a-pipe.lpr").exists());
            // The user gives these up; their records go with their tabs.
            while (f.w.tabs().size() > 1) f.w.do_close_tab(f.w.tabs().back().id);
            recovery.finish();
        }
        // The next start takes the rest, and nothing of what was set aside.
        RecoveryFolder next(root);
        const RecoveryStore::Taken taken = next.take_orphans();
        QCOMPARE(int(taken.orphans.size()), extra);
        QCOMPARE(taken.orphans.front().record.text, QString("text %1").arg(extra - 1));
        QCOMPARE(taken.orphans.back().record.text, QString("text 0"));
        QVERIFY(taken.unreadable.isEmpty());
        QCOMPARE(taken.waiting, 0);
        next.finish();
    }

    // The document just lost comes back even when another crashed session
    // left more records than one start takes, in a folder that sorts first.
    void the_newest_record_is_never_the_one_that_waits()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("recovery");
        QVERIFY(make_gone_instance(root));
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        for (int i = 0; i < RecoveryFolder::MAX_RESTORED + 5; ++i) {
            const QString file = root + QString("/1-abc/tab-%1.lpr").arg(i);
            write_file(file, encode_recovery_record({std::nullopt, QString("old %1").arg(i), {}, std::nullopt}));
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old.addSecs(i), QFileDevice::FileModificationTime));
        }
        const utimbuf long_ago{old.toSecsSinceEpoch(), old.toSecsSinceEpoch()};
        QCOMPARE(::utime(QFile::encodeName(root + "/1-abc").constData(), &long_ago), 0);
        QVERIFY(QDir().mkpath(root + "/9-xyz"));
        write_file(root + "/9-xyz/lock", "");
        write_file(root + "/9-xyz/tab-1.lpr",
                   encode_recovery_record({tmp.filePath("lost.md"), "just lost", {}, std::nullopt}));

        RecoveryFolder folder(root);
        const RecoveryStore::Taken taken = folder.take_orphans();
        QCOMPARE(int(taken.orphans.size()), RecoveryFolder::MAX_RESTORED);
        const auto lost = std::find_if(taken.orphans.begin(), taken.orphans.end(),
                                       [](const RecoveryStore::Orphan &o) { return o.record.text == QStringLiteral("just lost"); });
        QVERIFY(lost != taken.orphans.end());
        QCOMPARE(taken.waiting, 6);
        QCOMPARE(taken.waiting_in, root + "/1-abc");
        folder.finish();
    }

    // A large recovered text goes in as a large file does: in steps, the
    // window answering meanwhile and the tab taking no edits until it is in.
    void a_large_recovered_text_goes_in_by_pieces()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath("recovery");
        QVERIFY(make_gone_instance(root));
        const QString text = QString("A recovered line of some length.\n").repeated(40000);
        write_file(root + "/1-abc/tab-1.lpr", encode_recovery_record({std::nullopt, text, {}, std::nullopt}));

        RecoveryFolder folder(root);
        WorkspaceFixture f;
        Recovery recovery(f.w, folder, f.fx.timers);
        recovery.restore();
        QCOMPARE(f.w.tabs().size(), size_t(2));
        const TabDocument &doc = *f.w.tabs()[1].doc;
        QCOMPARE(doc.content, text);
        QVERIFY(doc.is_dirty());
        for (int i = 0; i < 10000 && doc.is_loading(); ++i) f.fx.timers.advance(0);
        QVERIFY(!doc.is_loading());
        const FakeInput *input = fake_input(doc.input.get());
        QVERIFY(input->text() == text);
        QVERIFY(input->steps.size() > 3);
        QCOMPARE(input->expected_lines, text.count(u'\n') + 1);
        QVERIFY(doc.is_dirty());
        QVERIFY(!f.w.progress_message()); // nothing to cancel: half a text would lose the rest
        folder.finish();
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
        QVERIFY(folder.take_orphans().orphans.empty());
        QVERIFY(QFileInfo::exists(root + "/1-abc/tab-1.lpr"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceRecovery)
#include "test_workspace_recovery.moc"
