#include "workspace/recovery.h"

#include "workspace/document_file.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <QPointer>

namespace lumen {

Recovery::Recovery(Workspace &workspace, RecoveryStore &store, Timers &timers)
    : workspace_(workspace), store_(store), timers_(timers)
{
    connect(&workspace_, &Workspace::changed, this, &Recovery::on_changed);
    connect(&workspace_, &Workspace::edits_discarded, this, [this](TabId id) {
        auto it = entries_.find(id);
        if (it == entries_.end()) return;
        it->second.discarded = true;
        if (it->second.stored) store_.remove(it->second.name);
        it->second.stored = false;
    });
    connect(&workspace_, &Workspace::startup_documents_opened, this, &Recovery::restore);
    store_.on_problem([this](const QString &reason) {
        QMetaObject::invokeMethod(this, [this, reason] { warn_unprotected(reason); }, Qt::QueuedConnection);
    });
    on_changed();
}

Recovery::~Recovery()
{
    store_.on_problem(nullptr);
    // The take-over works on the store, which may go right after this.
    settle_taking();
}

void Recovery::settle_taking()
{
    if (!taking_) return;
    std::unique_lock lock(taking_->mutex);
    if (taking_->state == Taking::Queued) taking_->state = Taking::Dropped;
    taking_->done.wait(lock, [this] { return taking_->state != Taking::Running; });
}

void Recovery::warn_unprotected(const QString &reason)
{
    // Once: a full disk fails every write, and the user has heard it.
    if (warned_) return;
    warned_ = true;
    workspace_.show_toast(tr("Unsaved work is not protected from crashes: %1").arg(reason),
                          WARNING_HOLD_MS, ToastKind::Failure);
}

bool Recovery::wants_record(const TabDocument &doc, const Entry &entry) const
{
    return !entry.discarded && doc.is_dirty();
}

void Recovery::on_changed()
{
    bool edited = false;
    for (const Tab &tab : workspace_.tabs()) {
        auto [it, added] = entries_.try_emplace(tab.id);
        Entry &entry = it->second;
        // Zero-padded, so that the names sort in the order the tabs were made.
        if (added) entry.name = QStringLiteral("tab-%1").arg(tab.id, 10, 10, QChar(u'0'));
        const TabDocument &doc = *tab.doc;
        if (doc.content.revision() != entry.seen_revision) {
            // New edits count again, also after "Don't Save" in a quit
            // that was then cancelled.
            entry.seen_revision = doc.content.revision();
            entry.discarded = false;
            edited = true;
        }
        if (!doc.saved_content.shares_with(entry.seen_saved)) {
            // Saved or loaded: a clean tab needs no record, at once.
            entry.seen_saved = doc.saved_content;
            if (entry.stored && !doc.is_dirty()) {
                store_.remove(entry.name);
                entry.stored = false;
            }
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (workspace_.find_tab(it->first)) {
            ++it;
            continue;
        }
        if (it->second.stored) store_.remove(it->second.name);
        it = entries_.erase(it);
    }
    if (edited) schedule();
}

void Recovery::schedule()
{
    // Each edit restarts the pause; the longest wait is not restarted.
    pause_timer_ = std::make_unique<QObject>();
    timers_.start(pause_timer_.get(), PAUSE_MS, [this] { write_pending(); });
    if (!max_timer_) {
        max_timer_ = std::make_unique<QObject>();
        timers_.start(max_timer_.get(), MAX_DELAY_MS, [this] { write_pending(); });
    }
}

void Recovery::write_pending()
{
    // The timer that called this may be one of these: delete it later.
    if (pause_timer_) pause_timer_.release()->deleteLater();
    if (max_timer_) max_timer_.release()->deleteLater();
    for (auto &[id, entry] : entries_) {
        const TabDocument *doc = workspace_.find_tab(id);
        if (!doc) continue;
        if (wants_record(*doc, entry)) {
            if (entry.stored && entry.stored_revision == doc->content.revision()) continue;
            store_.save(entry.name, {doc->path, doc->content, doc->format, doc->disk});
            entry.stored = true;
            entry.stored_revision = doc->content.revision();
        } else if (entry.stored) {
            store_.remove(entry.name);
            entry.stored = false;
        }
    }
}

void Recovery::write_now()
{
    write_pending();
    store_.flush();
}

void Recovery::finish()
{
    // Records still being taken over: let that end before the folder is
    // tidied up.
    settle_taking();
    pause_timer_.reset();
    max_timer_.reset();
    for (auto &[id, entry] : entries_) {
        const TabDocument *doc = workspace_.find_tab(id);
        if (entry.stored && (!doc || !wants_record(*doc, entry))) {
            store_.remove(entry.name);
            entry.stored = false;
        }
    }
    // A tab still dirty here was never answered for (the session ended
    // under it): its record stays for the next start.
    for (auto &[id, entry] : entries_) {
        const TabDocument *doc = workspace_.find_tab(id);
        if (doc && wants_record(*doc, entry) && (!entry.stored || entry.stored_revision != doc->content.revision())) {
            store_.save(entry.name, {doc->path, doc->content, doc->format, doc->disk});
            entry.stored = true;
            entry.stored_revision = doc->content.revision();
        }
    }
    store_.finish();
}

void Recovery::restore()
{
    if (restored_) return;
    restored_ = true;
    // Off the UI thread: the records and the files they belong to may be
    // tens of megabytes, and the window is already up.
    auto taking = std::make_shared<Taking>();
    taking_ = taking;
    QPointer<Recovery> weak(this);
    RecoveryStore *store = &store_;
    run_in_background(workspace_.services().background, [weak, store, taking]() -> Background::Continuation {
        {
            std::lock_guard lock(taking->mutex);
            if (taking->state == Taking::Dropped) return nullptr; // the store may be gone
            taking->state = Taking::Running;
        }
        auto taken = std::make_shared<RecoveryStore::Taken>(store->take_orphans());
        // The file as it is now is what a recovered text is compared with;
        // what the tab knew of it decides whether a save must ask first.
        auto files = std::make_shared<std::vector<std::optional<LoadedDocument>>>();
        for (const RecoveryStore::Orphan &orphan : taken->orphans) {
            std::optional<LoadedDocument> file;
            if (orphan.record.path) {
                auto loaded = read_document_file(*orphan.record.path);
                if (auto *ok = std::get_if<LoadedDocument>(&loaded)) file = std::move(*ok);
            }
            files->push_back(std::move(file));
        }
        {
            std::lock_guard lock(taking->mutex);
            taking->state = Taking::Done;
        }
        taking->done.notify_all();
        return [weak, taken, files] {
            if (weak) weak->adopt(std::move(*taken), std::move(*files));
        };
    });
}

void Recovery::adopt(RecoveryStore::Taken taken, std::vector<std::optional<LoadedDocument>> files)
{
    for (size_t i = 0; i < taken.orphans.size(); ++i) {
        RecoveryRecord &record = taken.orphans[i].record;
        const TabId id = workspace_.create_tab();
        TabDocument &doc = *workspace_.find_tab(id);
        doc.path = record.path;
        doc.format = record.format;
        doc.saved_content = QString();
        if (record.path) {
            if (std::optional<LoadedDocument> &file = files[i]) {
                doc.saved_content = file->decoded.text;
                doc.saved_bytes = file->bytes;
                const bool unchanged = record.base && record.base->digest == file->disk.digest;
                doc.disk = unchanged ? file->disk : record.base;
            } else {
                doc.disk = record.base;
            }
        }
        doc.content.set(record.text);
        // A large text goes in as a large file does, without freezing the
        // window.
        if (doc.content.size() > FILL_AT_ONCE) workspace_.fill_in(id);
        else doc.input->set_text(doc.content.toString());
        Entry &entry = entries_[id];
        entry.name = taken.orphans[i].name;
        entry.stored = true;
        entry.stored_revision = doc.content.revision();
        entry.seen_revision = doc.content.revision();
    }
    const auto folder_of = [](const QStringList &paths) { return QFileInfo(paths.first()).absolutePath(); };
    QStringList said;
    if (!taken.orphans.empty())
        said << tr("Recovered %n unsaved document(s)", nullptr, int(taken.orphans.size()));
    // Said once: what is moved aside is not looked at by later starts.
    if (!taken.too_large.isEmpty())
        said << tr("%n recovery file(s) too large to open were left in %1", nullptr, int(taken.too_large.size()))
                    .arg(folder_of(taken.too_large));
    if (!taken.unreadable.isEmpty())
        said << tr("%n damaged recovery file(s) were set aside in %1", nullptr, int(taken.unreadable.size()))
                    .arg(folder_of(taken.unreadable));
    if (taken.waiting > 0) {
        QStringList names;
        for (const QString &path : std::as_const(taken.waiting_named))
            names << (path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName());
        const qsizetype unnamed = taken.waiting - names.size();
        QString waiting = tr("%n more wait in %1 for the next start", nullptr, int(taken.waiting)).arg(taken.waiting_in);
        if (!names.isEmpty())
            waiting += unnamed > 0 ? tr(": %1 and %n older", nullptr, int(unnamed)).arg(names.join(QStringLiteral(", ")))
                                   : QStringLiteral(": ") + names.join(QStringLiteral(", "));
        said << waiting;
    }
    if (said.isEmpty()) return;
    workspace_.show_toast(said.join(QStringLiteral(". ")), Workspace::TOAST_LONG_HOLD_MS);
    workspace_.notify();
}

} // namespace lumen
