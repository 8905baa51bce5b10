// A compositor without a seat must not reach Qt's text-input code, which
// crashes there; everyone else keeps the input method Qt would pick.
#include "platform/wayland_seat.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;

// Covers the decision to ask the compositor about its seat, and what the answer does to
// QT_IM_MODULE. The table feeds plain values to should_ask_compositor_for_seat and needs no
// compositor. The other test works through the process environment, first with a display that
// nobody serves and then with a weston it starts itself, so each of its steps relies on the
// variables set before it.
class TestWaylandSeat : public QObject {
    Q_OBJECT
private slots:
    void when_to_ask_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("im_chosen");
        QTest::addColumn<bool>("ask");
        QTest::newRow("wayland session, nothing chosen") << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << false << false << true;
        QTest::newRow("only a session type") << QByteArray() << QByteArray() << QByteArray("wayland") << false << false << true;
        QTest::newRow("platform named wayland") << QByteArray("wayland") << QByteArray("w") << QByteArray() << false << false << true;
        QTest::newRow("wayland first with a fallback") << QByteArray("wayland;xcb") << QByteArray("w") << QByteArray() << false << false << true;
        // Only the first name in the list decides: xcb wins here although wayland is its fallback
        // and the session type says wayland.
        QTest::newRow("xcb first with a fallback") << QByteArray("xcb;wayland") << QByteArray("w") << QByteArray("wayland") << false << false << false;
        QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray("w") << QByteArray("wayland") << false << false << false;
        QTest::newRow("x11 session") << QByteArray() << QByteArray() << QByteArray("x11") << false << false << false;
        QTest::newRow("user chose an input method") << QByteArray("wayland") << QByteArray("w") << QByteArray() << false << true << false;
        // libwayland uses up a WAYLAND_SOCKET descriptor on the first connection, so asking would
        // take the one Qt needs.
        QTest::newRow("socket handed over") << QByteArray("wayland") << QByteArray() << QByteArray() << true << false << false;
    }
    void when_to_ask()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, session);
        QFETCH(bool, socket);
        QFETCH(bool, im_chosen);
        QFETCH(bool, ask);
        // Filled by position: the two bools at the end would swap without a compile error.
        const WaylandEnvironment env{platform, display, session, socket, im_chosen};
        QCOMPARE(should_ask_compositor_for_seat(env), ask);
    }

    // A real compositor: weston's headless backend announces no seat.
    void a_seatless_compositor_gets_the_compose_context()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty()) QSKIP("weston is not installed");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // libwayland prefers this descriptor to WAYLAND_DISPLAY, so an inherited one would bypass
        // the names set below.
        qunsetenv("WAYLAND_SOCKET");
        qputenv("QT_QPA_PLATFORM", "wayland");

        qputenv("WAYLAND_DISPLAY", "nobody-listens");
        // No answer is nullopt, which is kept apart from the false of a compositor that answers
        // without a seat.
        QCOMPARE(wayland_compositor_has_seat(), std::nullopt);

        QProcess compositor;
        compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                  QStringLiteral("--socket=seatless"), QStringLiteral("--idle-time=0")});
        QVERIFY(compositor.waitForStarted());
        // Declared after the process and the directory, so it runs before either is destroyed,
        // also when a failed check returns early.
        auto stop = qScopeGuard([&] { compositor.terminate(); compositor.waitForFinished(); });
        // A started process may not be listening yet; the socket's file shows that it has got that
        // far.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(QStringLiteral("seatless"))), 10000);
        qputenv("WAYLAND_DISPLAY", "seatless");
        QCOMPARE(wayland_compositor_has_seat(), std::optional<bool>(false));

        // The order matters: a value already set must survive the call, and only once it is unset
        // may the same call put compose there.
        qputenv("QT_IM_MODULE", "ibus");
        choose_input_context_for_seatless_wayland();
        QCOMPARE(qgetenv("QT_IM_MODULE"), QByteArray("ibus"));
        qunsetenv("QT_IM_MODULE");
        choose_input_context_for_seatless_wayland();
        QCOMPARE(qgetenv("QT_IM_MODULE"), QByteArray("compose"));
    }
};

QTEST_GUILESS_MAIN(TestWaylandSeat)
#include "test_wayland_seat.moc"
