// What the writing modes cost, in the whole window.
//
// typing_p95_ratio_{1mb,10mb}_{focus,typewriter}_on_off: keystroke to frame
// with paragraph focus (or typewriter scrolling) on and off, in turns, in
// the middle of the document; typing_cpu_ms_per_key_*: the main thread's CPU
// time per key in the same turns.
// fullscreen_toggle_ms_10mb, resize_ms_10mb, zoom_reset_ms_10mb: from full
// screen switched on or off (the editor's width changed as a drag of the
// split does, Ctrl+0 after a zoom) to the end of the editor's first frame
// after it, the slowest of several.
#include "bench_window.h"
#include "support/window_parts.h"

#include "view/writing_modes.h"
#include "view/zoom.h"

#include <QSplitter>
#include <algorithm>
#include <ctime>
#include <functional>

namespace lumen::bench {

namespace {

double thread_cpu_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void typing_on_off(BenchWindow &w, const QString &size, const QString &mode,
                   const std::function<void(bool)> &set)
{
    w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
    // The first keys after a load pay once for buffers that then stay.
    w.type(5);
    w.settle();
    std::vector<double> on, off;
    double cpu_on = 0, cpu_off = 0;
    for (int round = 0; round < 12; ++round) {
        set(round % 2 == 0);
        w.settle();
        const double cpu = thread_cpu_ms();
        const ScheduledTyping typed = w.type(40, round * 40);
        (round % 2 == 0 ? cpu_on : cpu_off) += thread_cpu_ms() - cpu;
        auto &into = round % 2 == 0 ? on : off;
        into.insert(into.end(), typed.latency_ms.begin(), typed.latency_ms.end());
    }
    set(false);
    w.settle();
    report_spread(QStringLiteral("typing"), QStringLiteral("%1_%2_on").arg(size, mode), on);
    report_spread(QStringLiteral("typing"), QStringLiteral("%1_%2_off").arg(size, mode), off);
    const double a = percentiles(on).p95, b = percentiles(off).p95;
    report(QStringLiteral("typing_p95_ratio_%1_%2_on_off").arg(size, mode), b > 0 ? a / b : 0, "x", 0);
    // The main thread's own work per key, which other load on the machine inflates far less.
    report(QStringLiteral("typing_cpu_ms_per_key_%1_%2_on").arg(size, mode), cpu_on / double(on.size()), "ms", int(on.size()));
    report(QStringLiteral("typing_cpu_ms_per_key_%1_%2_off").arg(size, mode), cpu_off / double(off.size()), "ms", int(off.size()));
}

void typing_figures(const QString &size, qsizetype bytes)
{
    BenchWindow w(QString::fromUtf8(realistic_markdown(bytes)));
    WritingModes &modes = w.win->writing_modes();
    typing_on_off(w, size, QStringLiteral("focus"), [&modes](bool on) { modes.set_focus(on); });
    typing_on_off(w, size, QStringLiteral("typewriter"), [&modes](bool on) { modes.set_typewriter(on); });
}

// From `change` to the end of the editor's next frame.
double to_frame(BenchWindow &w, const std::function<void()> &change)
{
    PaintSeen seen;
    w.editor->viewport()->installEventFilter(&seen);
    const double start = now_ms();
    change();
    if (!wait_for_paint(seen, 10000)) fail_group(QStringLiteral("no frame came after the change"));
    const double took = now_ms() - start;
    w.editor->viewport()->removeEventFilter(&seen);
    return took;
}

double slowest(const std::vector<double> &samples) { return *std::max_element(samples.begin(), samples.end()); }

} // namespace

LUMEN_BENCH_GROUP(writing_modes_typing)
{
    typing_figures(QStringLiteral("1mb"), 1 << 20);
    typing_figures(QStringLiteral("10mb"), 10 << 20);
}

LUMEN_BENCH_GROUP(width_changes)
{
    BenchWindow w(QString::fromUtf8(realistic_markdown(10 << 20)));
    w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
    w.settle();
    WritingModes &modes = w.win->writing_modes();
    std::vector<double> full, resize, zoom;
    for (int round = 0; round < 4; ++round) {
        full.push_back(to_frame(w, [&] { modes.set_full_screen(true); }));
        w.settle();
        full.push_back(to_frame(w, [&] { modes.set_full_screen(false); }));
        w.settle();
        // The editor's width: the split keeps it through a window resize.
        const QList<int> sizes = split_of(w.win)->sizes();
        resize.push_back(to_frame(w, [&] { split_of(w.win)->setSizes({sizes[0] - 120, sizes[1] + 120}); }));
        w.settle();
        resize.push_back(to_frame(w, [&] { split_of(w.win)->setSizes(sizes); }));
        w.settle();
        w.win->zoom().step(2);
        w.settle();
        zoom.push_back(to_frame(w, [&] { w.win->zoom().reset(); }));
        w.settle();
    }
    report(QStringLiteral("fullscreen_toggle_ms_10mb"), slowest(full), "ms", int(full.size()));
    report(QStringLiteral("resize_ms_10mb"), slowest(resize), "ms", int(resize.size()));
    report(QStringLiteral("zoom_reset_ms_10mb"), slowest(zoom), "ms", int(zoom.size()));
}

} // namespace lumen::bench
