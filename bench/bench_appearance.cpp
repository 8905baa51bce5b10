// Switching the appearance with a large document open: from the key that
// toggles dark and light to the first frame of the preview drawn in the new
// colours.
#include "bench.h"
#include "bench_window.h"

#include "core/palette.h"
#include "view/main_window.h"
#include "view/preview_view.h"

#include <QCoreApplication>
#include <QEventLoop>

using namespace lumen;

namespace {

// Notes when `preview` is first painted while it shows `palette`.
class NewColoursPainted : public QObject {
public:
    NewColoursPainted(PreviewView *preview, const Palette &palette) : preview_(preview), palette_(palette)
    {
        preview_->installEventFilter(this);
    }
    ~NewColoursPainted() override { preview_->removeEventFilter(this); }
    // Set on the paint; the caller times the frame once the events that
    // paint it are done.
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && preview_->document() && preview_->document()->palette() == palette_)
            seen = true;
        return false;
    }

private:
    PreviewView *preview_;
    Palette palette_;
};

} // namespace

// Each sample toggles once, alternately to light and back to dark, from the
// middle of a 10 MB document in view.
LUMEN_BENCH_GROUP(dark_toggle)
{
    bench::BenchWindow w(QString::fromUtf8(bench::realistic_markdown(10 << 20)));
    w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
    w.settle();
    PreviewView *preview = w.win->preview();
    preview->scroll_to_piece(preview->piece_count() / 2, 0);
    w.settle();
    constexpr int RUNS = 10;
    std::vector<double> samples;
    bool dark = true;
    for (int i = 0; i < RUNS; ++i) {
        dark = !dark;
        NewColoursPainted watcher(preview, Palette::for_mode(dark));
        const double start = bench::now_ms();
        bench::press_key(w.win->windowHandle(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, QString());
        const double limit = start + 20000;
        while (!watcher.seen && bench::now_ms() < limit)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!watcher.seen) {
            bench::fail_group(QStringLiteral("no frame in the new colours within 20 s"));
            return;
        }
        samples.push_back(bench::now_ms() - start);
        w.settle();
    }
    bench::report(QStringLiteral("dark_toggle_ms_10mb"), bench::percentiles(samples).p50, "ms", int(samples.size()));
    bench::report(QStringLiteral("dark_toggle_max_ms_10mb"), bench::percentiles(samples).max, "ms", int(samples.size()));
}
