// The editor's figures: keystroke-to-repaint on a 1 MB document with and
// without Markdown highlighting, the cost of a keystroke that opens a code
// fence above the whole document and of the restyle after it, loading a
// 10 MB document into the editor, and opening one in the whole window up to
// its usable tab and its first preview frame, with the longest stalls on the way.
#include "bench.h"
#include "bench_window.h"
#include "support/window_parts.h"

#include "editor/code_editor.h"
#include "editor/editor_input.h"
#include "editor/markdown_highlighter.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace {

using namespace lumen;

constexpr int EDITOR_WIDTH = 480;
constexpr int EDITOR_HEIGHT = 760;

void settle(CodeEditor &editor)
{
    if (editor.highlighter()) editor.highlighter()->finish();
    QCoreApplication::processEvents();
}

std::unique_ptr<EditorInput> shown_editor(bool highlighting)
{
    auto input = std::make_unique<EditorInput>();
    CodeEditor *editor = input->editor();
    editor->set_highlighting_enabled(highlighting);
    editor->resize(EDITOR_WIDTH, EDITOR_HEIGHT);
    editor->show();
    QCoreApplication::processEvents();
    return input;
}

// The end of a paragraph line near the middle of the document, on screen.
void cursor_to_middle(CodeEditor &editor)
{
    QTextBlock block = editor.document()->findBlockByNumber(editor.document()->blockCount() / 2);
    while (block.isValid() && !block.text().startsWith(QStringLiteral("Some *emphasised*"))) block = block.next();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    QCoreApplication::processEvents();
}

// Runs the event loop, as the program does between keys, until the
// highlighter's background pass is done; the milliseconds it took.
double background_pass_ms(CodeEditor &editor)
{
    const double start = bench::now_ms();
    const double give_up = start + 120000;
    while (editor.highlighter()->busy() && bench::now_ms() < give_up)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return bench::now_ms() - start;
}

bench::ScheduledTyping type_keys(CodeEditor &editor, int count, Qt::Key key, const QString &text)
{
    editor.setFocus();
    return bench::type_on_schedule(editor.window()->windowHandle(), editor.viewport(), count,
                                   [&](int) { return bench::ScheduledKey{key, text}; });
}

} // namespace

LUMEN_BENCH_GROUP(editor_typing)
{
    const QString text = QString::fromUtf8(bench::realistic_markdown(1 << 20));
    auto on = shown_editor(true);
    auto off = shown_editor(false);
    on->set_text(text);
    off->set_text(text);
    settle(*on->editor());
    settle(*off->editor());
    cursor_to_middle(*on->editor());
    cursor_to_middle(*off->editor());

    // The two editors take turns, 50 keys each on the typist's schedule, so
    // background load on the machine falls on both figures alike.
    std::vector<double> with, without;
    for (int round = 0; round < 8; ++round) {
        const bool type = round % 4 < 2;
        const Qt::Key key = type ? Qt::Key_X : Qt::Key_Backspace;
        const QString chars = type ? QStringLiteral("x") : QString();
        auto &into = round % 2 == 0 ? with : without;
        CodeEditor &editor = *(round % 2 == 0 ? on : off)->editor();
        const bench::ScheduledTyping typed = type_keys(editor, 50, key, chars);
        into.insert(into.end(), typed.latency_ms.begin(), typed.latency_ms.end());
        settle(editor);
    }
    const bench::Percentiles a = bench::percentiles(with), b = bench::percentiles(without);
    bench::report_spread(QStringLiteral("typing"), QStringLiteral("1mb_highlight_on"), with);
    bench::report_spread(QStringLiteral("typing"), QStringLiteral("1mb_highlight_off"), without);
    bench::report(QStringLiteral("typing_p95_ratio_1mb_highlight_on_off"), b.p95 > 0 ? a.p95 / b.p95 : 0, "x", 0);

    // Four backticks on the blank line under the first heading: from the
    // third on they open a fence, and a four-backtick fence is closed by no
    // later fence of the document, so every following line changes style.
    // The keystrokes must stay cheap all the same, and the restyle runs in
    // the background while the event loop turns, as it does for a user.
    CodeEditor &editor = *on->editor();
    std::vector<double> keystrokes, restyles;
    constexpr int FENCE_ROUNDS = 5;
    for (int round = 0; round < FENCE_ROUNDS; ++round) {
        editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(1)));
        editor.ensureCursorVisible();
        settle(editor);
        const bench::ScheduledTyping typed = type_keys(editor, 4, Qt::Key_QuoteLeft, QStringLiteral("`"));
        keystrokes.insert(keystrokes.end(), typed.latency_ms.begin(), typed.latency_ms.end());
        if (!editor.highlighter()->busy()) {
            bench::fail_group(QStringLiteral("the fence left no background work to measure"));
            return;
        }
        restyles.push_back(background_pass_ms(editor));
        type_keys(editor, 4, Qt::Key_Backspace, QString());
        settle(editor);
    }
    bench::report_spread(QStringLiteral("fence_keystroke"), QStringLiteral("1mb"), keystrokes);
    bench::report(QStringLiteral("fence_restyle_background_ms_1mb"), bench::percentiles(restyles).p50, "ms",
                  int(restyles.size()));
}

