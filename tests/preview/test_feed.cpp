// The preview's feed without a widget: a followed store's edits render as
// they are made and catch up through its journal, a hidden preview renders
// only once shown, and a text no longer followed (another one shown, or its
// store gone) starts nothing and is never read.
#include "core/markdown/blocks.h"
#include "preview/feed.h"
#include "preview/pieces.h"

#include <QSemaphore>
#include <QtTest>
#include <memory>
#include <mutex>

using namespace lumen;

namespace {

// The parts' texts one after the other, as a whole compile has them.
QByteArray text_of(const PreviewDocument &document)
{
    QByteArray all;
    for (const PreviewPart &part : document.parts()) all += part.content->text;
    return all;
}

QByteArray whole_render(const QString &markdown) { return compile_preview(render_preview(markdown.toUtf8())).text; }

// A feed whose renders note the text each started with, and can be held
// running until the test lets them go.
struct NotingFeed {
    std::mutex mutex;
    QStringList started;
    bool hold = false;
    QSemaphore gate;
    QList<QByteArray> delivered;
    PreviewFeed feed{std::make_unique<PreviewRenderer>([this](const QString &text, const Palette &palette) {
        bool held;
        {
            std::lock_guard lock(mutex);
            started << text;
            held = hold;
        }
        if (held) gate.acquire();
        return PreviewRenderer::render(text, palette);
    })};

    NotingFeed()
    {
        QObject::connect(&feed.renderer(), &PreviewRenderer::finished, &feed,
                         [this](std::shared_ptr<const PreviewDocument> d) { delivered << text_of(*d); });
    }
    ~NotingFeed() { gate.release(100); }
    QStringList starts()
    {
        std::lock_guard lock(mutex);
        return started;
    }
};

} // namespace

class TestPreviewFeed : public QObject {
    Q_OBJECT
private slots:
    // Every result equals a whole render of the store's text, whether the
    // render thread caught up through the journal or took the whole text.
    // The store's change alone asks for it, on the next turn of the event
    // loop.
    void a_followed_store_renders_each_change()
    {
        QString text;
        for (int i = 0; i < 20; ++i) text += QStringLiteral("# Part %1\n\nSome *text* \U0001F600 here.\n\n").arg(i);
        TextStore store;
        store.set(text);
        PreviewFeed feed;
        QList<QByteArray> delivered;
        connect(&feed.renderer(), &PreviewRenderer::finished, this,
                [&](std::shared_ptr<const PreviewDocument> d) { delivered << text_of(*d); });
        const Palette dark = Palette::for_mode(true);
        feed.follow(store, dark);
        QCOMPARE(feed.followed(), &store);
        QVERIFY(feed.renderer().busy());
        const auto expect_shown = [&](qsizetype renders) {
            QTRY_COMPARE(delivered.size(), renders);
            QCOMPARE(delivered.last(), whole_render(store.toString()));
        };
        expect_shown(1);

        store.apply({store.toString().indexOf("text"), 0, QStringLiteral("new ")});
        QVERIFY(!feed.renderer().busy()); // asked for on the next turn
        expect_shown(2);
        const qsizetype second = store.toString().indexOf("# Part 2\n");
        store.apply({second, 0, QStringLiteral("\n\n# Inserted\n")});
        store.apply({store.toString().indexOf("\U0001F600", second), 2, QStringLiteral("\u00e9")});
        expect_shown(3);
        store.set(QStringLiteral("# Another text\n")); // a gap in the journal
        expect_shown(4);
        QTest::qWait(20);
        QCOMPARE(delivered.size(), 4);

        // The text on show already: neither following it again nor a new
        // palette starts a render.
        feed.follow(store, Palette::for_mode(false));
        QVERIFY(!feed.renderer().busy());
        feed.flush();
        QCOMPARE(delivered.size(), 4);
    }

    void a_hidden_preview_renders_the_newest_text_once_shown()
    {
        NotingFeed f;
        bool hidden = true;
        f.feed.set_hidden([&] { return hidden; });
        TextStore store;
        store.set(QStringLiteral("a"));
        f.feed.follow(store, Palette::for_mode(true));
        store.apply({1, 0, QStringLiteral("b")});
        store.apply({2, 0, QStringLiteral("c")});
        QVERIFY(!f.feed.renderer().busy());
        QCOMPARE(f.starts(), QStringList());

        hidden = false;
        f.feed.shown();
        f.feed.renderer().flush();
        QCOMPARE(f.starts(), QStringList{"abc"});
        f.feed.shown(); // nothing held back any more
        QVERIFY(!f.feed.renderer().busy());
        QTest::qWait(20); // nor asked for by the edits made while hidden
        QCOMPARE(f.starts(), QStringList{"abc"});
        QCOMPARE(f.delivered, QList<QByteArray>{"abc"});
    }

    void a_text_no_longer_followed_starts_nothing_data()
    {
        QTest::addColumn<QString>("next"); // what the feed shows after the store
        QTest::newRow("another store") << QStringLiteral("store");
        QTest::newRow("a fixed text") << QStringLiteral("text");
        QTest::newRow("a loading tab's source") << QStringLiteral("source");
    }

    void a_text_no_longer_followed_starts_nothing()
    {
        QFETCH(QString, next);
        NotingFeed f;
        const Palette p = Palette::for_mode(true);
        TextStore first, second;
        first.set(QStringLiteral("first"));
        second.set(QStringLiteral("second"));
        f.feed.follow(first, p);
        if (next == u"store") f.feed.follow(second, p);
        if (next == u"text") f.feed.show(QStringLiteral("second"), p);
        if (next == u"source")
            f.feed.show([](quint64) { return PreviewRenderer::Input{0, QStringLiteral("second"), std::nullopt}; }, 0, p);
        f.feed.flush();
        QCOMPARE(f.delivered.last(), QByteArray("second"));
        const QStringList before = f.starts();

        first.apply({0, 0, QStringLiteral("edited ")});
        QVERIFY(!f.feed.renderer().busy());
        f.feed.flush();
        QCOMPARE(f.starts(), before);
        QCOMPARE(f.feed.followed(), next == u"store" ? &second : nullptr);
    }

    // A tab closed while a render waits for its text: the waiting render
    // finds no store to read, and shows nothing instead of reading a text
    // that is gone.
    void a_store_that_goes_is_never_read()
    {
        NotingFeed f;
        f.hold = true;
        auto store = std::make_unique<TextStore>();
        store->set(QStringLiteral("kept"));
        f.feed.follow(*store, Palette::for_mode(true));
        // A render starts after the frame of the change that asked for it.
        QTRY_COMPARE(f.starts(), QStringList{"kept"});
        store->apply({4, 0, QStringLiteral(" on")}); // waits behind the held render
        QVERIFY(f.feed.renderer().busy());
        store.reset();
        QCOMPARE(f.feed.followed(), nullptr);
        {
            std::lock_guard lock(f.mutex);
            f.hold = false;
        }
        f.gate.release();
        f.feed.flush();
        QCOMPARE(f.starts(), (QStringList{"kept", ""}));
        QCOMPARE(f.delivered, QList<QByteArray>{""});
    }
};

QTEST_GUILESS_MAIN(TestPreviewFeed)
#include "test_feed.moc"
