#include "preview/renderer.h"

#include "preview/sectioned_render.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace lumen {

PreviewRenderer::PreviewRenderer(QObject *parent, OnRenderThread on_render_thread)
    : PreviewRenderer(RenderFn{}, parent, {}, {}, std::move(on_render_thread))
{
}

PreviewRenderer::PreviewRenderer(RenderFn render, QObject *parent, StartTimer start_timer, Clock clock,
                                 OnRenderThread on_render_thread)
    : QObject(parent), render_(std::move(render)), start_timer_(std::move(start_timer)), clock_(std::move(clock)),
      on_render_thread_(std::move(on_render_thread))
{
    if (!render_) sectioned_ = std::make_shared<SectionedRender>();
    if (!start_timer_) {
        start_timer_ = [](QObject *context, int ms, std::function<void()> fn) {
            // With the context as receiver, destroying it cancels the timer.
            QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(fn));
        };
    }
    if (!clock_) {
        clock_ = [] {
            static const QElapsedTimer steady = [] { QElapsedTimer t; t.start(); return t; }();
            return steady.elapsed();
        };
    }
}

PreviewRenderer::~PreviewRenderer()
{
    starting_.reset();
    waiting_.reset();
    // A running render posts its result to this object; let it finish while
    // the object is whole. The posted result is discarded with the object.
    jobs_.wait();
}

void PreviewRenderer::set_background(Background *background)
{
    if (background == background_) return;
    jobs_.wait();
    background_ = background;
}

void PreviewRenderer::on_render_lane(std::function<void()> job)
{
    // One lane, one thread: renders never run side by side, and disposals
    // queue behind them instead of competing with typing for the second
    // core. The thread stays between keystrokes, and so does its heap arena.
    Background *background = background_;
    if (!background) {
        if (!own_background_) own_background_ = std::make_unique<BackgroundService>();
        background = own_background_.get();
    }
    background->run(
        [job = std::move(job), ticket = jobs_.ticket()]() mutable -> Background::Continuation {
            job();
            // What the job holds goes before the ticket that lets this object go.
            job = nullptr;
            ticket.reset();
            return {};
        },
        {Lane::Render, Priority::Soon, nullptr});
}

PreviewRenderer::Output PreviewRenderer::render(QString text, const Palette &palette)
{
    struct Scratch {
        markdown::Document document;
        std::vector<PreviewBlock> blocks;
    };
    const QByteArray utf8 = text.toUtf8();
    text = QString();
    auto scratch = std::make_shared<Scratch>(
        Scratch{markdown::Document::parse(std::string_view(utf8.constData(), std::size_t(utf8.size()))), {}});
    scratch->blocks = render_preview(scratch->document);
    return {std::make_shared<const PreviewDocument>(PreviewDocument::whole(compile_preview(scratch->blocks), palette)),
            std::move(scratch)};
}

void PreviewRenderer::request(const QString &text, const Palette &palette)
{
    request([text](quint64) { return Input{0, text, std::nullopt}; }, palette);
}

void PreviewRenderer::request(TextSource source, const Palette &palette, Prepare prepare)
{
    latest_source_ = source;
    latest_palette_ = palette;
    latest_prepare_ = prepare;
    Job job{std::move(source), palette, ++latest_, std::move(prepare)};
    if (running_ || quiet_active_) waiting_ = std::move(job);
    else start(std::move(job));
    // Still typing: the quiet period starts over.
    if (quiet_active_) start_quiet(quiet_ms_);
}

namespace {

// A requested render about to start.
struct Begin : QEvent {
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    Begin() : QEvent(type()) {}
};

// Below the window's update request, which a keystroke posts after asking
// for its render: the key's frame is painted first.
constexpr int BEGIN_PRIORITY = Qt::LowEventPriority - 1;

} // namespace

void PreviewRenderer::start(Job job)
{
    // A render asked for during a keystroke would run beside the frame that
    // shows the key, taking the second core (and the memory bus) the paint
    // and the display server want just then. It starts after that frame,
    // with the newest text.
    running_ = true;
    starting_ = std::move(job);
    QCoreApplication::postEvent(this, new Begin, BEGIN_PRIORITY);
}

