#pragma once
// Runs render_preview off the UI thread so typing never waits for a parse.
// Latest wins: at most one render runs and one waits; a newer request
// replaces the waiting one, and a result whose text was superseded while it
// ran is dropped. The UI thread only receives finished content. A render
// goes to its thread only once the events waiting on the UI thread are
// handled, the frame of the keystroke that asked for it among them.
//
// Typing faster than a document renders would keep a render running
// without pause, each one thrown away, and a running render slows the
// keystrokes themselves. So once a render was superseded, the waiting one
// starts only when the text has been still for half as long as the last
// render took (at most QUIET_MAX_MS): a burst of typing costs one render
// during it and one after it.
#include "core/background_service.h"
#include "preview/document.h"
#include "preview/sectioned_render.h"

#include <QObject>
#include <QSemaphore>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lumen {

struct PreparedLayout; // see preview_view.h

class PreviewRenderer : public QObject {
    Q_OBJECT
public:
    // A render's result, and what it built on the way: freed on the render
    // thread only after the result is on its way to the UI thread, since
    // freeing a large document's parse tree and blocks takes a while.
    struct Output {
        std::shared_ptr<const PreviewDocument> document;
        std::shared_ptr<void> scratch;
    };
    // Turns a document into preview content; runs on the render thread.
    using RenderFn = std::function<Output(QString text, const Palette &palette)>;
    using Input = RenderInput;
    // The text to render, asked for on the UI thread when a render starts.
    // `base` names the text the render thread holds (0: none): a source that
    // can tell the edits from that text to its own gives those instead of
    // the whole text. Given 0, it gives the whole text.
    using TextSource = std::function<Input(quint64 base)>;

    // Work on a finished document that the UI thread would otherwise do
    // when it takes the document in; runs on the render thread right after
    // the render, and its result comes with the document.
    using Prepare = std::function<std::shared_ptr<PreparedLayout>(const PreviewDocument &)>;

    // Milliseconds on a monotonic clock: how long a render took decides the
    // quiet period after it.
    using Clock = std::function<qint64()>;
    // Runs `fn` once after `ms` on the UI thread, unless `context` is gone
    // by then: the quiet period's timer.
    using StartTimer = std::function<void(QObject *context, int ms, std::function<void()> fn)>;
    // Called on the render thread before each render. Asking
    // the system for a lower priority is the owner's business, not this
    // pipeline's, which reaches no operating system service of its own.
    using OnRenderThread = std::function<void()>;

    // The default renders section by section (SectionedRender), keeping the
    // sections and the text of the last render between renders (so it takes
    // edits). A custom RenderFn always gets the whole text.
    explicit PreviewRenderer(QObject *parent = nullptr, OnRenderThread on_render_thread = {});
    // `start_timer` and `clock` run the quiet period (empty: Qt's timers and
    // the steady clock); tests pass virtual time.
    explicit PreviewRenderer(RenderFn render, QObject *parent = nullptr, StartTimer start_timer = {},
                             Clock clock = {}, OnRenderThread on_render_thread = {});
    ~PreviewRenderer() override; // waits for a running render

    // Where renders run: the Render lane of `background` (null: a service
    // of this renderer's own). Waits for the renders and disposals under way
    // on the one it had.
    void set_background(Background *background);

    // Renders what `source` returns once the running render is done: a
    // waiting render holds no text of its own, and renders the newest text
    // when it starts.
    void request(TextSource source, const Palette &palette, Prepare prepare = {});
    void request(const QString &text, const Palette &palette);

    static constexpr int QUIET_MAX_MS = 100;
    // A render is running or waiting.
    bool busy() const { return running_ || waiting_.has_value(); }
    // Blocks until nothing is running or waiting and the last result has
    // been delivered. For tests and benchmarks.
    void flush();
    // Lets go of a document on the render thread: the parts no newer
    // document shares take long enough to free that the UI thread should not.
    void dispose(std::shared_ptr<const PreviewDocument> document);

    // A whole render with render_preview and compile_preview, keeping
    // nothing: a document of one part.
    static Output render(QString text, const Palette &palette);

protected:
    bool event(QEvent *event) override;

signals:
    // The content of the latest requested text, and what its request's
    // Prepare made of it (null without one). Delivered on the UI thread.
    void finished(std::shared_ptr<const lumen::PreviewDocument> document,
                  std::shared_ptr<lumen::PreparedLayout> prepared);

private:
    struct Job {
        TextSource source;
        Palette palette;
        quint64 generation = 0;
        Prepare prepare;
    };
    void start(Job job);
    // Starts the render start() was given on the render lane, if it has
    // not started yet.
    void begin();
    // Runs `f` on the UI thread once the events already posted are handled.
    // Called from the render thread.
    void deliver(std::function<void()> f);
    void start_waiting();
    // Runs `job` on the render lane, holding a ticket of `jobs_`.
    void on_render_lane(std::function<void()> job);
    // A new quiet period replaces the running one; a stale timer does nothing.
    void start_quiet(int ms);
    void stop_quiet();
    // `document` is null when the render thread lost track of its text.
    void done(quint64 generation, std::shared_ptr<const PreviewDocument> document,
              std::shared_ptr<PreparedLayout> prepared);

    RenderFn render_;
    // The sectioned render's state; null with a custom RenderFn.
    std::shared_ptr<SectionedRender> sectioned_; // render thread only
    quint64 held_ = 0; // the revision the render thread holds once the started renders are done
    TextSource latest_source_; // of the newest request: a render that lost track starts over from it
    Palette latest_palette_;
    Prepare latest_prepare_;
    Background *background_ = nullptr;
    std::unique_ptr<BackgroundService> own_background_;
    JobGroup jobs_; // what runs on the render lane uses this object
    // One release per finished render; flush() waits on it. Extra releases
    // left by results the event loop took only cost flush() a spare turn.
    QSemaphore rendered_;
    bool running_ = false;
    std::optional<Job> starting_; // started, not yet on the lane
    std::optional<Job> waiting_;
    StartTimer start_timer_;
    Clock clock_;
    OnRenderThread on_render_thread_;
    bool quiet_active_ = false;
    int quiet_ms_ = 0;
    quint64 quiet_generation_ = 0;
    qint64 started_ms_ = 0;
    qint64 last_render_ms_ = 0;
    quint64 latest_ = 0; // generation of the newest request
};

} // namespace lumen
