// The preview following the editor's scrolling in a 10 MB document.
//
// scroll_sync_*_ms_10mb: one wheel step over the editor, sent to the
// window's platform handle, timed from the event until the end of the
// preview's frame that shows the new place. Steps start at places spread over
// the whole document, reached beforehand by a jump of the editor's scroll bar.
// scroll_sync_key_*_ms_10mb: a Page Down key to the window, the editor
// focused, from the key to the preview's frame, at the same places.
// scroll_sync_jump_*_ms_10mb: those jumps, each to a part of the document
// never shown before, from the scroll bar's change to the preview's frame.
// scroll_editor_alone_*_ms_10mb: the same wheel steps with the preview not
// following, to the editor's frame; the ratio sets the two side by side.
// scroll_editor_alone_key_*_ms_10mb: likewise for the Page Down keys.
#include "bench_window.h"
#include "support/window_parts.h"

#include "view/scroll_sync.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace lumen::bench {

namespace {

// One notch of a mouse wheel, down, over `widget`, delivered to its window.
void wheel_step(QWidget *widget)
{
    QWidget *top = widget->window();
    const QPoint local = widget->mapTo(top, widget->rect().center());
    QWheelEvent event(local, top->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(top->windowHandle(), &event);
}

} // namespace

// Wheel steps at `STEPS` places spread over the document; each sample ends
// with the frame of `painted`. Jumps to the places go to `jumps` when given.
std::vector<double> steps(BenchWindow &w, QWidget *painted, std::vector<double> *jumps, int &unpainted,
                          bool page_down)
{
    constexpr int STEPS = 60;
    QScrollBar *bar = w.editor->verticalScrollBar();
    std::vector<double> samples;
    auto timed = [&](const auto &move) {
        PaintSeen watcher;
        painted->installEventFilter(&watcher);
        const double start = now_ms();
        move();
        if (!wait_for_paint(watcher)) ++unpainted;
        const double took = now_ms() - start;
        painted->removeEventFilter(&watcher);
        return took;
    };
    for (int i = 0; i < STEPS; ++i) {
        const double jump = timed([&] {
            bar->setValue(int(qint64(bar->maximum()) * (i + 1) / (STEPS + 2)));
            // A key pages from the cursor, so it goes along to the place.
            if (page_down) w.editor->setTextCursor(w.editor->cursorForPosition(QPoint(4, 4)));
        });
        if (jumps) jumps->push_back(jump);
        QCoreApplication::processEvents();
        if (page_down) samples.push_back(timed([&] { press_key(w.win->windowHandle(), Qt::Key_PageDown, {}, {}); }));
        else samples.push_back(timed([&] { wheel_step(w.editor->viewport()); }));
    }
    return samples;
}

LUMEN_BENCH_GROUP(scroll_sync)
{
    BenchWindow w(QString::fromUtf8(realistic_markdown(10 << 20)));
    PreviewView *preview = w.win->preview();
    int unpainted = 0;
    std::vector<double> jumps;
    const double before = preview->view_top();
    const std::vector<double> synced = steps(w, preview, &jumps, unpainted);
    if (preview->view_top() == before) fail_group(QStringLiteral("the preview did not follow the editor"));
    // The keys move the cursor, which Qt follows by scrolling; the preview
    // must see that too.
    w.editor->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    const double key_before = preview->view_top();
    const std::vector<double> keyed = steps(w, preview, nullptr, unpainted, true);
    if (preview->view_top() == key_before) fail_group(QStringLiteral("the preview did not follow a key"));
    scroll_sync_of(w.win)->set_editor(nullptr);
    w.editor->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    const std::vector<double> alone = steps(w, w.editor->viewport(), nullptr, unpainted);
    const std::vector<double> alone_keyed = steps(w, w.editor->viewport(), nullptr, unpainted, true);
    report_spread(QStringLiteral("scroll_sync"), QStringLiteral("10mb"), synced);
    report_spread(QStringLiteral("scroll_sync_key"), QStringLiteral("10mb"), keyed);
    report_spread(QStringLiteral("scroll_sync_jump"), QStringLiteral("10mb"), jumps);
    report_spread(QStringLiteral("scroll_editor_alone"), QStringLiteral("10mb"), alone);
    const double a = percentiles(synced).p95, b = percentiles(alone).p95;
    report(QStringLiteral("scroll_sync_p95_ratio_10mb_sync_on_off"), b > 0 ? a / b : 0, "x", 0);
    report_spread(QStringLiteral("scroll_editor_alone_key"), QStringLiteral("10mb"), alone_keyed);
    const double c = percentiles(keyed).p95, d = percentiles(alone_keyed).p95;
    report(QStringLiteral("scroll_sync_key_p95_ratio_10mb_sync_on_off"), d > 0 ? c / d : 0, "x", 0);
    report(QStringLiteral("scroll_sync_unpainted_frames_10mb"), unpainted, "frames", int(synced.size() * 2 + keyed.size() * 2 + alone.size() + alone_keyed.size()));
}

} // namespace lumen::bench