// Loading 10 MB into a shown editor and painting it, with highlighting and
// without, in turns; then the background pass that styles the rest.
LUMEN_BENCH_GROUP(editor_open)
{
    const QString text = QString::fromUtf8(bench::realistic_markdown(10 << 20));
    {
        // Unreported: the first 10 MB load also pays for growing the heap,
        // which would otherwise fall on whichever figure comes first.
        QTextDocument warm_up;
        warm_up.setPlainText(text);
    }
    constexpr int RUNS = 5;
    std::vector<double> load_on, load_off, rest;
    for (int run = 0; run < RUNS; ++run) {
        for (const bool highlighting : {true, false}) {
            auto input = shown_editor(highlighting);
            const double start = bench::now_ms();
            input->set_text(text);
            input->editor()->repaint();
            (highlighting ? load_on : load_off).push_back(bench::now_ms() - start);
            if (highlighting) rest.push_back(background_pass_ms(*input->editor()));
        }
    }
    const auto median = [](const std::vector<double> &v) { return bench::percentiles(v).p50; };
    bench::report(QStringLiteral("editor_load_ms_10mb"), median(load_on), "ms", RUNS);
    bench::report(QStringLiteral("editor_load_ms_10mb_highlight_off"), median(load_off), "ms", RUNS);
    bench::report(QStringLiteral("highlight_rest_ms_10mb"), median(rest), "ms", RUNS);
}

namespace {

// A realistic 10 MB Markdown file at `path`; fails the group when it cannot.
bool write_10mb_document(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(bench::realistic_markdown(10 << 20)) >= 0) return true;
    bench::fail_group(QStringLiteral("could not write the document"));
    return false;
}

// The longest stretch the UI thread spent away from its event loop: a 1 ms
// timer ticks whenever the loop gets to it, and the largest gap between two
// ticks (or between the start and the first tick, or the last tick and the
// reading) is the longest stall a user would have felt.
class StallMeter {
public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        last_ = bench::now_ms();
        max_gap_ = 0;
        timer_.start();
    }
    double max_gap_ms()
    {
        tick();
        return max_gap_;
    }

private:
    void tick()
    {
        const double now = bench::now_ms();
        max_gap_ = std::max(max_gap_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    double last_ = 0;
    double max_gap_ = 0;
};

} // namespace

