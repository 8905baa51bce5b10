/*
 * Runs the update checker against a canned HTTP server on the loopback interface and checks the
 * outcome it hands to its presenter. Each test builds a config, starts a check and spins the event
 * loop until the recording presenter has appended to presented_. The server shares the test's
 * thread, so it can answer only while that loop runs. Request counts show how often the checker
 * really went to the network.
 */
#include "updater/update_checker.h"
#include "updater/feed_server.h"

#include <QtTest>
#include <QWidget>

using namespace lumen;
using namespace lumen::test;

using Kind = UpdateOutcome::Kind;

namespace {

// Newer than the 1.2.0 that config_for() sets as current, so a check that accepts this body
// reports an available update.
const QByteArray kNewer = "{\"version\":\"1.3.0\",\"url\":\"https://lumenpad.app/download\"}";

struct Presented {
    QWidget *parent;
    UpdateOutcome outcome;
};

} // namespace

class TestUpdateChecker : public QObject {
    Q_OBJECT

    QList<Presented> presented_;

    // The default timeout of 10 s is longer than the 5 s the tests wait for an outcome, so a check
    // that merely times out cannot satisfy them. Tests of the timeout itself pass a shorter one.
    UpdaterConfig config_for(const QUrl &feed, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        UpdaterConfig config;
        config.feed_url = feed;
        config.current_version = QStringLiteral("1.2.0");
        config.timeout = timeout;
        return config;
    }
    // The returned callback captures this test object and writes to its presented_, so outcomes
    // from successive checks collect in one list in order of arrival.
    UpdatePresenter recorder()
    {
        return [this](QWidget *parent, const UpdateOutcome &outcome) { presented_.append({parent, outcome}); };
    }

private slots:
    // Qt Test calls this before each test function and each data row, so the counts of presented
    // outcomes start from zero every time.
    void init() { presented_.clear(); }

