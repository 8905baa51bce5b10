/*
 * Follows the single process-wide updater through its life: the configuration built in, a check
 * with no controller yet, then initialisation and a full check against a local feed server. The
 * order matters because init_updater fills a slot that a later call does not replace, so the test
 * of the empty slot has to run first.
 */
#include "updater/updater.h"
#include "updater/feed_server.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

// One process-wide slot: these run in order in their own process.
class TestUpdaterSlot : public QObject {
    Q_OBJECT
private slots:
    void build_defaults_come_from_cmake()
    {
        const UpdaterConfig config = UpdaterConfig::build_defaults();
        QCOMPARE(config.feed_url, QUrl(QStringLiteral(EXPECTED_FEED_URL)));
        QCOMPARE(config.current_version, QStringLiteral(EXPECTED_VERSION));
        QCOMPARE(config.timeout, std::chrono::milliseconds(10'000));
        QCOMPARE(config.max_feed_bytes, 64 * 1024);
    }

    void check_before_init_does_nothing()
    {
        QCOMPARE(UPDATER_CONTROLLER(), nullptr);
        check_for_updates(nullptr);
        QCOMPARE(UPDATER_CONTROLLER(), nullptr);
        // Runs the event loop for a moment, so a window opened with a delay would also be caught.
        QTest::qWait(50);
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void init_sets_once_and_check_goes_through_it()
    {
        FeedServer server;
        server.set_route("/latest.json",
                         http_response(200, "{\"version\":\"9.0\",\"url\":\"https://lumenpad.app/download\"}"));
        UpdaterConfig config = UpdaterConfig::build_defaults();
        config.feed_url = server.url();
        init_updater(config);
        UpdateChecker *first = UPDATER_CONTROLLER();
        QVERIFY(first);
        QCOMPARE(first->config().feed_url, server.url());

        // The second call brings the default configuration. The same pointer and the server's URL
        // afterwards show that it was ignored.
        init_updater();
        QCOMPARE(UPDATER_CONTROLLER(), first);
        QCOMPARE(first->config().feed_url, server.url());

        QList<UpdateOutcome> presented;
        // Set before the check starts, so the outcome lands in the list instead of a message box.
        // The reply arrives through the event loop, hence the wait below.
        first->set_presenter([&presented](QWidget *, const UpdateOutcome &o) { presented.append(o); });
        check_for_updates(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(presented.size(), 1, 5000);
        QCOMPARE(presented.first().kind, UpdateOutcome::Kind::UpdateAvailable);
        QCOMPARE(presented.first().latest_version, QStringLiteral("9.0"));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first(), QByteArray("GET /latest.json HTTP/1.1"));
    }
};

QTEST_MAIN(TestUpdaterSlot)
#include "test_updater_slot.moc"
