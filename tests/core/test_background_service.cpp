// The background service: jobs of a lane in priority order, cancelled jobs
// and their continuations dropped, flush() through continuations; and
// readers on its threads going through snapshots while this thread edits the
// store they came from (run under ThreadSanitizer by scripts/tsan.sh).
#include "core/background_service.h"

#include "core/text_store.h"

#include <QtTest>
#include <future>

using namespace lumen;

class TestBackgroundService : public QObject {
    Q_OBJECT
private slots:
    void readers_keep_their_snapshots_while_the_text_is_edited()
    {
        QString model;
        for (int i = 0; i < 20'000; ++i) model += QStringLiteral("line %1 \U0001F600\n").arg(i);
        TextStore store;
        store.set(model);
        BackgroundService service;
        int checked = 0, wrong = 0;
        for (int i = 0; i < 300; ++i) {
            if (i % 10 == 0) {
                // The reader gets the snapshot and, to check it against, a
                // string copy of the same text.
                service.run(
                    [snapshot = store.snapshot(), expected = model, &checked, &wrong]() -> Background::Continuation {
                        bool same = snapshot.toUtf8() == expected.toUtf8() && snapshot == expected;
                        qsizetype lines = 0;
                        TextSnapshot::Lines reader(snapshot);
                        while (reader.next()) ++lines;
                        same = same && lines == expected.count(u'\n') + 1;
                        return [same, &checked, &wrong] {
                            ++checked;
                            if (!same) ++wrong;
                        };
                    },
                    {Lane::Workers, Priority::Soon, nullptr});
            }
            // Edits all over the text, many at the chunk the readers' first
            // chunk shares.
            const qsizetype at = (i * 7919) % model.size();
            const qsizetype removed = std::min<qsizetype>(i % 5, model.size() - at);
            const QString added = i % 3 ? QStringLiteral("typed") : QString();
            store.apply({at, removed, added});
            model.replace(at, removed, added);
        }
        service.flush();
        QCOMPARE(checked, 30);
        QCOMPARE(wrong, 0);
        QVERIFY(store == model);
    }

    void a_lane_runs_by_priority_and_drops_what_was_cancelled()
    {
        BackgroundService service;
        std::promise<void> gate;
        std::shared_future<void> open = gate.get_future().share();
        QStringList ran, continued;
        std::mutex ran_mutex;
        const auto job = [&](const QString &name) {
            return [&, name]() -> Background::Work {
                return [&, name]() -> Background::Continuation {
                    {
                        std::lock_guard lock(ran_mutex);
                        ran << name;
                    }
                    return [&, name] { continued << name; };
                };
            }();
        };
        // The first job holds the one disk thread while the rest wait.
        service.run(
            [open]() -> Background::Continuation {
                open.wait();
                return {};
            },
            {Lane::Disk, Priority::Soon, nullptr});
        auto cancel_waiting = std::make_shared<Background::Cancel>();
        auto cancel_after = std::make_shared<Background::Cancel>();
        service.run(job("idle"), {Lane::Disk, Priority::Idle, nullptr});
        service.run(job("soon"), {Lane::Disk, Priority::Soon, nullptr});
        service.run(job("cancelled"), {Lane::Disk, Priority::Soon, cancel_waiting});
        service.run(job("ahead"), {Lane::Disk, Priority::Ahead, cancel_after});
        cancel_waiting->cancel();
        gate.set_value();
        service.wait_idle(Lane::Disk);
        // Ran, but cancelled before its continuation came back.
        cancel_after->cancel();
        service.flush();
        QCOMPARE(ran, QStringList({"soon", "ahead", "idle"}));
        QCOMPARE(continued, QStringList({"soon", "idle"}));
    }

    void a_continuation_may_start_more_and_flush_waits_for_it()
    {
        BackgroundService service;
        int depth = 0;
        std::function<Background::Continuation()> step;
        step = [&]() -> Background::Continuation {
            return [&] {
                if (++depth < 3) service.run(step);
            };
        };
        service.run(step);
        service.flush();
        QCOMPARE(depth, 3);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundService)
#include "test_background_service.moc"