    void answers_from_local_server_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QByteArray>("moved_response"); // served at /moved.json
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("detail"); // latest version, or part of the reason
        QTest::addColumn<int>("requests");
        const QByteArray none;
        // The last column is the number of requests the server must have seen, which includes each
        // redirect that was followed.
        QTest::newRow("newer") << http_response(200, kNewer) << none << Kind::UpdateAvailable << "1.3.0" << 1;
        // Parts must compare as numbers: 10 is above 2, though as text "1.10" sorts before
        // "1.2.0". The version also has two parts against the current three.
        QTest::newRow("newer minor past nine")
            << http_response(200, "{\"version\":\"1.10\",\"url\":\"https://lumenpad.app/d\"}") << none
            << Kind::UpdateAvailable << "1.10" << 1;
        QTest::newRow("same") << http_response(200, "{\"version\":\"1.2.0\",\"url\":\"https://lumenpad.app/d\"}") << none
                              << Kind::UpToDate << "1.2.0" << 1;
        QTest::newRow("older") << http_response(200, "{\"version\":\"1.1.9\",\"url\":\"https://lumenpad.app/d\"}") << none
                               << Kind::UpToDate << "1.1.9" << 1;
        QTest::newRow("body without length")
            << http_response(200, kNewer, {}, false) << none << Kind::UpdateAvailable << "1.3.0" << 1;
        QTest::newRow("malformed") << http_response(200, "{\"version\": \"1.3.0\"") << none << Kind::Failed
                                   << "not valid JSON" << 1;
        QTest::newRow("html error page served as 200")
            << http_response(200, "<html><body>Maintenance</body></html>") << none << Kind::Failed
            << "not valid JSON" << 1;
        // The padding is 71680 bytes, above the limit of 65536. Spaces after the object keep the
        // JSON valid, so only the size can make this row fail.
        QTest::newRow("oversized declared length")
            << http_response(200, kNewer + QByteArray(70 * 1024, ' ')) << none << Kind::Failed
            << "larger than 64 KiB" << 1;
        // With no Content-Length to judge by, the excess can be noticed only from the bytes that
        // arrive.
        QTest::newRow("oversized streamed without length")
            << http_response(200, kNewer + QByteArray(3 * 1024 * 1024, ' '), {}, false) << none << Kind::Failed
            << "larger than 64 KiB" << 1;
        QTest::newRow("not found") << http_response(404, "{}") << none << Kind::Failed << "HTTP 404" << 1;
        QTest::newRow("server error") << http_response(500, {}) << none << Kind::Failed << "HTTP 500" << 1;
        QTest::newRow("redirect on loopback")
            << redirect_to("http://localhost:{port}/moved.json") << http_response(200, kNewer)
            << Kind::UpdateAvailable << "1.3.0" << 2;
        QTest::newRow("relative redirect") << redirect_to("/moved.json") << http_response(200, kNewer)
                                           << Kind::UpdateAvailable << "1.3.0" << 2;
        // One request means that the redirect was refused before it was followed.
        QTest::newRow("redirect to remote http refused")
            << redirect_to("http://lumenpad.app/latest.json") << none << Kind::Failed << "not an HTTPS address" << 1;
        // The two paths point at each other. Six requests are the first one plus five followed
        // redirects; the sixth answer redirects again and ends the check.
        QTest::newRow("redirect loop") << redirect_to("/moved.json") << redirect_to("/latest.json") << Kind::Failed
                                       << "redirected too many times" << 6;
    }
    void answers_from_local_server()
    {
        QFETCH(QByteArray, response);
        QFETCH(QByteArray, moved_response);
        QFETCH(Kind, kind);
        QFETCH(QString, detail);
        QFETCH(int, requests);

        FeedServer server;
        QVERIFY(server.is_listening());
        const QByteArray port = QByteArray::number(server.url().port());
        // The placeholder sits in a header of a response with an empty body, so replacing it
        // leaves Content-Length correct.
        server.set_route("/latest.json", response.replace("{port}", port));
        if (!moved_response.isEmpty())
            server.set_route("/moved.json", moved_response);

        UpdateChecker checker(config_for(server.url()), recorder());
        checker.check(nullptr);
        // No events have been processed since check(), so the answer cannot have arrived yet.
        QVERIFY(checker.is_checking());
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 1, 5000);
        QVERIFY(!checker.is_checking());

        const UpdateOutcome &outcome = presented_.first().outcome;
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.current_version, QStringLiteral("1.2.0"));
        // `detail` is a fragment of the reason for failed checks and the exact latest version for
        // the others.
        if (kind == Kind::Failed)
            QVERIFY2(outcome.reason.contains(detail), qPrintable(outcome.reason));
        else
            QCOMPARE(outcome.latest_version, detail);
        if (kind == Kind::UpdateAvailable)
            QVERIFY(outcome.download_url.toString().startsWith(u"https://lumenpad.app/"));
        QCOMPARE(server.requests().size(), requests);
    }

    void unreachable_server_is_reported()
    {
        // Listening briefly and then closing yields a port number with no listener behind it, so
        // the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        UpdateChecker checker(config_for(QUrl(QStringLiteral("http://127.0.0.1:%1/latest.json").arg(port))),
                              recorder());
        checker.check(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 1, 5000);
        QCOMPARE(presented_.first().outcome.kind, Kind::Failed);
        QCOMPARE(presented_.first().outcome.reason, QStringLiteral("The update server refused the connection."));
    }

    void endless_feed_is_cut_off_at_the_limit()
    {
        FeedServer server;
        server.set_endless_route("/latest.json");
        UpdateChecker checker(config_for(server.url()), recorder());
        checker.check(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 1, 5000);
        QCOMPARE(presented_.first().outcome.kind, Kind::Failed);
        // The exact reason matters, since the body never ends by itself and a timeout would also
        // give Kind::Failed.
        QCOMPARE(presented_.first().outcome.reason, QStringLiteral("The update feed is larger than 64 KiB."));
    }

    void silent_server_times_out()
    {
        FeedServer server; // no route: accepts and never answers
        UpdateChecker checker(config_for(server.url(), std::chrono::milliseconds(300)), recorder());
        checker.check(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 1, 5000);
        QCOMPARE(presented_.first().outcome.kind, Kind::Failed);
        QCOMPARE(presented_.first().outcome.reason, QStringLiteral("The update server did not answer within 300 ms."));
        // The request did reach the server and was not sent again after the timeout.
        QCOMPARE(server.requests().size(), 1);
    }

    void second_request_while_checking_is_ignored()
    {
        // Without a route the first check stays open until its 300 ms run out, so the second call
        // is certain to fall within it.
        FeedServer server;
        UpdateChecker checker(config_for(server.url(), std::chrono::milliseconds(300)), recorder());
        checker.check(nullptr);
        checker.check(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 1, 5000);
        QTest::qWait(100); // room for a wrongly started second check to arrive
        QCOMPARE(presented_.size(), 1);
        QCOMPARE(server.requests().size(), 1);

        // Once finished, the next request checks again.
        server.set_route("/latest.json", http_response(200, kNewer));
        checker.check(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 2, 5000);
        QCOMPARE(presented_.last().outcome.kind, Kind::UpdateAvailable);
        QCOMPARE(server.requests().size(), 2);
    }

    void refuses_feed_address_without_https_data()
    {
        QTest::addColumn<QUrl>("feed");
        QTest::newRow("remote http") << QUrl("http://lumenpad.app/feed/latest.json");
        QTest::newRow("file") << QUrl("file:///tmp/latest.json");
        QTest::newRow("empty") << QUrl();
    }
    void refuses_feed_address_without_https()
    {
        QFETCH(QUrl, feed);
        UpdateChecker checker(config_for(feed), recorder());
        checker.check(nullptr);
        // Compared without waiting: a refused address must be presented from inside check(),
        // before any event is processed.
        QCOMPARE(presented_.size(), 1);
        QVERIFY(!checker.is_checking());
        QCOMPARE(presented_.first().outcome.kind, Kind::Failed);
        QVERIFY2(presented_.first().outcome.reason.contains(u"HTTPS only"),
                 qPrintable(presented_.first().outcome.reason));
    }

    void presents_to_the_asking_window_while_it_exists()
    {
        FeedServer server;
        server.set_route("/latest.json", http_response(200, kNewer));
        UpdateChecker checker(config_for(server.url()), recorder());

        QWidget window;
        checker.check(&window);
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 1, 5000);
        QCOMPARE(presented_.first().parent, &window);

        auto *closed = new QWidget;
        checker.check(closed);
        // The window goes before the event loop can deliver the answer. The outcome must still be
        // presented, with a null parent in place of the dangling pointer.
        delete closed;
        QTRY_COMPARE_WITH_TIMEOUT(presented_.size(), 2, 5000);
        QCOMPARE(presented_.last().parent, nullptr);
        QCOMPARE(presented_.last().outcome.kind, Kind::UpdateAvailable);
    }

    void destroying_mid_check_presents_nothing()
    {
        FeedServer server;
        {
            UpdateChecker checker(config_for(server.url(), std::chrono::milliseconds(200)), recorder());
            checker.check(nullptr);
            // Waiting for the request to arrive ensures the checker is destroyed with a check
            // under way.
            QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 5000);
        }
        // Longer than the 200 ms timeout, so a timer that outlived the checker would have fired by
        // now.
        QTest::qWait(300);
        QCOMPARE(presented_.size(), 0);
    }
};

QTEST_MAIN(TestUpdateChecker)
#include "test_update_checker.moc"
