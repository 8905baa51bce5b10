// A second launch hands its documents to the running instance and exits.
#include "platform/single_instance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;

// Checks the message format by feeding encoded and then damaged messages to decode, and the
// hand-over by starting the real program beside a primary that lives in the test process. Each
// primary gets a temporary folder of its own, so an instance in the user's session stays out of
// it. The tests share no state and can run in any order.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void wire_format_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("valid");
        QTest::newRow("round trip") << SingleInstance::encode({"/a.md", "file:///b.md"}) << true;
        QTest::newRow("no documents") << SingleInstance::encode({}) << true;
        QTest::newRow("relative path") << SingleInstance::encode({"a.md"}) << false;
        QTest::newRow("wrong magic") << QByteArray("HELLO") << false;
        QByteArray truncated = SingleInstance::encode({"/a.md"});
        // Cuts "md" off the end of the path; decode must give no value rather than a document
        // called "/a.".
        truncated.chop(2);
        QTest::newRow("truncated") << truncated << false;
        QByteArray trailing = SingleInstance::encode({"/a.md"}) + "x";
        QTest::newRow("trailing bytes") << trailing << false;
        QByteArray bad_utf8 = SingleInstance::encode({"/ab"});
        bad_utf8[bad_utf8.size() - 1] = char(0xFF);
        QTest::newRow("invalid utf-8") << bad_utf8 << false;
        QByteArray huge_count = SingleInstance::encode({});
        huge_count[huge_count.size() - 1] = char(0xFF);
        huge_count[huge_count.size() - 2] = char(0xFF);
        QTest::newRow("absurd count") << huge_count << false;
    }
    void wire_format()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, valid);
        QCOMPARE(SingleInstance::decode(message).has_value(), valid);
    }

    void second_launch_forwards_and_exits()
    {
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
        // The primary listens in lumenpad below this folder, so the child finds its socket only if
        // it is given the same runtime folder.
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(docs.path());
        second.start(LUMEN_BINARY, {"notes.md"});
        QVERIFY(second.waitForStarted(5000));
        // Runs the event loop while waiting, which the primary needs to accept and read
        // connections in this process.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 15000);
        // waitForFinished() returns false for a process that has already ended, so it is called
        // only while the child still runs.
        if (second.state() != QProcess::NotRunning) QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The relative argument must arrive as an absolute path below the child's working
        // directory. Looking at the first signal also shows that the junk raised none before it.
        QCOMPARE(received.first().first().toStringList(), QStringList{docs.filePath("notes.md")});
    }

    void stale_socket_is_replaced()
    {
        QTemporaryDir runtime;
        const QString dir = runtime.filePath("lumenpad");
        QVERIFY(QDir().mkpath(dir));
        // A plain file with nobody listening takes the socket's path; start() must still end up as
        // primary.
        QFile stale(dir + "/lumenpad.sock");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance primary(dir);
        QCOMPARE(primary.start({}), SingleInstance::Role::Primary);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
