// A save by one user of a file another user shares with them keeps the
// file's owner, group, mode, extended attributes, ACL and hard links; where
// the replacement cannot, the file is written in place, and a failure there
// puts the old bytes back. Runs the save as a second user: a child process
// drops to made-up user and group ids (which needs root to start from).
#include "fs_fixtures.h"
#include "workspace/document_writer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <csignal>
#include <unistd.h>

using namespace lumen;
using namespace lumen::test;

namespace {

constexpr uid_t ALICE = 47001;
constexpr uid_t BOB = 47002;
constexpr gid_t PROJ = 47000;
constexpr gid_t BOB_GROUP = 47002;

// Runs the save as Bob (member of proj) in a child process; the reason for a
// failure comes back through a pipe.
std::optional<QString> save_as_bob(const QString &path, const QByteArray &bytes, rlim_t size_limit = RLIM_INFINITY)
{
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const gid_t groups[] = {PROJ};
        if (::setgroups(1, groups) != 0 || ::setgid(BOB_GROUP) != 0 || ::setuid(BOB) != 0) ::_exit(3);
        if (size_limit != RLIM_INFINITY) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{size_limit, size_limit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const auto reason = write_file_atomically(path, bytes);
        const QByteArray text = reason ? reason->toUtf8() : QByteArray();
        [[maybe_unused]] ssize_t n = ::write(fds[1], text.constData(), size_t(text.size()));
        ::_exit(reason ? 1 : 0);
    }
    ::close(fds[1]);
    QByteArray reason;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) reason.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3) return QStringLiteral("the child could not become Bob");
    if (WEXITSTATUS(status) == 0) return std::nullopt;
    return QString::fromUtf8(reason);
}

struct stat stat_of(const QString &path)
{
    struct stat info{};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

QByteArray xattr(const QString &path, const char *name)
{
    char value[256];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, n);
}

// A POSIX access ACL as the kernel stores it: user::rw-, user:ALICE:rw-,
// group::r--, mask::rw-, other::---.
QByteArray access_acl()
{
    QByteArray acl;
    auto put32 = [&](quint32 v) { acl.append(reinterpret_cast<const char *>(&v), 4); };
    auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        acl.append(reinterpret_cast<const char *>(&tag), 2);
        acl.append(reinterpret_cast<const char *>(&perm), 2);
        put32(id);
    };
    put32(2);
    entry(0x01, 6, quint32(-1));
    entry(0x02, 6, ALICE);
    entry(0x04, 4, quint32(-1));
    entry(0x10, 6, quint32(-1));
    entry(0x20, 0, quint32(-1));
    return acl;
}

} // namespace

class TestWorkspaceOwnership : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!running_as_root())
            QSKIP("saving as a second user needs root to set the test up (files of a made-up user, "
                  "then a child that drops to another made-up user)");
    }

    void shared_file_keeps_everything_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("another user's file, group-writable") << "alice";
        QTest::newRow("own file with a second hard link") << "hardlink";
        QTest::newRow("own file with an extended attribute") << "xattr";
        QTest::newRow("own file with an ACL") << "acl";
        QTest::newRow("another user's file with a hard link") << "alice-hardlink";
    }
    void shared_file_keeps_everything()
    {
        QFETCH(QString, setup);
        QTemporaryDir tmp;
        // Bob must reach the folder: the temporary folder is root's, 0700.
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755)));
        const QString dir = tmp.filePath("proj");
        QVERIFY(QDir(tmp.path()).mkdir("proj"));
        const QByteArray dir_name = QFile::encodeName(dir);
        QVERIFY(::chown(dir_name.constData(), ALICE, PROJ) == 0 && ::chmod(dir_name.constData(), 0775) == 0);
        const QString path = dir + "/shared.md";
        const QByteArray name = QFile::encodeName(path);
        write_file(path, "alice's text\n");
        const bool alices = setup.startsWith("alice");
        QVERIFY(::chown(name.constData(), alices ? ALICE : BOB, PROJ) == 0 && ::chmod(name.constData(), 0660) == 0);
        if (setup.endsWith("hardlink")) QVERIFY(::link(name.constData(), QFile::encodeName(dir + "/other-name.md").constData()) == 0);
        if (setup == "xattr" && ::setxattr(name.constData(), "user.project", "lumen", 5, 0) != 0)
            QSKIP("this file system keeps no user extended attributes");
        if (setup == "acl") {
            const QByteArray acl = access_acl();
            if (::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
                QSKIP("this file system keeps no ACLs");
        }
        const struct stat before = stat_of(path);
        const QStringList entries_before = entries(dir);

        QCOMPARE(save_as_bob(path, "bob's text\n"), std::optional<QString>());

        QCOMPARE(read_file(path), QByteArray("bob's text\n"));
        const struct stat after = stat_of(path);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, PROJ);
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(entries(dir), entries_before); // no temporary or safety copy left
        if (setup.endsWith("hardlink")) {
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(read_file(dir + "/other-name.md"), QByteArray("bob's text\n"));
        }
        if (setup == "xattr") QCOMPARE(xattr(path, "user.project"), QByteArray("lumen"));
        if (setup == "acl") QCOMPARE(xattr(path, "system.posix_acl_access"), access_acl());
    }

    // Neither way keeps the file as it was: Bob may replace it in the folder
    // but not write it, so he is told and nothing changes.
    void unwritable_shared_file_is_left_alone()
    {
        QTemporaryDir tmp;
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755)));
        const QByteArray dir = QFile::encodeName(tmp.filePath("proj"));
        QVERIFY(QDir(tmp.path()).mkdir("proj"));
        QVERIFY(::chown(dir.constData(), ALICE, PROJ) == 0 && ::chmod(dir.constData(), 0775) == 0);
        const QString path = tmp.filePath("proj/shared.md");
        write_file(path, "alice's text\n");
        QVERIFY(::chown(QFile::encodeName(path).constData(), ALICE, PROJ) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QCOMPARE(save_as_bob(path, "bob's text\n"), std::optional<QString>("The file is read-only"));
        QCOMPARE(read_file(path), QByteArray("alice's text\n"));
        QCOMPARE(stat_of(path).st_uid, ALICE);
    }

    // Written in place, the write fails halfway (a file-size limit): the old
    // bytes come back from the safety copy, which then goes away.
    void failed_write_in_place_puts_the_old_bytes_back()
    {
        QTemporaryDir tmp;
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755)));
        const QByteArray dir = QFile::encodeName(tmp.filePath("proj"));
        QVERIFY(QDir(tmp.path()).mkdir("proj"));
        QVERIFY(::chown(dir.constData(), ALICE, PROJ) == 0 && ::chmod(dir.constData(), 0775) == 0);
        const QString path = tmp.filePath("proj/shared.md");
        const QByteArray old = QByteArray("alice's text\n").repeated(100);
        write_file(path, old);
        QVERIFY(::chown(QFile::encodeName(path).constData(), ALICE, PROJ) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0660) == 0);
        const QByteArray longer = QByteArray("bob's much longer text\n").repeated(1000);
        QCOMPARE(save_as_bob(path, longer, 8192), std::optional<QString>("File too large"));
        QCOMPARE(read_file(path), old);
        QCOMPARE(stat_of(path).st_uid, ALICE);
        QCOMPARE(entries(tmp.filePath("proj")), QStringList{"shared.md"});
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceOwnership)
#include "test_workspace_ownership.moc"