// What a user waits for when opening a 10 MB file in the window, from the
// open command: until the tab is usable (its first screen in the editor and
// on screen, taking edits while the rest goes in behind it), until both that
// and the preview's first frame of the document are on screen, and until the
// editor holds the whole text. The longest stall of the UI thread from the
// open until all three, measured as the largest gap between the ticks of a
// 1 ms timer (StallMeter): the median over the runs of each run's largest
// gap, and the worst run's.
LUMEN_BENCH_GROUP(window_open)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.md"));
    if (!write_10mb_document(path)) return;
    bench::BenchWindow w{QString()};
    constexpr int RUNS = 5;
    constexpr double LIMIT_MS = 60000;
    std::vector<double> whole, usable, filled, stall, first_key;
    int timeouts = 0;
    for (int run = 0; run < RUNS; ++run) {
        Workspace &workspace = *w.app.workspace();
        StallMeter meter;
        bench::FirstRender preview_shown(w.win->preview());
        const double start = bench::now_ms();
        meter.start();
        workspace.open_path(path);
        const TabId id = workspace.active_tab();
        const auto until = [&](auto done) {
            while (workspace.find_tab(id) && !done() && bench::now_ms() - start < LIMIT_MS)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        until([&] { return !workspace.find_tab(id)->is_loading(); });
        const TabDocument *doc = workspace.find_tab(id);
        if (!doc || doc->is_loading()) {
            ++timeouts;
        } else {
            w.win->flush_updates();
            doc->input->widget()->repaint();
            usable.push_back(bench::now_ms() - start);
            until([&] { return !doc->input->filling(); });
            const bool all_in = !doc->input->filling();
            if (all_in) filled.push_back(bench::now_ms() - start);
            // The preview's first frame may come before the tab is usable,
            // while the editor fills or after.
            const bool already = preview_shown.at_ms() >= 0;
            if (all_in && (already || preview_shown.wait(int(LIMIT_MS)))) {
                // Rendered before now, it was painted with the event loop's
                // next turn; rendered just now, it is painted here.
                if (!already) preview_area_of(w.win)->viewport()->repaint();
                const double preview_ms = (already ? preview_shown.at_ms() : bench::now_ms()) - start;
                whole.push_back(std::max(usable.back(), preview_ms));
                stall.push_back(meter.max_gap_ms());
                // The first key typed into the opened document, and a second
                // one that takes it back, so the tab closes without a prompt.
                w.settle();
                auto *editor = qobject_cast<QPlainTextEdit *>(doc->input->widget());
                first_key.push_back(bench::type_to_frame(editor, editor->viewport(), Qt::Key_X, QStringLiteral("x")));
                bench::type_to_frame(editor, editor->viewport(), Qt::Key_Backspace, QString());
                w.settle();
            } else {
                ++timeouts;
            }
        }
        // Back to one small tab before the next run.
        workspace.close_tab(id);
        w.settle();
    }
    const auto report = [](const char *name, const std::vector<double> &v) {
        if (v.empty()) return;
        bench::report(QString::fromLatin1(name), bench::percentiles(v).p50, "ms", int(v.size()));
    };
    const auto report_worst = [](const char *name, const std::vector<double> &v) {
        if (v.empty()) return;
        bench::report(QString::fromLatin1(name), bench::percentiles(v).max, "ms", int(v.size()));
    };
    report("open_ms_10mb", whole);
    report_worst("open_max_ms_10mb", whole);
    report("open_usable_ms_10mb", usable);
    report("open_filled_ms_10mb", filled);
    report("open_stall_max_ms_10mb", stall);
    report_worst("open_stall_max_worst_ms_10mb", stall);
    report("typing_first_key_ms_10mb", first_key);
    bench::report(QStringLiteral("open_timeouts_10mb"), timeouts, "runs", RUNS);
    if (timeouts > 0) bench::fail_group(QStringLiteral("%1 of %2 opens never reached the preview").arg(timeouts).arg(RUNS));
}

// Saving an edited 10 MB document with Ctrl+S in the window. `save_ms_10mb`:
// from the key press to the end of its handling, which includes writing the
// file (the UI thread takes nothing else meanwhile). Then the first key typed
// after the save, 300 ms after it (a quick typist's pause; the event loop
// runs meanwhile), from the key to its frame. Medians over 5 saves, each
// after one typed key.
LUMEN_BENCH_GROUP(window_save)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.md"));
    if (!write_10mb_document(path)) return;
    bench::BenchWindow w{QString()};
    Workspace &workspace = *w.app.workspace();
    bench::FirstRender preview_shown(w.win->preview());
    workspace.open_path(path);
    const TabId id = workspace.active_tab();
    const double start = bench::now_ms();
    while (workspace.find_tab(id)->is_loading() && bench::now_ms() - start < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const TabDocument *doc = workspace.find_tab(id);
    if (doc->is_loading() || !preview_shown.wait(60000)) {
        bench::fail_group(QStringLiteral("the document never loaded"));
        return;
    }
    // The whole text in the editor: a save of the loaded document.
    while (doc->input->filling() && bench::now_ms() - start < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w.settle();
    auto *editor = qobject_cast<QPlainTextEdit *>(doc->input->widget());
    std::vector<double> save, first_key;
    for (int run = 0; run < 5; ++run) {
        bench::type_to_frame(editor, editor->viewport(), Qt::Key_X, QStringLiteral("x"));
        w.settle();
        const double t0 = bench::now_ms();
        bench::press_key(w.win->windowHandle(), Qt::Key_S, Qt::ControlModifier, QString());
        QCoreApplication::sendPostedEvents();
        save.push_back(bench::now_ms() - t0);
        if (doc->is_dirty()) {
            bench::fail_group(QStringLiteral("Ctrl+S did not save"));
            return;
        }
        const double pause_end = bench::now_ms() + 300;
        while (bench::now_ms() < pause_end) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        w.settle();
        first_key.push_back(bench::type_to_frame(editor, editor->viewport(), Qt::Key_Y, QStringLiteral("y")));
        w.settle();
    }
    bench::report(QStringLiteral("save_ms_10mb"), bench::percentiles(save).p50, "ms", int(save.size()));
    bench::report(QStringLiteral("typing_first_key_ms_10mb_after_save"), bench::percentiles(first_key).p50, "ms",
                  int(first_key.size()));
}
