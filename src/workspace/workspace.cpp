#include "workspace/workspace.h"

namespace lumen {

Workspace::Workspace(Services services, OpenUrlQueue &queue, QObject *parent)
    : QObject(parent), services_(services), queue_(queue)
{
    Q_ASSERT(services_.inputs && services_.timers);
    poller_ = std::make_unique<QObject>();
    auto doc = std::make_unique<TabDocument>();
    doc->input = services_.inputs->create_input();
    attach_input(0, *doc);
    if (services_.host) services_.host->apply_appearance(dark_mode_);
    tabs_.push_back({0, std::move(doc)});

    // A document named at launch goes into the first tab in place of the
    // welcome text. It goes in as any other open does, so a large file does
    // not keep the window from showing. When it cannot be opened, or the user
    // cancels, the tab shows the welcome text after all and the user learns
    // why; that toast waits for the event loop, so its time on screen starts
    // with the window.
    auto request = queue_.take_last();
    if (request && !request->refused) {
        begin_loading(0, request->path, 0, LoadFallback::Welcome);
    } else {
        show_welcome(*tabs_.front().doc);
        if (request)
            services_.timers->start(poller_.get(), 0, [this, url = request->path] { report_refused_open(url); });
    }
    schedule_poll();
}

Workspace::~Workspace() = default;

TabDocument *Workspace::find_tab(TabId id) const
{
    for (const Tab &tab : tabs_)
        if (tab.id == id) return tab.doc.get();
    return nullptr;
}

TabDocument &Workspace::active_document() const
{
    TabDocument *doc = find_tab(active_tab_);
    if (!doc) qFatal("internal error: the active tab %llu is missing", (unsigned long long)active_tab_);
    return *doc;
}

int Workspace::position_of(TabId id) const
{
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].id == id) return int(i);
    return -1;
}

bool Workspace::any_dirty() const
{
    for (const Tab &tab : tabs_)
        if (tab.doc->is_dirty()) return true;
    return false;
}

void Workspace::notify() { emit changed(); }

void Workspace::attach_input(TabId, TabDocument &doc)
{
    TextInput *input = doc.input.get();
    // The connection dies with the input, which dies with its document.
    connect(input, &TextInput::text_changed, this, [this, input] { on_input_change(input); });
    // The status bar shows the cursor while modal editing is on, so moves
    // re-render then; otherwise they cost nothing more than this check.
    connect(input, &TextInput::cursor_changed, this, [this, &doc] {
        if (doc.vim_state.enabled && find_tab(active_tab_) == &doc) notify();
    });
}

TabId Workspace::create_tab()
{
    auto doc = std::make_unique<TabDocument>();
    doc->input = services_.inputs->create_input();
    const TabId id = next_tab_id_++;
    attach_input(id, *doc);
    tabs_.push_back({id, std::move(doc)});
    return id;
}

void Workspace::on_input_change(TextInput *input)
{
    for (Tab &tab : tabs_) {
        if (tab.doc->input.get() != input) continue;
        TextEdit edit{-1, 0, {}};
        if (!input->apply_change(tab.doc->content, &edit)) return;
        const quint64 before = tab.doc->revision;
        tab.doc->touch();
        // An edit next to half a surrogate pair is left out: a reader
        // converting it alone would not encode the pair as the whole text does.
        if (edit.from >= 0 && !edit.touches_surrogate(tab.doc->content))
            tab.doc->edits.record(before, tab.doc->revision, std::move(edit));
        notify();
        return;
    }
}

void Workspace::new_file()
{
    active_tab_ = create_tab();
    emit focus_requested();
    notify();
}

void Workspace::switch_to_tab(int n)
{
    if (n < 1 || size_t(n) > tabs_.size()) return;
    active_tab_ = tabs_[size_t(n - 1)].id;
    notify();
}

void Workspace::next_tab()
{
    const int i = position_of(active_tab_);
    if (i < 0) return;
    active_tab_ = tabs_[(size_t(i) + 1) % tabs_.size()].id;
    notify();
}

void Workspace::prev_tab()
{
    const int i = position_of(active_tab_);
    if (i < 0) return;
    active_tab_ = tabs_[(size_t(i) + tabs_.size() - 1) % tabs_.size()].id;
    notify();
}

void Workspace::activate_tab(TabId id)
{
    if (!find_tab(id)) return;
    active_tab_ = id;
    notify();
}

bool Workspace::is_tab_shortcut(const Keystroke &key)
{
    if (!key.cmd || key.ctrl || key.alt || key.key.size() != 1) return false;
    const QChar c = key.key.at(0);
    return (c >= u'1' && c <= u'9') || c == u'w' || c == u'{' || c == u'}';
}

bool Workspace::intercept_tab_shortcuts(const Keystroke &key)
{
    if (!is_tab_shortcut(key)) return false;
    const QChar c = key.key.at(0);
    if (c == u'w') close_tab(active_tab_);
    else if (c == u'{') prev_tab();
    else if (c == u'}') next_tab();
    else switch_to_tab(c.digitValue());
    return true;
}

void Workspace::toggle_preview_mode()
{
    preview_mode_ = !preview_mode_;
    notify();
}

QObject *Workspace::begin_pending_task()
{
    // deleteLater: the task being replaced may be the one whose callback is
    // running right now; its context must outlive that call.
    if (pending_task_) pending_task_.release()->deleteLater();
    pending_task_ = std::make_unique<QObject>();
    return pending_task_.get();
}

bool Workspace::is_pending_task(const QObject *context) const
{
    return context && pending_task_.get() == context;
}

void Workspace::end_pending_task(const QObject *context)
{
    if (is_pending_task(context)) pending_task_.release()->deleteLater();
}

void Workspace::cancel_pending_task()
{
    if (pending_task_) pending_task_.release()->deleteLater();
}

void Workspace::schedule_poll()
{
    services_.timers->start(poller_.get(), OPEN_QUEUE_POLL_MS, [this] {
        poll_open_queue();
        schedule_poll();
    });
}

void Workspace::request_open(const OpenRequest &request)
{
    if (services_.dialogs && services_.dialogs->showing()) {
        queue_.append(request);
        return;
    }
    if (request.refused) {
        report_refused_open(request.path);
        return;
    }
    pending_open_path_ = request.path;
    open_file();
}

void Workspace::poll_open_queue()
{
    // A panel or prompt on screen has the user's attention, and opening a
    // document now would drop its task: the documents wait until it is gone.
    if (services_.dialogs && services_.dialogs->showing()) return;
    auto request = queue_.take_last();
    if (!request) {
        if (!startup_queue_drained_) {
            startup_queue_drained_ = true;
            emit startup_documents_opened();
        }
        return;
    }
    if (request->refused) {
        report_refused_open(request->path);
    } else {
        pending_open_path_ = request->path;
        open_file();
    }
    if (services_.host) services_.host->bring_to_front();
}

} // namespace lumen
