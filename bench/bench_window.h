#pragma once
// The whole main window with a document open, for figures that type into it
// or wait for its preview.
#include "bench.h"

#include "app/lumen_app.h"
#include "editor/code_editor.h"
#include "editor/markdown_highlighter.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <vector>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace lumen::bench {

struct BenchWindow {
    OpenUrlQueue queue;
    LumenApp app{queue};
    MainWindow *win = nullptr;
    QPlainTextEdit *editor = nullptr;

    explicit BenchWindow(const QString &text)
    {
        app.setup();
        win = app.main_window();
        // The dictionaries come after the first frame; typing is measured with them in.
        while (!app.spelling()->ready()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        app.workspace()->active_document().input->set_text(text);
        editor = qobject_cast<QPlainTextEdit *>(app.workspace()->active_document().input->widget());
        editor->setFocus();
        settle();
    }
    // Highlighting a loaded document runs on in the background, and so does
    // its first render: typing is measured once both are done.
    void settle()
    {
        if (auto *code = qobject_cast<CodeEditor *>(editor); code && code->highlighter()) code->highlighter()->finish();
        QCoreApplication::processEvents();
        win->flush_updates();
        win->preview()->flush();
        QCoreApplication::processEvents();
    }
    // Puts the cursor at the end of the first line that starts with `prefix`
    // at or after line `from`.
    void cursor_to_line(int from, const QString &prefix)
    {
        QTextBlock block = editor->document()->findBlockByNumber(from);
        while (block.isValid() && !block.text().startsWith(prefix)) block = block.next();
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        editor->setTextCursor(cursor);
        editor->ensureCursorVisible();
        QCoreApplication::processEvents();
    }
    // Letter keys to the window on the typist's schedule, measured to the
    // frame that repaints the editor.
    ScheduledTyping type(int count, int first_key = 0)
    {
        const int before = editor->document()->characterCount();
        ScheduledTyping typed = type_on_schedule(win->windowHandle(), editor->viewport(), count,
                                                 [first_key](int i) { return letter(first_key + i); });
        // A key that went elsewhere would be measured as a free keystroke.
        if (editor->document()->characterCount() != before + count)
            fail_group(QStringLiteral("%1 keys sent, %2 reached the editor")
                           .arg(count)
                           .arg(editor->document()->characterCount() - before));
        return typed;
    }
};

// Runs the event loop until `preview` shows a new render; false if none came
// within `limit_ms`.
inline bool wait_for_render(PreviewView *preview, int limit_ms = 10000)
{
    QEventLoop loop;
    bool rendered = false;
    QObject::connect(preview, &PreviewView::rendered, &loop, [&] { rendered = true; loop.quit(); });
    QTimer::singleShot(limit_ms, &loop, &QEventLoop::quit);
    loop.exec();
    return rendered;
}

// When the preview first showed a document with pieces in it, from the
// moment this is made: a file's render may end before its editor is filled.
class FirstRender {
public:
    explicit FirstRender(PreviewView *preview) : preview_(preview)
    {
        connection_ = QObject::connect(preview, &PreviewView::rendered, [this] {
            if (at_ms_ < 0 && preview_->piece_count() > 0) at_ms_ = now_ms();
        });
    }
    ~FirstRender() { QObject::disconnect(connection_); }
    FirstRender(const FirstRender &) = delete;
    FirstRender &operator=(const FirstRender &) = delete;
    // -1 until it came.
    double at_ms() const { return at_ms_; }
    // Runs the event loop until it came; false at the limit.
    bool wait(int limit_ms)
    {
        const double until = now_ms() + limit_ms;
        while (at_ms_ < 0 && now_ms() < until) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return at_ms_ >= 0;
    }

private:
    PreviewView *preview_;
    QMetaObject::Connection connection_;
    double at_ms_ = -1;
};

// Wheel steps (or Page Down presses) at places spread over the document, each
// sample ending with the frame of `painted` (bench_scroll_sync.cpp).
std::vector<double> steps(BenchWindow &w, QWidget *painted, std::vector<double> *jumps, int &unpainted,
                          bool page_down = false);

} // namespace lumen::bench
