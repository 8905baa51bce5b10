// Temporary folders of the PDF renderer: one that a dead process left is
// removed by the next renderer, one in use is kept, and a process ended by
// SIGTERM removes its own.
#include "export/web_pdf_renderer.h"
#include "export/work_dirs.h"
#include "workspace/fs_fixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumen;
using namespace lumen::test;

namespace {

// The id of a process that has ended (and was reaped).
qint64 dead_pid()
{
    QProcess p;
    p.start("true", {});
    p.waitForFinished();
    return p.processId() ? p.processId() : 999999;
}

// Lists names, not paths, sorted so they can be compared with an expected list. Files and links
// count too, because some rows put those under a work folder's name and expect them to stay.
QStringList work_dirs_in(const QString &dir)
{
    return QDir(dir).entryList({"lumenpad-pdf-*"}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Each test keeps its work folders in a QTemporaryDir, handed over directly or through TMPDIR, so
// the counts below see no folders of other programs.
class TestLeftovers : public QObject {
    Q_OBJECT
private slots:
    // The kind decides what is put in the temporary folder. Just one row expects removal; each of
    // the others breaks a single condition for it.
    void abandoned_work_dirs_are_removed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("folder of a dead process") << "dead" << true;
        QTest::newRow("folder of a running process") << "running" << false;
        QTest::newRow("folder of this process") << "self" << false;
        QTest::newRow("link under a dead process's name") << "link" << false;
        QTest::newRow("file under a dead process's name") << "file" << false;
        QTest::newRow("name without a process") << "no pid" << false;
        QTest::newRow("another user's folder") << "other user" << false;
    }
    void abandoned_work_dirs_are_removed()
    {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        if (kind == u"other user" && getuid() != 0) QSKIP("needs root to give a folder to another user");
        QTemporaryDir tmp;
        QTemporaryDir elsewhere;
        // A marker behind the link: it would disappear if the removal followed the link instead of
        // leaving it alone.
        write_file(elsewhere.filePath("keep.txt"), "keep\n");
        // The parent serves as a process that is running but is not this one. The link, file and
        // other user rows take a dead process's id, so a living owner cannot be what saves their
        // entries.
        const qint64 pid = kind == u"running" ? qint64(getppid()) : kind == u"self" ? qint64(getpid()) : dead_pid();
        const QString name = kind == u"no pid" ? QStringLiteral("lumenpad-pdf-a1B2c3")
                                               : QStringLiteral("lumenpad-pdf-%1-a1B2c3").arg(pid);
        const QString path = tmp.filePath(name);
        if (kind == u"link") {
            QVERIFY(QFile::link(elsewhere.path(), path));
        } else if (kind == u"file") {
            write_file(path, "a file\n");
        } else {
            QVERIFY(QDir(tmp.path()).mkdir(name));
            // With a file inside, the folder can only go if its contents are removed too.
            write_file(path + "/page-1.html", "<p>left over</p>\n");
            // Done last, when the folder and its page are complete, so only the owner differs from
            // the row that expects removal.
            if (kind == u"other user") QVERIFY(::chown(QFile::encodeName(path).constData(), 4242, 4242) == 0);
        }

        remove_abandoned_work_dirs(tmp.path());
        QCOMPARE(work_dirs_in(tmp.path()), removed ? QStringList() : QStringList{name});
        QCOMPARE(read_file(elsewhere.filePath("keep.txt")), QByteArray("keep\n"));
    }

    // The renderer clears what a dead process left when it starts, and its
    // own folder carries its process id.
    void renderer_clears_leftovers_when_it_starts()
    {
        QTemporaryDir tmp;
        const QByteArray old_tmpdir = qgetenv("TMPDIR");
        // QDir::tempPath() follows TMPDIR, so this has to be set before the renderer is created.
        qputenv("TMPDIR", tmp.path().toUtf8());
        const QString abandoned = QStringLiteral("lumenpad-pdf-%1-zZ9yY8").arg(dead_pid());
        QVERIFY(QDir(tmp.path()).mkdir(abandoned));
        {
            // The inner scope destroys the renderer before the last check, which expects its own
            // folder to be gone as well.
            WebEnginePdfRenderer renderer;
            bool done = false;
            renderer.render("<!DOCTYPE html><html><head><style></style></head><body>\n<p>x</p></body></html>", {},
                            [&](PdfRenderer::Result) { done = true; });
            QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
            const QStringList dirs = work_dirs_in(tmp.path());
            // One folder means the abandoned one has gone while the renderer's own is still in
            // use; the prefix then tells which of the two is left.
            QCOMPARE(dirs.size(), 1);
            QVERIFY2(dirs.first().startsWith(QStringLiteral("lumenpad-pdf-%1-").arg(getpid())), qPrintable(dirs.first()));
        }
        QCOMPARE(work_dirs_in(tmp.path()), QStringList());
        qputenv("TMPDIR", old_tmpdir);
    }

    void termination_signal_removes_the_work_dir_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void termination_signal_removes_the_work_dir()
    {
        QFETCH(int, signal);
        QTemporaryDir tmp;
        // Detached, as a desktop starts the program: the helper's engine
        // does not come up as a child that a test process waits on.
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The helper clears its own work folders from QDir::tempPath(), which this points at the
        // test's folder.
        env.insert("TMPDIR", tmp.path());
        helper.setProcessEnvironment(env);
        helper.setProgram(LUMEN_TERMINATION_HELPER);
        // A detached process has no pipes to this one, so its "ready" is read from a file. The
        // file's name does not match the pattern of work_dirs_in().
        helper.setStandardOutputFile(tmp.filePath("helper.out"));
        helper.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        QVERIFY(helper.startDetached(&pid));
        // Signal 0 sends nothing and only asks whether the process exists. A helper that dies
        // early thus ends the wait at once, and the next check reports it.
        QTRY_VERIFY_WITH_TIMEOUT(read_file(tmp.filePath("helper.out")).contains("ready") || ::kill(pid_t(pid), 0) != 0,
                                 120000);
        QVERIFY(read_file(tmp.filePath("helper.out")).contains("ready"));
        const QStringList dirs = work_dirs_in(tmp.path());
        QCOMPARE(dirs.size(), 1);
        QVERIFY(dirs.first().startsWith(QStringLiteral("lumenpad-pdf-%1-").arg(pid)));

        QVERIFY(::kill(pid_t(pid), signal) == 0);
        // Not our child: gone once kill() finds no such process.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, 30000);
        // The helper removes its folders before it ends itself with the signal, so once the
        // process is gone the removal has had its turn.
        QCOMPARE(work_dirs_in(tmp.path()), QStringList());
    }
};

QTEST_MAIN(TestLeftovers)
#include "test_leftovers.moc"
