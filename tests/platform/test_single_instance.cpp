// A second launch hands its documents to the running instance and exits.
#include "platform/single_instance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumen;

// Covers the channel between launches at three levels: the bytes of a message, the hand-over from
// a real second process to a primary in the test process, and the role start() gives for various
// states of the channel's folder. A message carries documents and an activation token, and both
// must reach the received signal. Each test builds its folders afresh, and the primary must be
// listening before the second process starts. Rows that need another user's folder are skipped
// without root.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void wire_format_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("valid");
        using M = SingleInstance::Message;
        QTest::newRow("round trip") << SingleInstance::encode(M{{"/a.md", "file:///b.md"}, {}}) << true;
        QTest::newRow("no documents") << SingleInstance::encode(M{}) << true;
        QTest::newRow("with a token") << SingleInstance::encode(M{{"/a.md"}, "kwin-3f2e_TIME123"}) << true;
        QTest::newRow("token only") << SingleInstance::encode(M{{}, "gnome-shell/app/2-27-x_TIME99"}) << true;
        QTest::newRow("token with a space") << SingleInstance::encode(M{{}, "a b"}) << false;
        QTest::newRow("token with a quote") << SingleInstance::encode(M{{}, "a\"b"}) << false;
        QTest::newRow("token with a control character") << SingleInstance::encode(M{{}, "a\nb"}) << false;
        // One byte over the limit. encode() is used to build the bad tokens too, so the refusal is
        // expected from decode().
        QTest::newRow("token too long")
            << SingleInstance::encode(M{{}, QByteArray(SingleInstance::MAX_TOKEN_BYTES + 1, 'a')}) << false;
        // The length is given because the literal holds zero bytes, at which a plain C string
        // would end: 16 bytes of header, 4 of count, 4 of path length and 5 of path make 29.
        QByteArray v1("LUMENPAD-OPEN-1\n\0\0\0\1\0\0\0\5/a.md", 29);
        QTest::newRow("older version without token") << v1 << true;
        QTest::newRow("relative path") << SingleInstance::encode(M{{"a.md"}, {}}) << false;
        QTest::newRow("wrong magic") << QByteArray("HELLO") << false;
        QByteArray truncated = SingleInstance::encode(M{{"/a.md"}, {}});
        // The path's length still says 5 but only "/a." follows, so decode would have to read past
        // the end.
        truncated.chop(2);
        QTest::newRow("truncated") << truncated << false;
        QByteArray trailing = SingleInstance::encode(M{{"/a.md"}, {}}) + "x";
        QTest::newRow("trailing bytes") << trailing << false;
        QByteArray bad_utf8 = SingleInstance::encode(M{{"/ab"}, {}});
        bad_utf8[bad_utf8.size() - 1] = char(0xFF);
        // A file name is bytes: one that is not UTF-8 names its file all the same.
        QTest::newRow("a name that is not UTF-8") << bad_utf8 << true;
        // Without documents the message ends with its four-byte count, highest byte first. Setting
        // the last two bytes makes 0 into 0xFFFF, so 65535 documents are announced and none
        // follow.
        QByteArray huge_count = SingleInstance::encode(M{});
        huge_count[huge_count.size() - 1] = char(0xFF);
        huge_count[huge_count.size() - 2] = char(0xFF);
        QTest::newRow("absurd count") << huge_count << false;
        QByteArray huge_token = SingleInstance::encode(M{});
        // Byte 16 is the first after the header and the highest of the token's length, which
        // becomes 0x7F000000, far more than the message holds.
        huge_token[16] = char(0x7F);
        QTest::newRow("absurd token length") << huge_token << false;
    }
    void wire_format()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, valid);
        QCOMPARE(SingleInstance::decode(message).has_value(), valid);
        // Encoding the decoded message again must give the same bytes after the 16-byte header.
        // The older form has no token length, so four zero bytes are put in front of its
        // remainder: its 13 bytes become 17. Only valid rows get here, as an empty result must not
        // be dereferenced.
        if (valid) QCOMPARE(SingleInstance::encode(*SingleInstance::decode(message)).mid(16),
                            message.startsWith("LUMENPAD-OPEN-1") ? QByteArray(4, 0) + message.mid(16) : message.mid(16));
    }

    // The launcher's token travels with the documents, so the running
    // instance may come forward and complete the launch's startup notice.
    void second_launch_forwards_and_exits_data()
    {
        // An empty variable name means the launch gets no token; the last column is what the
        // primary should receive, which differs from the value when that is not a usable token.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("a document") << QStringList{"notes.md"} << "" << QByteArray() << QByteArray();
        QTest::newRow("nothing, Wayland token") << QStringList{} << "XDG_ACTIVATION_TOKEN"
                                                << QByteArray("wl-8c1d") << QByteArray("wl-8c1d");
        QTest::newRow("a document, X11 startup id")
            << QStringList{"notes.md"} << "DESKTOP_STARTUP_ID" << QByteArray("host-42-x_TIME1234")
            << QByteArray("host-42-x_TIME1234");
        // The space makes the token invalid, yet the launch must still be announced, with an empty
        // token, rather than be lost.
        QTest::newRow("a token that is no token") << QStringList{} << "XDG_ACTIVATION_TOKEN"
                                                  << QByteArray("two words") << QByteArray();
    }
    void second_launch_forwards_and_exits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, token);
        QTemporaryDir runtime;
        QTemporaryDir docs;
        SingleInstance primary(runtime.filePath("lumenpad"));
        QCOMPARE(primary.start({}), SingleInstance::Role::Primary);
        QSignalSpy received(&primary, &SingleInstance::received);

        // Garbage from a peer is dropped and the server keeps serving.
        QLocalSocket junk;
        junk.connectToServer(runtime.filePath("lumenpad/lumenpad.sock"));
        QVERIFY(junk.waitForConnected(2000));
        junk.write("not a message");
        junk.flush();

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // The test may itself have been started by a launcher; a token inherited from it would
        // turn up in rows that expect none.
        env.remove("XDG_ACTIVATION_TOKEN");
        env.remove("DESKTOP_STARTUP_ID");
        if (!variable.isEmpty()) env.insert(variable, QString::fromLatin1(value));
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(docs.path());
        second.start(LUMEN_BINARY, arguments);
        QVERIFY(second.waitForStarted(5000));
        // Keeps the event loop running so the primary can serve the child. A launch without
        // arguments must raise the signal too, with an empty list.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 15000);
        if (second.state() != QProcess::NotRunning) QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QStringList expected;
        // The child runs in the docs folder, so relative arguments have to arrive resolved against
        // it. The files need not exist.
        for (const QString &a : arguments) expected.append(docs.filePath(a));
        QCOMPARE(received.first().at(0).toStringList(), expected);
        QCOMPARE(received.first().at(1).toByteArray(), token);
    }

    void stale_socket_is_replaced()
    {
        QTemporaryDir runtime;
        const QString dir = runtime.filePath("lumenpad");
        QVERIFY(QDir().mkpath(dir));
        // Stands for what a dead instance leaves: the socket's path is taken, but nobody answers
        // there.
        QFile stale(dir + "/lumenpad.sock");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance primary(dir);
        QCOMPARE(primary.start({}), SingleInstance::Role::Primary);
    }

    // An instance on its way out hands the role on: the next launch serves.
    void stopped_instance_lets_the_next_launch_serve()
    {
        QTemporaryDir runtime;
        const QString dir = runtime.filePath("lumenpad");
        SingleInstance first(dir);
        QCOMPARE(first.start({}), SingleInstance::Role::Primary);
        // The first object stays alive until the end of the test, so it is stop(), not the
        // destructor, that must give up the role.
        first.stop();
        SingleInstance next(dir);
        // Given a document, a launch that still found a server would hand it over and not become
        // primary.
        QCOMPARE(next.start({"/tmp/a.md"}), SingleInstance::Role::Primary);
    }

    // The channel's folder in a shared place (the temp folder when there is
    // no runtime folder) as another user may have prepared it under our name.
    // Another uid is simulated by chown, which needs root (as in CI).
    void unsafe_folder_means_no_channel_data()
    {
        // The "missing" row has no branch in the setup below: nothing is created, and start() has
        // to make the folder itself.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing: created private") << "missing" << true;
        QTest::newRow("ours, readable by others: tightened") << "mode 0755" << true;
        QTest::newRow("ours, writable by others") << "mode 0777" << false;
        QTest::newRow("ours, writable by the group") << "mode 0770" << false;
        QTest::newRow("another user's folder") << "owner" << false;
        QTest::newRow("link to another user's folder") << "link other" << false;
        QTest::newRow("link to a folder of ours") << "link own" << false;
        QTest::newRow("a file in its place") << "file" << false;
    }
    void unsafe_folder_means_no_channel()
    {
        QFETCH(QString, setup);
        QFETCH(bool, usable);
        constexpr uid_t OTHER_UID = 4242;
        if ((setup == "owner" || setup == "link other") && getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QTemporaryDir shared;
        const QString dir = shared.filePath("lumenpad-me");
        const QString target = shared.filePath("theirs");
        QVERIFY(QDir().mkdir(target));
        // An unusual mode, so that a change to 0700 made through the link would show in the check
        // at the end.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0705) == 0);
        if (setup.startsWith("mode")) {
            QVERIFY(QDir().mkdir(dir));
            // The mode is the octal text after "mode ", so "mode 0755" gives 0755. It is set by
            // chmod because the umask would limit what mkdir grants.
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), mode_t(setup.mid(5).toInt(nullptr, 8))) == 0);
        } else if (setup == "owner") {
            QVERIFY(QDir().mkdir(dir));
            // The mode is private already, which leaves the owner as the only reason to refuse the
            // folder.
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0700) == 0);
            QVERIFY(::chown(QFile::encodeName(dir).constData(), OTHER_UID, OTHER_UID) == 0);
        } else if (setup.startsWith("link")) {
            // In the other link row the target stays ours: the link alone must be enough to
            // refuse.
            if (setup == "link other") QVERIFY(::chown(QFile::encodeName(target).constData(), OTHER_UID, OTHER_UID) == 0);
            QVERIFY(QFile::link(target, dir));
        } else if (setup == "file") {
            QFile file(dir);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        SingleInstance instance(dir);
        const auto role = instance.start({});
        // Standalone, not a failure: the instance runs on without a channel.
        QCOMPARE(role, usable ? SingleInstance::Role::Primary : SingleInstance::Role::Standalone);
        // Whatever the link pointed to is left as it was: no lock, no socket,
        // no change of mode.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0705));
        if (usable) {
            // lstat() looks at the entry itself, so this holds only for a real folder with exactly
            // the private mode, whether it was created or tightened from 0755.
            QVERIFY(::lstat(QFile::encodeName(dir).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
            QVERIFY(QFileInfo::exists(dir + "/lumenpad.sock"));
        }
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
