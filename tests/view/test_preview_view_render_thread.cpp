// The preview widget's render thread: latest wins, edits instead of the
// whole text, a pause before a superseded render, a render that starts after
// the frame that asked for it, and a hidden preview that renders once shown.
#include "core/text_edits.h"
#include "platform/fonts.h"
#include "support/fakes.h"
#include "view/preview_view.h"

#include <QScopeGuard>
#include <QScrollArea>
#include <QSemaphore>
#include <QtTest>
#include <mutex>

using namespace lumen;

class TestPreviewViewRenderThread : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_bundled_fonts(); }

    // The render thread keeps its own copy of the text and is handed the
    // edits since the text it holds; a way the journal does not cover, or
    // edits that do not fit, get the whole text. Every result equals a whole
    // render of the text it names.
    void edits_reach_the_render_thread_instead_of_the_text_data()
    {
        QTest::addColumn<bool>("lie"); // the source once hands edits that do not fit
        QTest::newRow("edits that fit") << false;
        QTest::newRow("edits that do not fit") << true;
    }

    void edits_reach_the_render_thread_instead_of_the_text()
    {
        QFETCH(bool, lie);
        QString text;
        for (int i = 0; i < 30; ++i) text += QStringLiteral("# Part %1\n\nSome *text* \U0001F600 here.\n\n").arg(i);
        quint64 revision = 1;
        EditJournal journal;
        bool lying = false;
        QList<quint64> bases;
        int whole = 0;
        PreviewRenderer renderer;
        QList<QByteArray> delivered;
        connect(&renderer, &PreviewRenderer::finished, this, [&](std::shared_ptr<const PreviewDocument> d) {
            QByteArray all; // the parts' texts one after the other, as a whole compile has them
            for (const PreviewPart &part : d->parts()) all += part.content->text;
            delivered.append(all);
        });
        const PreviewRenderer::TextSource source = [&](quint64 base) -> PreviewRenderer::Input {
            bases.append(base);
            if (std::exchange(lying, false)) return {revision, {}, std::vector<TextEdit>{{text.size() + 5, 0, "x"}}};
            if (auto edits = journal.between(base, revision)) return {revision, {}, std::move(edits)};
            ++whole;
            return {revision, text, std::nullopt};
        };
        const auto edit = [&](TextEdit e) {
            text.replace(e.from, e.removed, e.added);
            journal.record(revision, revision + 1, std::move(e));
            ++revision;
        };
        const Palette p = Palette::for_mode(true);
        const auto expect = [&] {
            renderer.request(source, p);
            renderer.flush();
            QVERIFY(!delivered.isEmpty());
            QCOMPARE(delivered.last(), compile_preview(render_preview(text.toUtf8())).text);
        };
        expect();
        QCOMPARE(whole, 1);
        edit({text.indexOf("text"), 0, "new "});
        expect();
        const qsizetype second = text.indexOf("# Part 2\n");
        edit({second, 0, "\n\n# Inserted\n"});
        edit({text.indexOf("\U0001F600", second), 2, "\u00e9"}); // two edits for one render
        lying = lie;
        expect();
        QCOMPARE(bases.last(), lie ? quint64(0) : revision - 2);
        QCOMPARE(whole, lie ? 2 : 1);
        // A change that left no edit: the journal has a gap.
        text.prepend("x");
        ++revision;
        expect();
        QCOMPARE(whole, lie ? 3 : 2);
        edit({text.size(), 0, "\n---\n"});
        expect();
        QCOMPARE(bases.last(), revision - 1);
        QCOMPARE(whole, lie ? 3 : 2);
    }

    void newest_request_wins()
    {
        QSemaphore gate;
        std::mutex mutex;
        QStringList started;
        PreviewRenderer renderer([&](const QString &text, const Palette &p) {
            {
                std::lock_guard lock(mutex);
                started.append(text);
            }
            if (text == "first") gate.acquire();
            return PreviewRenderer::render(text, p);
        });
        QList<QByteArray> delivered;
        connect(&renderer, &PreviewRenderer::finished, this,
                [&](std::shared_ptr<const PreviewDocument> d) { delivered.append(d->parts().front().content->text); });
        const Palette p = Palette::for_mode(true);
        renderer.request("first", p);
        renderer.request("second", p);
        // A waiting render asks for its text when it starts: edits made
        // while it waited are in it.
        QString live = "third";
        renderer.request([&](quint64) { return PreviewRenderer::Input{0, live, std::nullopt}; }, p);
        live = "fourth";
        QVERIFY(renderer.busy());
        gate.release();
        renderer.flush();
        QCOMPARE(started, (QStringList{"first", "fourth"}));
        QCOMPARE(delivered, QList<QByteArray>{"fourth"});
        QVERIFY(!renderer.busy());
    }

    // Typing faster than the document renders: the render that waited
    // starts once the text has been still for a while, not at once. Time is
    // virtual: a 200 ms render, keys every 10 ms, a 100 ms quiet period.
    void a_superseded_render_waits_for_a_pause()
    {
        test::FakeTimers timers;
        QSemaphore gate;
        // Noted on the UI thread: a render asks for its text when it starts.
        QStringList events;
        auto text = [&](const QString &t) {
            return [&events, t](quint64) {
                events << "start " + t;
                return PreviewRenderer::Input{0, t, std::nullopt};
            };
        };
        PreviewRenderer renderer(
            [&](const QString &t, const Palette &p) {
                gate.acquire();
                return PreviewRenderer::render(t, p);
            },
            nullptr, [&](QObject *context, int ms, std::function<void()> fn) { timers.start(context, ms, std::move(fn)); },
            [&] { return timers.now(); });
        connect(&renderer, &PreviewRenderer::finished, this,
                [&](std::shared_ptr<const PreviewDocument> d) {
                    events << "shown " + QString::fromUtf8(d->parts().front().content->text);
                });
        // A failing check leaves early: let a held render end so the
        // renderer can be destroyed.
        const auto unblock = qScopeGuard([&] { gate.release(2); });
        const Palette p = Palette::for_mode(true);
        renderer.request(text("a"), p);
        renderer.request(text("ab"), p);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(events, QStringList{"start a"});
        timers.advance(200);
        gate.release();
        // The first render ends, superseded: its result is dropped and the
        // quiet period begins.
        QTRY_COMPARE(timers.pending(), 1);
        QVERIFY(renderer.busy());
        for (int i = 0; i < 30; ++i) {
            renderer.request(text("abc"), p);
            timers.advance(10);
        }
        QCOMPARE(events, QStringList{"start a"});
        timers.advance(99 - 10); // 99 ms after the last key
        QCOMPARE(events, QStringList{"start a"});
        timers.advance(1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(events, (QStringList{"start a", "start abc"}));
        gate.release();
        QTRY_COMPARE(events, (QStringList{"start a", "start abc", "shown abc"}));
        QVERIFY(!renderer.busy());
    }

    // A keystroke asks for its render before the window's update request
    // that paints it is posted; the render starts after that frame, and
    // renders the text as it is then.
    void a_render_starts_after_the_frame_that_asked_for_it()
    {
        QStringList events;
        struct Frame : QObject {
            QStringList *events;
            bool event(QEvent *e) override
            {
                if (e->type() != QEvent::UpdateRequest) return QObject::event(e);
                *events << "frame";
                return true;
            }
        } frame;
        frame.events = &events;
        PreviewRenderer renderer;
        QByteArray shown;
        connect(&renderer, &PreviewRenderer::finished, this,
                [&](std::shared_ptr<const PreviewDocument> d) { shown = d->parts().front().content->text; });
        QString live = "typed";
        renderer.request(
            [&](quint64) {
                events << "render " + live;
                return PreviewRenderer::Input{0, live, std::nullopt};
            },
            Palette::for_mode(true));
        // As Qt's repaint manager posts it.
        QCoreApplication::postEvent(&frame, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        live = "typed more";
        QVERIFY(renderer.busy());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(events, (QStringList{"frame", "render typed more"}));
        renderer.flush();
        QCOMPARE(shown, QByteArray("typed more"));
        // flush() starts a render that has not started yet.
        renderer.request(
            [&](quint64) {
                events << "render " + live;
                return PreviewRenderer::Input{0, live, std::nullopt};
            },
            Palette::for_mode(true));
        live = "flushed";
        renderer.flush();
        QCOMPARE(shown, QByteArray("flushed"));
        QVERIFY(!renderer.busy());
    }

    void hidden_preview_renders_when_shown()
    {
        QScrollArea area;
        auto *view = new PreviewView;
        area.setWidget(view);
        QSignalSpy rendered(view, &PreviewView::rendered);
        view->show_document("# Later", Palette::for_mode(true));
        QVERIFY(!view->feed().renderer().busy());
        area.show();
        QVERIFY(rendered.wait());
        QCOMPARE(view->document()->parts().front().content->text, QByteArray("Later"));
    }
};

QTEST_MAIN(TestPreviewViewRenderThread)
#include "test_preview_view_render_thread.moc"
