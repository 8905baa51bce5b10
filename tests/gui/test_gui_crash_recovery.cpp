// The whole program, killed outright: what was typed into a file's tab and
// into an untitled tab comes back at the next start, and a normal quit then
// leaves no recovery files. Runs the built program on its own X server and
// types into it with XTEST, as a user's keyboard would.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {

QString run(const QStringList &command, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(command.first(), command.mid(1));
    p.waitForFinished(15000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Polls until `ready` holds or about 60 s have passed: an instrumented
// build, started beside another test, has taken over 20 s to show its window.
bool wait_for(const std::function<bool()> &ready)
{
    for (int i = 0; i < 600; ++i) {
        if (ready()) return true;
        QTest::qWait(100);
    }
    return ready();
}

QStringList files_under(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestGuiCrashRecovery : public QObject {
    Q_OBJECT
    QProcess xserver_;
    QProcessEnvironment env_;
    QTemporaryDir tmp_;

    QString state() const { return tmp_.filePath("state/lumenpad/recovery"); }
    QString xdo(const QStringList &args) { return run(QStringList{"xdotool"} + args, env_); }

    // The program's main window, found by its process id.
    QString main_window(qint64 pid)
    {
        QString window;
        wait_for([&] {
            window = xdo({"search", "--onlyvisible", "--pid", QString::number(pid)}).section(u'\n', 0, 0);
            return !window.isEmpty();
        });
        return window;
    }
    // Said when no window came: whether the program still runs, and the end
    // of what it printed, so that a rare failure under load can be told apart.
    static QByteArray no_window(QProcess &program)
    {
        const QByteArray said = (program.readAllStandardError() + program.readAllStandardOutput()).right(2000);
        return (program.state() == QProcess::NotRunning
                    ? "no window; the program ended with " + QByteArray::number(program.exitCode())
                    : QByteArray("no window; the program still runs"))
               + ", having printed: " + said;
    }
    void keys(const QString &window, const QStringList &chords)
    {
        xdo({"windowfocus", "--sync", window});
        for (const QString &chord : chords) {
            xdo({"key", chord});
            QTest::qWait(300);
        }
    }
    // A window that has only just appeared may not take focus yet: the key
    // is sent again until the title shows that it arrived.
    bool key_until_title(const QString &window, const QString &chord, const QString &title)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            keys(window, {chord});
            if (wait_for_title(window, title)) return true;
        }
        return false;
    }
    bool wait_for_title(const QString &window, const QString &title)
    {
        for (int i = 0; i < 10; ++i) {
            if (xdo({"getwindowname", window}) == title) return true;
            QTest::qWait(100);
        }
        return false;
    }
    void type(const QString &window, const QString &text)
    {
        xdo({"windowfocus", "--sync", window});
        xdo({"type", "--delay", "20", text});
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs Xvfb and xdotool (scripts/setup-deps.sh installs them)");
        QVERIFY(tmp_.isValid());
        // The server picks a free display and says which.
        xserver_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1600x1000x24"});
        QVERIFY(xserver_.waitForStarted());
        QVERIFY(wait_for([&] { return xserver_.canReadLine() || xserver_.waitForReadyRead(100); }));
        const QString display = QString::fromUtf8(xserver_.readLine()).trimmed();
        QVERIFY(!display.isEmpty());

        QVERIFY(QDir(tmp_.path()).mkpath("home/Documents") && QDir(tmp_.path()).mkpath("run"));
        QFile::setPermissions(tmp_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", ":" + display);
        env_.insert("QT_QPA_PLATFORM", "xcb");
        env_.insert("HOME", tmp_.filePath("home"));
        env_.insert("XDG_STATE_HOME", tmp_.filePath("state"));
        env_.insert("XDG_RUNTIME_DIR", tmp_.filePath("run"));
        env_.remove("XDG_CONFIG_HOME");
    }
    void cleanupTestCase()
    {
        xserver_.kill();
        xserver_.waitForFinished();
    }

    void killed_program_gives_back_both_edits()
    {
        const QString file = tmp_.filePath("notes.md");
        const QString untitled_target = tmp_.filePath("home/Documents/from-untitled.md");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("# Notes\n");
        }

        QProcess first;
        first.setProcessEnvironment(env_);
        first.start(LUMEN_BINARY, {file});
        QVERIFY(first.waitForStarted());
        const QString window = main_window(first.processId());
        QVERIFY2(!window.isEmpty(), first.readAllStandardError().constData());
        QVERIFY(wait_for_title(window, "notes.md"));
        type(window, "typed into the file ");
        QVERIFY(key_until_title(window, "ctrl+n", "Lumenpad"));
        type(window, "typed untitled");
        // Written a moment after typing stops.
        QVERIFY(wait_for([&] {
            QByteArray all;
            for (const QString &f : files_under(state())) all += read(f);
            return all.contains("typed into the file # Notes") && all.contains("typed untitled");
        }));
        for (const QString &f : files_under(state())) {
            QCOMPARE(QFileInfo(f).permissions() & 0x0077, QFileDevice::Permissions());
        }
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QCOMPARE(read(file), QByteArray("# Notes\n"));

        QProcess second;
        second.setProcessEnvironment(env_);
        second.start(LUMEN_BINARY, QStringList{});
        QVERIFY(second.waitForStarted());
        const QString window2 = main_window(second.processId());
        QVERIFY2(!window2.isEmpty(), no_window(second).constData());
        // After the welcome tab: the file's tab, then the untitled one.
        QVERIFY(wait_for([&] { return !QDir(state()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()
                                   && files_under(state()).size() == 3; }));
        QVERIFY(key_until_title(window2, "ctrl+2", "notes.md"));
        keys(window2, {"ctrl+s"});
        QVERIFY(wait_for([&] { return read(file) == "typed into the file # Notes\n"; }));
        QVERIFY(key_until_title(window2, "ctrl+3", "Lumenpad"));
        keys(window2, {"ctrl+s"});
        QString panel;
        QVERIFY(wait_for([&] { panel = xdo({"search", "--name", "^Save As$"}).section(u'\n', 0, 0); return !panel.isEmpty(); }));
        type(panel, untitled_target);
        keys(panel, {"Return"});
        QVERIFY(wait_for([&] { return read(untitled_target) == "typed untitled"; }));
        QVERIFY(wait_for([&] { return xdo({"search", "--name", "^Save As$"}).isEmpty(); }));
        QVERIFY(wait_for_title(window2, "from-untitled.md"));

        keys(window2, {"ctrl+q"});
        QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(files_under(tmp_.filePath("state")), QStringList());
    }

    // Told to end, the program writes what was typed at once, without waiting
    // for typing to pause, and then ends by that signal.
    void told_to_end_writes_at_once_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void told_to_end_writes_at_once()
    {
        QFETCH(int, signal);
        QVERIFY(QDir(tmp_.filePath("state")).removeRecursively());
        QProcess program;
        program.setProcessEnvironment(env_);
        program.start(LUMEN_BINARY, QStringList{});
        QVERIFY(program.waitForStarted());
        const QString window = main_window(program.processId());
        QVERIFY2(!window.isEmpty(), no_window(program).constData());
        QVERIFY(key_until_title(window, "ctrl+n", "Lumenpad"));
        type(window, "last words");
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QByteArray all;
        for (const QString &f : files_under(state())) all += read(f);
        QVERIFY2(all.contains("last words"), all.constData());
    }
};

QTEST_GUILESS_MAIN(TestGuiCrashRecovery)
#include "test_gui_crash_recovery.moc"
