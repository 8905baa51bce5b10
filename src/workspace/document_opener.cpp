#include "workspace/document_opener.h"

#include "workspace/welcome_text.h"

#include "core/paths.h"

#include <QPointer>

namespace lumen {

DocumentOpener::DocumentOpener(const Services &services, Tabs &tabs, TaskSlot &task, Feedback &feedback,
                               Hooks hooks)
    : services_(services), tabs_(tabs), task_(task), feedback_(feedback), hooks_(std::move(hooks)),
      context_(std::make_unique<QObject>())
{
}

DocumentOpener::~DocumentOpener() = default;

void DocumentOpener::start(OpenUrlQueue &queue)
{
    queue_ = &queue;
    // A document named at launch goes into the first tab in place of the
    // welcome text. It goes in as any other open does, so a large file does
    // not keep the window from showing. When it cannot be opened, or the user
    // cancels, the tab shows the welcome text after all and the user learns
    // why; that toast waits for the event loop, so its time on screen starts
    // with the window.
    auto request = queue.take_last();
    if (request && !request->refused) {
        open_path(request->path, OpenTarget::LaunchTab);
    } else {
        show_welcome(tabs_.active_document());
        if (request) soon([this, url = request->path] { report_refused_open(url); });
    }
    // Whoever appends, from whichever thread, the pick-up runs here.
    connect(&queue, &OpenUrlQueue::arrived, this, [this] { schedule_take(0); });
    schedule_take(0);
}

void DocumentOpener::schedule_take(int ms)
{
    // One pick-up waiting is enough: it takes whatever has arrived by then.
    if (take_scheduled_) return;
    take_scheduled_ = true;
    services_.timers->start(context_.get(), ms, [this] {
        take_scheduled_ = false;
        take_queued();
    });
}

void DocumentOpener::soon(std::function<void()> fn)
{
    services_.timers->start(context_.get(), 0, std::move(fn));
}

void DocumentOpener::take_queued()
{
    if (services_.dialogs && services_.dialogs->showing()) {
        schedule_take(BUSY_RETRY_MS);
        return;
    }
    auto request = queue_->take_last();
    if (!request) {
        if (!startup_done_) {
            startup_done_ = true;
            if (hooks_.startup_documents_opened) hooks_.startup_documents_opened();
        }
        return;
    }
    open_request(*request);
    if (services_.host) services_.host->bring_to_front();
    // One document per turn of the event loop: the window shows each new
    // tab as it comes, and a long list does not hold everything else up.
    schedule_take(0);
}

void DocumentOpener::request_open(const OpenRequest &request)
{
    if (services_.dialogs && services_.dialogs->showing() && queue_) {
        queue_->append(request);
        return;
    }
    open_request(request);
}

void DocumentOpener::open_request(const OpenRequest &request)
{
    if (request.refused) report_refused_open(request.path);
    else open_path(request.path);
}

bool DocumentOpener::load_path(const QString &path)
{
    auto result = read_document_file(path);
    if (std::holds_alternative<ReadError>(result)) return false;
    auto &loaded = std::get<LoadedDocument>(result);
    TabDocument &doc = tabs_.active_document();
    doc.adopt_as_saved({std::move(loaded.decoded.text), path, loaded.decoded.format, std::move(loaded.bytes),
                        std::move(loaded.disk)});
    doc.input->set_text(doc.content.toString());
    hooks_.notify();
    return true;
}

void DocumentOpener::open_path(const QString &path, OpenTarget target)
{
    if (target == OpenTarget::LaunchTab) {
        begin_loading(tabs_.active(), path, tabs_.active(), LoadFallback::Welcome);
        return;
    }
    for (const Tab &tab : tabs_.all()) {
        const TabDocument &doc = *tab.doc;
        const bool same = (doc.path && paths_equal(*doc.path, path))
                          || (doc.loading && !doc.path && paths_equal(doc.loading->path, path));
        if (same) {
            tabs_.activate(tab.id);
            hooks_.notify();
            return;
        }
    }
    const TabId from = tabs_.active();
    const TabId id = tabs_.create();
    tabs_.activate(id);
    begin_loading(id, path, from, LoadFallback::EmptyTab);
}

void DocumentOpener::open_with_panel()
{
    if (!services_.dialogs) return;
    QObject *task = task_.begin();
    services_.dialogs->choose_open_path(task, [this, task](std::optional<QString> path) {
        if (!task_.is_current(task)) return;
        task_.end(task);
        if (path && !path->isEmpty()) open_path(*path);
    });
}

void DocumentOpener::begin_loading(TabId id, const QString &path, TabId from, LoadFallback fallback)
{
    TabDocument &doc = *tabs_.find(id);
    doc.loading = std::make_unique<TabLoading>();
    doc.loading->path = path;
    doc.loading->opened_from = from;
    doc.loading->fallback = fallback;
    doc.loading->context = std::make_unique<QObject>();
    const QString name = file_name_of(path);
    doc.loading->progress = feedback_.begin_progress(tr("Opening %1…").arg(name.isEmpty() ? path : name),
                                             [this, id] { cancel_loading(id); }, id);
    hooks_.notify();

    // Reading and decoding 10 MB take a good part of a second.
    QPointer<DocumentOpener> weak(this);
    QPointer<QObject> load(doc.loading->context.get());
    run_in_background(services_.background, [weak, load, id, path]() -> Background::Continuation {
        auto result = std::make_shared<std::variant<LoadedDocument, ReadError>>(read_document_file(path));
        // Valid UTF-8 without a BOM or a carriage return reads as its text
        // exactly, and that text encodes back to it: a large file's bytes
        // are then not kept beside its text. (A small file's cost too little
        // to look.)
        constexpr qsizetype KEEP_BYTES_BELOW = 1 << 20;
        if (auto *loaded = std::get_if<LoadedDocument>(result.get());
            loaded && loaded->bytes.size() >= KEEP_BYTES_BELOW && !loaded->decoded.format.bom
            && !loaded->bytes.contains('\r'))
            loaded->bytes = QByteArray();
        return [weak, load, id, result] {
            if (weak && load) weak->on_file_read(id, std::move(*result));
        };
    });
}

void DocumentOpener::show_welcome(TabDocument &doc)
{
    doc.adopt_as_saved({welcome_text(), std::nullopt, {}, QByteArray(WELCOME_TEXT), std::nullopt});
    doc.input->set_text(doc.content.toString());
}

void DocumentOpener::on_file_read(TabId id, std::variant<LoadedDocument, ReadError> result)
{
    TabDocument *doc = tabs_.find(id);
    if (!doc || !doc->loading) return;
    if (auto *error = std::get_if<ReadError>(&result)) {
        // The tab stays, empty or welcoming; the user learns why. At launch
        // the window may not be there yet, so that report waits for the
        // event loop.
        const QString path = doc->loading->path;
        const bool welcome = doc->loading->fallback == LoadFallback::Welcome;
        end_loading(*doc);
        if (welcome) show_welcome(*doc);
        hooks_.notify();
        if (welcome) soon([this, path, why = error->reason] { report_failed_open(path, why); });
        else report_failed_open(path, error->reason);
        return;
    }
    auto &loaded = std::get<LoadedDocument>(result);
    doc->adopt_as_saved({std::move(loaded.decoded.text), doc->loading->path, loaded.decoded.format,
                         std::move(loaded.bytes), std::move(loaded.disk)});
    // The editor fills from the string the tab's chunks view: a keystroke
    // meanwhile copies only the chunk it lands in.
    doc->input->load(std::make_shared<const QString>(doc->content.toString()));
    end_loading(*doc);
    hooks_.notify();
}

void DocumentOpener::fill_in(TabId id)
{
    TabDocument *doc = tabs_.find(id);
    if (!doc || doc->loading) return;
    doc->input->load(std::make_shared<const QString>(doc->content.toString()));
    hooks_.notify();
}

void DocumentOpener::end_loading(TabDocument &doc)
{
    if (!doc.loading) return;
    feedback_.end_progress(doc.loading->progress);
    // deleteLater: the load's own callback may be running.
    doc.loading->context.release()->deleteLater();
    doc.loading.reset();
}

void DocumentOpener::cancel_loading(TabId id)
{
    TabDocument *doc = tabs_.find(id);
    if (!doc || !doc->loading) return;
    const TabId from = doc->loading->opened_from;
    const bool welcome = doc->loading->fallback == LoadFallback::Welcome;
    end_loading(*doc);
    if (welcome) {
        // The launch's tab: as if no document had been named.
        doc->input->end_load();
        show_welcome(*doc);
        hooks_.notify();
        return;
    }
    // As if it had never been opened: no tab, and the one before active again.
    hooks_.close_now(id);
    if (tabs_.activate(from)) hooks_.notify();
}

void DocumentOpener::report_failed_open(const QString &path, const QString &reason)
{
    const QString name = file_name_of(path);
    feedback_.show_toast(tr("Could not open %1: %2").arg(name.isEmpty() ? path : name, reason),
                         Feedback::TOAST_LONG_HOLD_MS, ToastKind::Failure);
}

void DocumentOpener::report_refused_open(const QString &url)
{
    // The whole URL: its host is what the user needs to see.
    feedback_.show_toast(tr("Could not open %1: The file is on another computer").arg(url),
                         Feedback::TOAST_LONG_HOLD_MS, ToastKind::Failure);
}

} // namespace lumen
