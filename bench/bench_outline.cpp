// "Go to Heading" over a 10 MB document of some 15,000 headings.
//
// outline_open_*_ms_10mb: Ctrl+Shift+O to the window, from the key until the
// end of the popup list's first frame, a second after an edit (the user
// typed, paused, then looks for a heading): the outline of the new text was
// built in the background meanwhile.
// outline_open_right_after_edit_*_ms_10mb: the key right behind an edit, so
// the popup builds the outline from the whole text before its first frame.
// outline_reopen_*_ms_10mb: the same with the text unchanged since the last
// open.
// outline_filter_key_*_ms_10mb: one letter typed into the filter, from the
// key to the list's frame; the filter reads the titles, never the text.
#include "bench_window.h"
#include "support/window_parts.h"

#include "core/markdown/outline.h"
#include "view/outline_popup.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QListView>
#include <QWindow>

namespace lumen::bench {

namespace {

// The key, then the popup list's frame; -1 if none came.
double to_list_frame(BenchWindow &w, const std::function<void()> &press)
{
    const double start = now_ms();
    press();
    OutlinePopup *popup = outline_popup_of(w.win);
    if (!popup) return -1;
    PaintSeen watcher;
    popup->list()->viewport()->installEventFilter(&watcher);
    const bool painted = wait_for_paint(watcher);
    popup->list()->viewport()->removeEventFilter(&watcher);
    return painted ? now_ms() - start : -1;
}

QWindow *key_window(BenchWindow &w)
{
    if (QWidget *popup = QApplication::activePopupWidget()) return popup->windowHandle();
    return w.win->windowHandle();
}

} // namespace

LUMEN_BENCH_GROUP(outline)
{
    BenchWindow w(QString::fromUtf8(realistic_markdown(10 << 20)));
    const auto headings = headings_of(w.app.workspace()->active_document().content).size();
    report(QStringLiteral("outline_headings_10mb"), double(headings), "headings", 0);
    constexpr int OPENS = 20;
    std::vector<double> cold, warm, filter;
    const auto open = [&] {
        return to_list_frame(w, [&] { press_key(w.win->windowHandle(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, {}); });
    };
    const auto close = [&] {
        press_key(key_window(w), Qt::Key_Escape, {}, {});
        QCoreApplication::processEvents();
    };
    std::vector<double> rested;
    const auto edit = [&](int i) {
        // An edit somewhere in the middle, then the window settles.
        w.cursor_to_line(int(i * 997 % 200000), QStringLiteral("Some"));
        press_key(w.win->windowHandle(), Qt::Key_X, {}, QStringLiteral("x"));
        w.settle();
    };
    for (int i = 0; i < OPENS; ++i) {
        edit(i);
        const double c = open();
        if (c < 0) return fail_group(QStringLiteral("the popup never painted"));
        cold.push_back(c);
        close();
        edit(i + OPENS);
        QEventLoop pause;
        QTimer::singleShot(1000, &pause, &QEventLoop::quit);
        pause.exec();
        rested.push_back(open());
        // A word that many titles hold, letter by letter.
        for (const QChar ch : QStringLiteral("sec")) {
            filter.push_back(to_list_frame(w, [&] { press_key(key_window(w), Qt::Key_A + (ch.unicode() - 'a'), {}, QString(ch)); }));
        }
        close();
        warm.push_back(open());
        close();
    }
    if (outline_popup_of(w.win)->isVisible()) fail_group(QStringLiteral("Esc left the popup open"));
    report_spread(QStringLiteral("outline_open"), QStringLiteral("10mb"), rested);
    report_spread(QStringLiteral("outline_open_right_after_edit"), QStringLiteral("10mb"), cold);
    report_spread(QStringLiteral("outline_reopen"), QStringLiteral("10mb"), warm);
    report_spread(QStringLiteral("outline_filter_key"), QStringLiteral("10mb"), filter);
}

} // namespace lumen::bench
