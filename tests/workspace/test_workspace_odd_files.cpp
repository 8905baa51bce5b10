// Files that are not plain documents: pipes, devices, sockets, folders,
// oversized and unreadable files are refused without blocking, and a save
// through links lands in the file that opening the path reaches.
#include "fs_fixtures.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/document_file.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace lumen;
using namespace lumen::test;

namespace {
// Opening a pipe for reading waits for a writer. Should the open block, this
// writer turns up after a while and closes at once, so a blocking reader
// sees an empty file instead of hanging the run.
class PipeRescue {
public:
    // Starts the thread at once. It looks at done_ every 50 ms, up to 100 times, so it steps in
    // after about five seconds. The path is encoded before the thread starts, and the thread keeps
    // a pointer to this object, so the object must stay where it is until the destructor has
    // joined.
    explicit PipeRescue(const QString &path)
        : thread_([this, p = QFile::encodeName(path)] {
              for (int i = 0; i < 100 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (done_) return;
              // Set before the open, because that open is what releases a blocked reader. The test
              // thread can then read the flag as soon as its own open returns.
              rescued_ = true;
              const int fd = ::open(p.constData(), O_WRONLY);
              if (fd >= 0) ::close(fd);
          })
    {
    }
    // Sets the flag before joining, so the thread leaves at its next look, within about 50 ms,
    // instead of sitting out the full wait.
    ~PipeRescue()
    {
        done_ = true;
        thread_.join();
    }
    bool rescued() const { return rescued_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> rescued_{false};
    // Declared last because members are built in order: the thread reads both flags as soon as it
    // runs, so they must exist first.
    std::thread thread_;
};

// Leaves a socket file at the path. Binding alone creates it, and nobody needs to listen, since
// only the kind of file matters here.
bool make_socket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must leave room for a closing zero byte, which the zeroed address supplies. On
    // Linux the array holds 108 bytes, so 107 is the longest name accepted.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return ok;
}
} // namespace

class TestWorkspaceOddFiles : public QObject {
    Q_OBJECT
private slots:
    // The kind picks the setup in the test below, and the reason is the exact end of the toast.
    // The limits are spelled out here while the files are sized from the constants, so a changed
    // constant means checking these rows too.
    void only_regular_files_open_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "fifo" << "It is a named pipe, not a file";
        QTest::newRow("character device") << "device" << "It is a device, not a file";
        QTest::newRow("socket") << "socket" << "It is a socket, not a file";
        QTest::newRow("folder") << "folder" << "It is a folder";
        QTest::newRow("over the size limit") << "huge" << "It is larger than 64 MiB";
        QTest::newRow("over the line limit") << "many-lines" << "It has more than 1,000,000 lines";
        QTest::newRow("over the line limit in carriage returns") << "many-crs" << "It has more than 1,000,000 lines";
        QTest::newRow("unreadable") << "unreadable" << "Permission denied";
        QTest::newRow("link to a pipe") << "link-to-fifo" << "It is a named pipe, not a file";
    }
    void only_regular_files_open()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        QString path = tmp.filePath("p.md");
        // Stays null for kinds without a pipe. Declared after the temporary folder, so the thread
        // is joined before the pipe is deleted.
        std::unique_ptr<PipeRescue> rescue;
        if (kind == "fifo" || kind == "link-to-fifo") {
            const QString fifo = tmp.filePath("fifo");
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            if (kind == "fifo") path = fifo;
            else QVERIFY(QFile::link(fifo, path));
            rescue = std::make_unique<PipeRescue>(fifo);
        } else if (kind == "device") {
            // An endless source: reading it whole never finishes.
            path = "/dev/zero";
        } else if (kind == "socket") {
            path = tmp.filePath("s.md");
            QVERIFY(make_socket(path));
        } else if (kind == "folder") {
            QVERIFY(QDir(tmp.path()).mkdir("p.md"));
        } else if (kind == "huge") {
            // Sparse: takes no room on disk.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte over; exactly the limit must still open, as the next test checks.
            QVERIFY(f.resize(MAX_DOCUMENT_BYTES + 1));
        } else if (kind == "many-lines") {
            // Every break starts another line, even the last: a file of N breaks counts as N + 1
            // lines, one too many.
            write_file(path, QByteArray(MAX_DOCUMENT_LINES, '\n'));
        } else if (kind == "many-crs") {
            write_file(path, QByteArray(MAX_DOCUMENT_LINES, '\r'));
        } else if (kind == "unreadable") {
            if (running_as_root()) QSKIP("running as root, which reads files whatever their mode");
            write_file(path, "secret\n");
            // Write permission alone remains, so opening for reading fails even for the owner.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }

        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        // Checked before the toast, so a blocked open is reported as such and not as a wrong
        // message.
        if (rescue) QVERIFY2(!rescue->rescued(), "opening the pipe blocked");

        // The toast has only the last part of the path as given: /dev/zero shows as "zero", and a
        // link by its own name, not its target's.
        QCOMPARE(toast(f.w), QStringLiteral("Could not open %1: %2").arg(QFileInfo(path).fileName(), reason));
        QCOMPARE(f.w.tabs().size(), size_t(2));
        QVERIFY(!f.w.active_document().path);
        QVERIFY(f.w.active_document().content.isEmpty());
    }

