// What the writing tools cost, in the whole window on a 10 MB document.
//
// typing_*_10mb_spelling_on/off: keystroke to frame with spelling checked
// and not, in turns (the ratio sets them side by side).
// spelling_screen_ms: checking one screen of prose with a dictionary just
// opened (no word remembered), as after a jump to a part never seen.
// scroll_editor_alone_*_ms_10mb_spelling_on/off: a wheel step over the
// editor to its frame, each at a place never shown before.
// counts_update_ms_10mb: after one edit and its preview render, new counts
// for the whole document (only changed sections are counted again).
// *_cpu_*: the same work in the main thread's CPU time, which a machine busy
// with other processes inflates far less than the wall clock.
#include "bench_window.h"
#include "support/window_parts.h"

#include "editor/spell_overlay.h"
#include "editor/spelling.h"
#include "spelling/enchant_speller.h"
#include "view/text_counts_label.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <ctime>

namespace lumen::bench {


namespace {

// Prose of common words with a misspelling now and then, different on every line.
QString prose_screen(int seed, int lines)
{
    static const char *const words[] = {
        "the", "quick", "writer", "drafted", "several", "paragraphs", "about", "mountains", "rivers", "history",
        "before", "morning", "coffee", "while", "editor", "showed", "preview", "beside", "every", "change",
        "because", "careful", "reading", "matters", "people", "notice", "small", "mistakes", "report", "chapter",
        "between", "window", "garden", "station", "travel", "northern", "village", "winter", "summer", "library",
        "question", "answer", "science", "language", "thought", "journey", "distance", "promise", "silence", "weather",
        "recieve", "seperate", "definately", "occured", "untill", "wierd", "accomodate", "goverment", "tommorow", "beleive"};
    constexpr int COUNT = int(sizeof words / sizeof *words);
    QString out;
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int l = 0; l < lines; ++l) {
        for (int w = 0; w < 12; ++w) {
            x = x * 1664525u + 1013904223u;
            // Capitalised and suffixed forms make words no line before had.
            QString word = QString::fromLatin1(words[(x >> 8) % COUNT]);
            if ((x >> 20) % 3 == 0) word += QStringLiteral("s");
            if (w == 0) word[0] = word[0].toUpper();
            out += word + (w == 11 ? QStringLiteral(".\n") : QStringLiteral(" "));
        }
    }
    return out;
}

// This thread's CPU time: on a machine shared with other work, the wall
// clock also counts the time other processes had the core.
double thread_cpu_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

LUMEN_BENCH_GROUP(writing)
{
    BenchWindow w(QString::fromUtf8(realistic_markdown(10 << 20)));
    Spelling *spelling = w.app.spelling();
    if (!spelling || !spelling->available()) {
        fail_group(QStringLiteral("no dictionary installed"));
        return;
    }

    // Typing, spelling on and off in turns.
    w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
    std::vector<double> on, off;
    double cpu_on = 0, cpu_off = 0;
    int unpainted = 0;
    for (int round = 0; round < 8; ++round) {
        spelling->set_wanted(round % 2 == 0);
        const double cpu = thread_cpu_ms();
        const ScheduledTyping typed = w.type(40, round * 40);
        (round % 2 == 0 ? cpu_on : cpu_off) += thread_cpu_ms() - cpu;
        auto &into = round % 2 == 0 ? on : off;
        into.insert(into.end(), typed.latency_ms.begin(), typed.latency_ms.end());
        unpainted += typed.unpainted;
        w.settle();
    }
    report_spread(QStringLiteral("typing"), QStringLiteral("10mb_spelling_on"), on);
    report_spread(QStringLiteral("typing"), QStringLiteral("10mb_spelling_off"), off);
    const double a = percentiles(on).p95, b = percentiles(off).p95;
    report(QStringLiteral("typing_p95_ratio_10mb_spelling_on_off"), b > 0 ? a / b : 0, "x", 0);
    // The main thread's own work per key, which other load on the machine does not inflate.
    report(QStringLiteral("typing_cpu_ms_per_key_10mb_spelling_on"), cpu_on / double(on.size()), "ms", int(on.size()));
    report(QStringLiteral("typing_cpu_ms_per_key_10mb_spelling_off"), cpu_off / double(off.size()), "ms", int(off.size()));

    // Scrolling, spelling on and off.
    spelling->set_wanted(false);
    w.editor->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    double cpu = thread_cpu_ms();
    const std::vector<double> scroll_off = steps(w, w.editor->viewport(), nullptr, unpainted);
    const double scroll_cpu_off = thread_cpu_ms() - cpu;
    spelling->set_wanted(true);
    w.editor->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    cpu = thread_cpu_ms();
    const std::vector<double> scroll_on = steps(w, w.editor->viewport(), nullptr, unpainted);
    const double scroll_cpu_on = thread_cpu_ms() - cpu;
    report_spread(QStringLiteral("scroll_editor_alone"), QStringLiteral("10mb_spelling_on"), scroll_on);
    report_spread(QStringLiteral("scroll_editor_alone"), QStringLiteral("10mb_spelling_off"), scroll_off);
    const double c = percentiles(scroll_on).p95, d = percentiles(scroll_off).p95;
    report(QStringLiteral("scroll_editor_alone_p95_ratio_10mb_spelling_on_off"), d > 0 ? c / d : 0, "x", 0);
    // Per place: the jump there (a screen never shown) and the wheel step.
    report(QStringLiteral("scroll_cpu_ms_per_place_10mb_spelling_on"), scroll_cpu_on / double(scroll_on.size()), "ms",
           int(scroll_on.size()));
    report(QStringLiteral("scroll_cpu_ms_per_place_10mb_spelling_off"), scroll_cpu_off / double(scroll_off.size()), "ms",
           int(scroll_off.size()));
    report(QStringLiteral("writing_unpainted_frames"), unpainted, "frames", int(on.size() + off.size() + 120));

    // Counts after one edit: the edit's render, then the recount it starts.
    TextCountsLabel *counts = text_counts_of(w.win);
    counts->flush();
    std::vector<double> recounts, recount_cpu;
    for (int i = 0; i < 30; ++i) {
        w.type(1, i);
        w.settle();
        wait_for_render(w.win->preview(), 200);
        const double start = now_ms(), start_cpu = thread_cpu_ms();
        counts->flush();
        recounts.push_back(now_ms() - start);
        recount_cpu.push_back(thread_cpu_ms() - start_cpu);
    }
    report_spread(QStringLiteral("counts_update"), QStringLiteral("10mb"), recounts);
    report(QStringLiteral("counts_update_ms_10mb"), percentiles(recounts).p95, "ms", int(recounts.size()));
    report(QStringLiteral("counts_update_cpu_ms_10mb"), percentiles(recount_cpu).p95, "ms", int(recount_cpu.size()));
}

LUMEN_BENCH_GROUP(spelling_screen)
{
    // One screen of new prose, checked with a freshly opened dictionary.
    BenchWindow w(prose_screen(0, 10));
    auto *code = qobject_cast<CodeEditor *>(w.editor);
    std::vector<double> samples, cpu;
    for (int i = 1; i <= 40; ++i) {
        Spelling fresh(std::make_unique<EnchantSpeller>());
        if (!fresh.available()) {
            fail_group(QStringLiteral("no dictionary installed"));
            return;
        }
        code->set_spelling(nullptr);
        code->setPlainText(prose_screen(i, 60));
        QCoreApplication::processEvents();
        // No paint between this and the checks: they would be done already.
        code->set_spelling(&fresh);
        const int height = code->viewport()->height();
        const double start = now_ms(), start_cpu = thread_cpu_ms();
        int lines = 0, misspelt = 0;
        for (QTextBlock b = code->first_visible_block(); b.isValid() && code->block_rect(b).top() < height; b = b.next()) {
            misspelt += int(code->spell_overlay()->misspelt(b).size());
            ++lines;
        }
        samples.push_back(now_ms() - start);
        cpu.push_back(thread_cpu_ms() - start_cpu);
        if (lines < 10 || misspelt == 0)
            fail_group(QStringLiteral("%1 lines on screen, %2 misspelt words").arg(lines).arg(misspelt));
        code->set_spelling(w.app.spelling());
    }
    report_spread(QStringLiteral("spelling_screen"), QString(), samples);
    report(QStringLiteral("spelling_screen_ms"), percentiles(samples).p95, "ms", int(samples.size()));
    report(QStringLiteral("spelling_screen_cpu_ms"), percentiles(cpu).p95, "ms", int(cpu.size()));
}

} // namespace lumen::bench
