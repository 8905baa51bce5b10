// Opening documents into tabs.
#include "workspace/document_file.h"
#include "workspace/workspace.h"
#include "workspace/welcome_text.h"

#include "core/paths.h"

#include <QElapsedTimer>
#include <QPointer>

namespace lumen {

bool Workspace::load_path(const QString &path)
{
    return !load_into_active(path);
}

// Nothing on success, otherwise why the file could not be read.
std::optional<QString> Workspace::load_into_active(const QString &path)
{
    auto result = read_document_file(path);
    if (auto *error = std::get_if<ReadError>(&result)) return error->reason;
    auto &loaded = std::get<LoadedDocument>(result);

    TabDocument &doc = active_document();
    doc.content = loaded.decoded.text;
    doc.touch();
    doc.path = path;
    doc.format = loaded.decoded.format;
    doc.saved_bytes = std::move(loaded.bytes);
    doc.disk = std::move(loaded.disk);
    doc.input->set_text(doc.content);
    doc.saved_content = doc.content;
    doc.saved_revision = doc.revision;
    notify();
    return std::nullopt;
}

void Workspace::open_path(const QString &path)
{
    for (const Tab &tab : tabs_) {
        const TabDocument &doc = *tab.doc;
        const bool same = (doc.path && paths_equal(*doc.path, path))
                          || (doc.loading && !doc.path && paths_equal(doc.loading->path, path));
        if (same) {
            active_tab_ = tab.id;
            notify();
            return;
        }
    }
    const TabId from = active_tab_;
    const TabId id = create_tab();
    active_tab_ = id;
    begin_loading(id, path, from, LoadFallback::EmptyTab);
}

void Workspace::begin_loading(TabId id, const QString &path, TabId from, LoadFallback fallback)
{
    TabDocument &doc = *find_tab(id);
    doc.loading = std::make_unique<TabLoading>();
    doc.loading->path = path;
    doc.loading->opened_from = from;
    doc.loading->fallback = fallback;
    doc.loading->context = std::make_unique<QObject>();
    const QString name = file_name_of(path);
    doc.loading->work = begin_work(QStringLiteral("Opening %1\u2026").arg(name.isEmpty() ? path : name),
                                   [this, id] { cancel_loading(id); });
    notify();

    // Reading and decoding 10 MB take a good part of a second.
    QPointer<Workspace> weak(this);
    QPointer<QObject> load(doc.loading->context.get());
    run_in_background(services_.background, [weak, load, id, path]() -> Background::Continuation {
        auto result = std::make_shared<std::variant<LoadedDocument, ReadError>>(read_document_file(path));
        // The saved text gets its own copy here, off the UI thread: shared
        // with the tab's text, it would be copied by the first keystroke,
        // some 100 ms for 10 MB, most of it spent by the kernel finding the
        // pages.
        auto saved = std::make_shared<QString>();
        if (const auto *loaded = std::get_if<LoadedDocument>(result.get()))
            *saved = QString(loaded->decoded.text.constData(), loaded->decoded.text.size());
        return [weak, load, id, result, saved] {
            if (weak && load) weak->on_file_read(id, std::move(*result), std::move(*saved));
        };
    });
}

void Workspace::show_welcome(TabDocument &doc)
{
    doc.path.reset();
    doc.format = {};
    doc.disk.reset();
    doc.content = welcome_text();
    doc.touch();
    doc.input->set_text(doc.content);
    doc.saved_content = doc.content;
    doc.saved_revision = doc.revision;
    doc.saved_bytes = QByteArray(WELCOME_TEXT);
}

void Workspace::on_file_read(TabId id, std::variant<LoadedDocument, ReadError> result, QString saved)
{
    TabDocument *doc = find_tab(id);
    if (!doc || !doc->loading) return;
    if (auto *error = std::get_if<ReadError>(&result)) {
        // The tab stays, empty or welcoming; the user learns why. At launch
        // the window may not be there yet, so that report waits for the
        // event loop.
        const QString path = doc->loading->path;
        const bool welcome = doc->loading->fallback == LoadFallback::Welcome;
        end_loading(*doc);
        if (welcome) show_welcome(*doc);
        notify();
        if (welcome)
            services_.timers->start(poller_.get(), 0, [this, path, why = error->reason] { report_failed_open(path, why); });
        else
            report_failed_open(path, error->reason);
        return;
    }
    auto &loaded = std::get<LoadedDocument>(result);
    doc->content = loaded.decoded.text;
    doc->touch();
    doc->path = doc->loading->path;
    doc->format = loaded.decoded.format;
    doc->saved_bytes = std::move(loaded.bytes);
    doc->disk = std::move(loaded.disk);
    doc->saved_content = std::move(saved);
    doc->saved_revision = doc->revision;
    doc->input->begin_load(doc->content.count(u'\n') + 1);
    notify();
    load_step(id, std::make_shared<const QString>(doc->content), 0);
}

namespace {

// Where the piece that starts at `from` ends: after a line break when there
// is one in its second half, so lines mostly go in whole, and never between
// the two halves of a surrogate pair.
qsizetype piece_end(const QString &text, qsizetype from, qsizetype size)
{
    qsizetype end = std::min(text.size(), from + size);
    if (end == text.size()) return end;
    const qsizetype newline = text.lastIndexOf(u'\n', end - 1);
    if (newline >= from + size / 2) return newline + 1;
    if (text.at(end - 1).isHighSurrogate()) --end;
    return end;
}

} // namespace

void Workspace::load_step(TabId id, std::shared_ptr<const QString> text, qsizetype done)
{
    TabDocument *doc = find_tab(id);
    if (!doc || !doc->loading) return;
    // Pieces until the slice of time is used, then the event loop runs: the
    // window stays responsive while a large file goes in.
    QElapsedTimer clock;
    clock.start();
    do {
        const qsizetype end = piece_end(*text, done, LOAD_PIECE);
        doc->input->append_loaded(QStringView(*text).sliced(done, end - done));
        done = end;
    } while (done < text->size() && clock.elapsed() < LOAD_SLICE_MS);
    if (done < text->size()) {
        services_.timers->start(doc->loading->context.get(), 0, [this, id, text, done] { load_step(id, text, done); });
        return;
    }
    doc->input->end_load();
    end_loading(*doc);
    notify();
}

void Workspace::end_loading(TabDocument &doc)
{
    if (!doc.loading) return;
    end_work(doc.loading->work);
    // deleteLater: the load's own callback may be running.
    doc.loading->context.release()->deleteLater();
    doc.loading.reset();
}

void Workspace::cancel_loading(TabId id)
{
    TabDocument *doc = find_tab(id);
    if (!doc || !doc->loading) return;
    const TabId from = doc->loading->opened_from;
    const bool welcome = doc->loading->fallback == LoadFallback::Welcome;
    end_loading(*doc);
    if (welcome) {
        // The launch's tab: as if no document had been named.
        doc->input->end_load();
        show_welcome(*doc);
        notify();
        return;
    }
    // As if it had never been opened: no tab, and the one before active again.
    do_close_tab(id);
    if (find_tab(from)) activate_tab(from);
}

void Workspace::report_failed_open(const QString &path, const QString &reason)
{
    const QString name = file_name_of(path);
    show_toast(QStringLiteral("Could not open %1: %2").arg(name.isEmpty() ? path : name, reason),
               TOAST_LONG_HOLD_MS);
}

void Workspace::report_refused_open(const QString &url)
{
    // The whole URL: its host is what the user needs to see.
    show_toast(QStringLiteral("Could not open %1: The file is on another computer").arg(url), TOAST_LONG_HOLD_MS);
}

void Workspace::open_file()
{
    if (pending_open_path_) {
        const QString path = *pending_open_path_;
        pending_open_path_.reset();
        open_path(path);
        return;
    }
    if (!services_.dialogs) return;
    QObject *task = begin_pending_task();
    services_.dialogs->choose_open_path(task, [this, task](std::optional<QString> path) {
        if (!is_pending_task(task)) return;
        end_pending_task(task);
        if (path && !path->isEmpty()) open_path(*path);
    });
}

} // namespace lumen
