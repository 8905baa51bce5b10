// The outline built in the background while the text rests: the build reads
// the snapshot it took, edits meanwhile go on without it, and an outline is
// always the one of the text it is asked for.
#include "view/outline_cache.h"

#include <QtTest>

using namespace lumen;

class TestOutlineCache : public QObject {
    Q_OBJECT
private slots:
    void an_edit_during_a_build_gets_the_outline_of_its_own_text()
    {
        // Long enough that the build still runs when the edit lands (some
        // 100 ms of scanning); one heading near the end.
        QString text;
        for (int i = 0; i < 1'000'000; ++i) text += QStringLiteral("line %1\n").arg(i % 10);
        text += QStringLiteral("# Last\n");
        TextStore store;
        store.set(text);
        const TextSnapshot before = store.snapshot();
        OutlineCache cache;
        cache.set_source([&] { return store.snapshot(); });
        cache.text_changed(store.revision());
        QTest::qWait(OutlineCache::REST_MS + 50); // the build has started
        store.apply({0, 0, QStringLiteral("# First\n")});
        cache.text_changed(store.revision());

        const auto now = cache.outline(store);
        QCOMPARE(now->headings().size(), size_t(2));
        QCOMPARE(now->headings().front().title, QStringLiteral("First"));
        QCOMPARE(now->headings().back().line, 1'000'001);
        // The build of the text before the edit is that text's outline.
        const auto then = cache.outline(before);
        QCOMPARE(then->headings().size(), size_t(1));
        QCOMPARE(then->headings().front().line, 1'000'000);
    }
};

QTEST_GUILESS_MAIN(TestOutlineCache)
#include "test_outline_cache.moc"