void PreviewRenderer::begin()
{
    if (!starting_) return;
    Job job = std::move(*starting_);
    starting_.reset();
    started_ms_ = clock_();
    Input input = job.source(sectioned_ ? held_ : 0);
    held_ = sectioned_ ? input.revision : 0;
    on_render_lane([this, input = std::move(input), palette = job.palette, generation = job.generation,
                    prepare = std::move(job.prepare)]() mutable {
        if (on_render_thread_) on_render_thread_();
        Output output;
        if (sectioned_) {
            std::optional<PreviewDocument> document = sectioned_->render(std::move(input), palette);
            if (!document) {
                // The edits did not fit the text held: nothing to show, and
                // the UI thread starts over with the whole text.
                deliver([this, generation] { done(generation, nullptr, nullptr); });
                rendered_.release();
                return;
            }
            // Not made const: dispose() hands its lists back to the sections.
            output.document = std::make_shared<PreviewDocument>(std::move(*document));
        } else {
            output = render_(input.text.toString(), palette);
        }
        std::shared_ptr<PreparedLayout> prepared = prepare ? prepare(*output.document) : nullptr;
        deliver([this, generation, document = std::move(output.document), prepared = std::move(prepared)]() mutable {
            done(generation, std::move(document), std::move(prepared));
        });
        rendered_.release();
        output.scratch.reset();
    });
}

namespace {

// A result on its way to the UI thread.
struct Delivery : QEvent {
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    explicit Delivery(std::function<void()> f) : QEvent(type()), run(std::move(f)) {}
    std::function<void()> run;
};

} // namespace

void PreviewRenderer::deliver(std::function<void()> f)
{
    // Behind the events already waiting: a keystroke's repaint of the editor
    // goes first, and the preview's new frame follows as a frame of its own
    // instead of making the editor's longer.
    QCoreApplication::postEvent(this, new Delivery(std::move(f)), Qt::LowEventPriority);
}

bool PreviewRenderer::event(QEvent *event)
{
    if (event->type() == Begin::type()) {
        begin();
        return true;
    }
    if (event->type() != Delivery::type()) return QObject::event(event);
    static_cast<Delivery *>(event)->run();
    return true;
}

void PreviewRenderer::done(quint64 generation, std::shared_ptr<const PreviewDocument> document,
                           std::shared_ptr<PreparedLayout> prepared)
{
    running_ = false;
    last_render_ms_ = clock_() - started_ms_;
    if (!document) {
        held_ = 0;
        if (!waiting_ && latest_source_) waiting_ = Job{latest_source_, latest_palette_, latest_, latest_prepare_};
        start_waiting();
        return;
    }
    // A waiting render means this one was superseded while it ran.
    if (waiting_) start_quiet(int(std::min<qint64>(last_render_ms_ / 2, QUIET_MAX_MS)));
    if (generation == latest_) emit finished(std::move(document), std::move(prepared));
    else dispose(std::move(document)); // its text was edited while it rendered
}

void PreviewRenderer::start_quiet(int ms)
{
    quiet_active_ = true;
    quiet_ms_ = ms;
    const quint64 generation = ++quiet_generation_;
    start_timer_(this, ms, [this, generation] {
        if (generation != quiet_generation_) return;
        quiet_active_ = false;
        start_waiting();
    });
}

void PreviewRenderer::stop_quiet()
{
    quiet_active_ = false;
    ++quiet_generation_;
}

void PreviewRenderer::start_waiting()
{
    stop_quiet();
    if (!waiting_ || running_) return;
    Job next = std::move(*waiting_);
    waiting_.reset();
    start(std::move(next));
}

void PreviewRenderer::dispose(std::shared_ptr<const PreviewDocument> document)
{
    if (!document) return;
    on_render_lane([document = std::move(document), sectioned = sectioned_]() mutable {
        // Every document reaching here with the sectioned render came from
        // it, made non-const; held by nothing else, its lists are reused.
        if (sectioned && document.use_count() == 1)
            sectioned->recycle(std::move(const_cast<PreviewDocument &>(*document)));
        document.reset();
    });
}

void PreviewRenderer::flush()
{
    while (busy()) {
        if (!running_) start_waiting();
        begin();
        rendered_.acquire();
        QCoreApplication::sendPostedEvents(this, Delivery::type());
    }
}

} // namespace lumen
