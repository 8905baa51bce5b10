// The render thread's documents are read on the UI thread while the render
// thread builds the next ones from the same section contents, and a
// document the UI is done with goes back to the render thread to be
// recycled. Nothing a reader calls may write to what the two share. Run
// under ThreadSanitizer (scripts/tsan.sh): the hand-over here is a
// std::mutex, which it sees, where the application's is Qt's, which it
// does not.
#include "preview/sectioned_render.h"
#include "preview/source_lines.h"
#include "preview/plain_text.h"

#include <QtTest>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

using namespace lumen;

namespace {

// What the UI thread does with a document it shows.
qsizetype read_all(const PreviewDocument &d)
{
    qsizetype seen = PlainTextIndex(d).text().size();
    for (int i = 0; i < d.piece_count(); ++i) {
        const PieceRef r = d.piece(i);
        seen += r.piece.last_line + part_count(*r.content, r.piece);
        if (part_count(*r.content, r.piece) > 0) seen += part_text(*r.content, r.piece, 0).size();
    }
    seen += place_of_line(d, 3.5).piece;
    return seen;
}

} // namespace

class TestPreviewThreadSharing : public QObject {
    Q_OBJECT
private slots:
    void documents_are_read_while_the_next_ones_are_built_data()
    {
        QTest::addColumn<bool>("edits");
        QTest::newRow("whole texts") << false;
        QTest::newRow("edits") << true;
    }

    void documents_are_read_while_the_next_ones_are_built()
    {
        QFETCH(bool, edits);
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("# Part %1\n\nSome *words* and `code`.\n\n- a\n- b\n\n| x | y |\n|---|---|\n| %1 | 2 |\n\n").arg(i);
        const Palette palette = Palette::for_mode(true);

        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::shared_ptr<const PreviewDocument>> shown;   // render -> UI
        std::deque<std::shared_ptr<const PreviewDocument>> disposed; // UI -> render
        bool done = false;
        bool rendered_all = true; // QVERIFY reports on the test's own thread only
        constexpr int RENDERS = 60;

        std::thread render([&] {
            SectionedRender sections;
            QString mine = text;
            for (int n = 0; n < RENDERS; ++n) {
                RenderInput input{quint64(n + 1), mine, std::nullopt};
                // Each render changes one section, so consecutive documents share the rest.
                const qsizetype at = mine.indexOf(QStringLiteral("words"), (n * 97) % mine.size());
                const TextEdit edit{at < 0 ? 0 : at, 0, QStringLiteral("new ")};
                mine.insert(edit.from, edit.added);
                if (edits && n > 0) input = {quint64(n + 1), {}, std::vector<TextEdit>{edit}};
                else input.text = mine;
                std::optional<PreviewDocument> d = sections.render(std::move(input), palette);
                std::unique_lock lock(mutex);
                if (!d) {
                    rendered_all = false;
                    break;
                }
                shown.push_back(std::make_shared<PreviewDocument>(std::move(*d)));
                wake.notify_all();
                // Recycles what the UI gave back, as dispose() does.
                while (!disposed.empty()) {
                    std::shared_ptr<const PreviewDocument> old = std::move(disposed.front());
                    disposed.pop_front();
                    lock.unlock();
                    if (old.use_count() == 1) sections.recycle(std::move(const_cast<PreviewDocument &>(*old)));
                    old.reset();
                    lock.lock();
                }
            }
            std::lock_guard lock(mutex);
            done = true;
            wake.notify_all();
        });

        std::shared_ptr<const PreviewDocument> current;
        qsizetype seen = 0;
        for (;;) {
            std::shared_ptr<const PreviewDocument> next;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return !shown.empty() || done; });
                if (shown.empty()) break;
                next = std::move(shown.front());
                shown.pop_front();
                if (current) disposed.push_back(std::move(current));
            }
            current = std::move(next);
            seen += read_all(*current);
        }
        render.join();
        QVERIFY(rendered_all);
        QVERIFY(seen > 0);
        QVERIFY(current && current->piece_count() > 100);
    }
};

QTEST_GUILESS_MAIN(TestPreviewThreadSharing)
#include "test_preview_thread_sharing.moc"