    // Both limits are inclusive. The bytes are plain ASCII, so characters and bytes count the
    // same, and one break fewer than the line limit gives exactly the limit.
    void a_file_at_the_limit_opens()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("big.md");
        write_file(path, QByteArray(MAX_DOCUMENT_BYTES, 'x'));
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        QCOMPARE(f.w.active_document().content.size(), qsizetype(MAX_DOCUMENT_BYTES));
        QVERIFY(!f.w.toast_message());

        const QString lines = tmp.filePath("lines.md");
        write_file(lines, QByteArray(MAX_DOCUMENT_LINES - 1, '\n'));
        open_into_new_tab(f.w, lines);
        QCOMPARE(f.w.active_document().content.count(u'\n') + 1, MAX_DOCUMENT_LINES);
        QVERIFY(!f.w.toast_message());
    }

    // ~/notes -> /data/p/notes and /data/p/notes/todo.md -> ../shared/todo.md:
    // opening ~/notes/todo.md reads /data/p/shared/todo.md, so that is where
    // the save goes, not to ~/shared/todo.md as reading the link as text says.
    void save_through_relative_link_in_linked_folder()
    {
        QTemporaryDir tmp;
        QDir root(tmp.path());
        QVERIFY(root.mkpath("data/p/notes") && root.mkpath("data/p/shared") && root.mkpath("home/shared"));
        write_file(tmp.filePath("data/p/shared/todo.md"), "real\n");
        write_file(tmp.filePath("home/shared/todo.md"), "decoy\n");
        QVERIFY(QFile::link(tmp.filePath("data/p/notes"), tmp.filePath("home/notes")));
        // The link text is stored as written, and the system resolves it from the folder that
        // really holds the link: data/p/notes leads to data/p/shared. Taken from home/notes it
        // would lead to the decoy.
        QVERIFY(QFile::link("../shared/todo.md", tmp.filePath("data/p/notes/todo.md")));
        const QString opened = tmp.filePath("home/notes/todo.md");

        WorkspaceFixture f;
        open_into_new_tab(f.w, opened);
        QCOMPARE(f.w.active_document().content, QString("real\n"));
        fake_input(f.w.active_document().input.get())->type("edited\n");
        f.w.save_file();

        QCOMPARE(toast(f.w), QString("Saved!"));
        QVERIFY(!f.fx.dialogs.has_request());
        QCOMPARE(read_file(tmp.filePath("data/p/shared/todo.md")), QByteArray("edited\n"));
        QCOMPARE(read_file(tmp.filePath("home/shared/todo.md")), QByteArray("decoy\n"));
        // Both links must survive: a save that put a new file in place of the link would show the
        // right text here but cut it off from the shared file.
        QVERIFY(QFileInfo(tmp.filePath("data/p/notes/todo.md")).isSymLink());
        QVERIFY(QFileInfo(tmp.filePath("home/notes")).isSymLink());
        // What opening the path reads now is what was saved.
        QCOMPARE(read_file(opened), QByteArray("edited\n"));
    }
};

// Runs without a display. The moc include must follow because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestWorkspaceOddFiles)
#include "test_workspace_odd_files.moc"
