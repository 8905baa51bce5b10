// The outline built in the background while the text rests: the build
// holds a share of the tab's text, and lets go of it when the text is about
// to be edited, so the edit does not copy the whole text.
#include "view/outline_cache.h"

#include <QtTest>

using namespace lumen;

class TestOutlineCache : public QObject {
    Q_OBJECT
private slots:
    void a_build_lets_go_of_the_text_before_an_edit()
    {
        // Long enough that the build still runs when the poll below sees it
        // (some 100 ms of scanning); one heading near the end.
        QString text;
        for (int i = 0; i < 1'000'000; ++i) text += QStringLiteral("line %1\n").arg(i % 10);
        text += QStringLiteral("# Last\n");
        const quint64 revision = 7;
        OutlineCache cache;
        cache.set_source([&]() -> std::pair<quint64, const QString *> { return {revision, &text}; });
        cache.text_changed(revision);
        QTRY_VERIFY_WITH_TIMEOUT(!text.isDetached(), 10000); // the build has its share
        cache.let_go_of_text();
        QVERIFY(text.isDetached());
        // What the stopped build had is not taken for the outline.
        const auto outline = cache.outline(revision, text);
        QCOMPARE(outline->headings().size(), size_t(1));
        QCOMPARE(outline->headings().front().title, QStringLiteral("Last"));
        QCOMPARE(outline->headings().front().line, 1'000'000);
    }
};

QTEST_GUILESS_MAIN(TestOutlineCache)
#include "test_outline_cache.moc"
