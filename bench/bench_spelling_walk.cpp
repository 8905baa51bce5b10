// Next Misspelling on a 10 MB document whose only misspelt word lies half
// the document after the caret.
//
// next_misspelling_ms_10mb: from the Alt+F7 key press to the word selected
// and painted (p50 of the runs; the first is reported on its own, with a
// dictionary that has remembered no word yet).
// next_misspelling_longest_stall_ms_10mb: the longest the event loop went
// without turning from the key press to the answer, as a 2 ms timer sees it.
#include "bench_window.h"

#include "editor/misspelling_search.h"
#include "editor/spelling.h"

#include <QApplication>
#include <QTimer>

namespace lumen::bench {

namespace {

// Prose of correctly spelt words, headings and code spans now and then, and
// one misspelt word in the middle.
QString clean_document(qsizetype size, const QString &misspelt)
{
    static const char *const words[] = {
        "the", "quick", "writer", "drafted", "several", "paragraphs", "about", "mountains", "rivers", "history",
        "before", "morning", "coffee", "while", "editor", "showed", "preview", "beside", "every", "change",
        "because", "careful", "reading", "matters", "people", "notice", "small", "mistakes", "report", "chapter",
        "between", "window", "garden", "station", "travel", "northern", "village", "winter", "summer", "library",
        "question", "answer", "science", "language", "thought", "journey", "distance", "promise", "silence", "weather"};
    constexpr int COUNT = int(sizeof words / sizeof *words);
    QString out;
    out.reserve(size + 200);
    quint32 x = 12345;
    bool placed = false;
    for (int line = 0; out.size() < size; ++line) {
        if (line % 20 == 0) {
            out += QStringLiteral("## Chapter about the %1\n\n").arg(QLatin1StringView(words[line / 20 % COUNT]));
            continue;
        }
        for (int w = 0; w < 12; ++w) {
            x = x * 1664525u + 1013904223u;
            QString word = QString::fromLatin1(words[(x >> 8) % COUNT]);
            if (w == 0) word[0] = word[0].toUpper();
            if (w == 6 && line % 7 == 0) word = QStringLiteral("`code_name`");
            out += word + (w == 11 ? QStringLiteral(".\n") : QStringLiteral(" "));
        }
        if (!placed && out.size() >= size / 2) {
            out += QStringLiteral("The ") + misspelt + QStringLiteral(" is here.\n");
            placed = true;
        }
    }
    return out;
}

} // namespace

LUMEN_BENCH_GROUP(spelling_walk)
{
    const QString word = QStringLiteral("recieve");
    BenchWindow w(clean_document(10 << 20, word));
    Spelling *spelling = w.app.spelling();
    auto *search = w.app.misspelling_search();
    if (!spelling || !spelling->available() || !search) {
        fail_group(QStringLiteral("no dictionary installed"));
        return;
    }
    {
        // The walk alone, on this thread, to tell its cost from the thread's wait.
        const QString text = w.app.workspace()->active_document().content;
        std::atomic_bool stop{false};
        const double t0 = now_ms();
        const auto found = next_misspelling(text, 0, *spelling, stop);
        report(QStringLiteral("next_misspelling_walk_alone_ms_10mb"), now_ms() - t0, "ms");
        if (!found) fail_group(QStringLiteral("the walk found nothing"));
    }
    std::vector<double> times;
    double longest_stall = 0;
    double first = 0;
    for (int run = 0; run < 6; ++run) {
        w.editor->moveCursor(QTextCursor::Start);
        w.settle();
        PaintSeen painted;
        w.editor->viewport()->installEventFilter(&painted);
        bool done = false;
        // The selection paints after the answer: only a paint from then on counts.
        QObject::connect(search, &MisspellingSearch::finished, &painted, [&done, &painted] {
            done = true;
            painted.seen = false;
        });
        double last_tick = 0, stall = 0;
        QTimer ticker;
        ticker.setInterval(2);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const double t = now_ms();
            stall = std::max(stall, t - last_tick);
            last_tick = t;
        });
        const double start = now_ms();
        last_tick = start;
        ticker.start();
        press_key(w.win->windowHandle(), Qt::Key_F7, Qt::AltModifier, QString());
        while (!done && now_ms() - start < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!wait_for_paint(painted)) {
            fail_group(QStringLiteral("the selection was never painted"));
            return;
        }
        const double elapsed = now_ms() - start;
        ticker.stop();
        stall = std::max(stall, now_ms() - last_tick);
        w.editor->viewport()->removeEventFilter(&painted);
        if (QWidget *menu = QApplication::activePopupWidget()) menu->close();
        if (w.editor->textCursor().selectedText() != word) {
            fail_group(QStringLiteral("selected \"%1\"").arg(w.editor->textCursor().selectedText()));
            return;
        }
        if (run == 0) first = elapsed;
        else times.push_back(elapsed);
        longest_stall = std::max(longest_stall, stall);
    }
    report(QStringLiteral("next_misspelling_ms_10mb"), percentiles(times).p50, "ms", int(times.size()));
    report(QStringLiteral("next_misspelling_first_ms_10mb"), first, "ms");
    report(QStringLiteral("next_misspelling_longest_stall_ms_10mb"), longest_stall, "ms", int(times.size()) + 1);
}

} // namespace lumen::bench
