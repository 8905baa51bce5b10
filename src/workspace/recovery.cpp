#include "workspace/recovery.h"

#include "workspace/document_file.h"
#include "workspace/workspace.h"

#include <QFileInfo>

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
    on_changed();
}

Recovery::~Recovery() = default;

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
        if (doc.revision != entry.seen_revision) {
            // New edits count again, also after "Don't Save" in a quit
            // that was then cancelled.
            entry.seen_revision = doc.revision;
            entry.discarded = false;
            edited = true;
        }
        if (doc.saved_content.constData() != entry.seen_saved) {
            // Saved or loaded: a clean tab needs no record, at once.
            entry.seen_saved = doc.saved_content.constData();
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
            if (entry.stored && entry.stored_revision == doc->revision) continue;
            store_.save(entry.name, {doc->path, doc->content, doc->format, doc->disk});
            entry.stored = true;
            entry.stored_revision = doc->revision;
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
        if (doc && wants_record(*doc, entry) && (!entry.stored || entry.stored_revision != doc->revision)) {
            store_.save(entry.name, {doc->path, doc->content, doc->format, doc->disk});
            entry.stored = true;
            entry.stored_revision = doc->revision;
        }
    }
    store_.finish();
}

void Recovery::restore()
{
    if (restored_) return;
    restored_ = true;
    std::vector<RecoveryStore::Orphan> orphans = store_.take_orphans();
    const QStringList aside = store_.set_aside();
    if (orphans.empty() && aside.isEmpty()) return;
    for (RecoveryStore::Orphan &orphan : orphans) {
        RecoveryRecord &record = orphan.record;
        const TabId id = workspace_.create_tab();
        TabDocument &doc = *workspace_.find_tab(id);
        doc.path = record.path;
        doc.format = record.format;
        doc.saved_content = QString();
        if (record.path) {
            // The file as it is now is what the text is compared with; what
            // the tab knew of it decides whether a save must ask first.
            auto loaded = read_document_file(*record.path);
            if (auto *file = std::get_if<LoadedDocument>(&loaded)) {
                doc.saved_content = file->decoded.text;
                doc.saved_bytes = file->bytes;
                const bool unchanged = record.base && record.base->digest == file->disk.digest;
                doc.disk = unchanged ? file->disk : record.base;
            } else {
                doc.disk = record.base;
            }
        }
        doc.content = record.text;
        doc.touch();
        doc.input->set_text(doc.content);
        Entry &entry = entries_[id];
        entry.name = orphan.name;
        entry.stored = true;
        entry.stored_revision = doc.revision;
        entry.seen_revision = doc.revision;
    }
    QStringList said;
    if (!orphans.empty()) said << QStringLiteral("Recovered %1 unsaved document(s)").arg(orphans.size());
    // Said once: the record is moved aside, where later starts do not look.
    if (!aside.isEmpty())
        said << QStringLiteral("%1 recovery file(s) too large to open were left in %2")
                    .arg(aside.size())
                    .arg(QFileInfo(aside.first()).absolutePath());
    workspace_.show_toast(said.join(QStringLiteral(". ")), Workspace::TOAST_LONG_HOLD_MS);
    workspace_.notify();
}

} // namespace lumen
