/*
 * Lets a reader holding an old copy of a text catch up by replaying edits. Entries form one chain
 * of revisions, each starting at the text the one before it produced; recording extends the chain
 * and a lookup copies out its tail. A separate check tells whether an edit's ends fall inside a
 * surrogate pair.
 */
#include "core/text_edits.h"

namespace lumen {

bool TextEdit::touches_surrogate(const QString &after) const
{
    // Either end may equal after.size(), so each side is tested only if it has a unit.
    const auto cut = [&after](qsizetype at) {
        return (at > 0 && at <= after.size() && after.at(at - 1).isHighSurrogate())
               || (at >= 0 && at < after.size() && after.at(at).isLowSurrogate());
    };
    return cut(from) || cut(from + added.size());
}

void EditJournal::record(quint64 before, quint64 after, TextEdit edit)
{
    if (!entries_.empty() && entries_.back().after != before) clear();
    added_ += edit.added.size();
    entries_.push_back({before, after, std::move(edit)});
    // Dropping from the front leaves the rest a chain. One edit longer than MAX_ADDED empties the
    // journal, itself included.
    while (!entries_.empty() && (entries_.size() > MAX_EDITS || added_ > MAX_ADDED)) {
        added_ -= entries_.front().edit.added.size();
        entries_.pop_front();
    }
}

std::optional<std::vector<TextEdit>> EditJournal::between(quint64 from, quint64 to) const
{
    if (from == to) return std::vector<TextEdit>{};
    if (entries_.empty() || entries_.back().after != to) return std::nullopt;
    // Revisions name texts uniquely, so the first entry leaving `from` is
    // where the way starts; record() keeps the entries one chain.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->before != from) continue;
        std::vector<TextEdit> out;
        out.reserve(size_t(entries_.end() - it));
        for (; it != entries_.end(); ++it) out.push_back(it->edit);
        return out;
    }
    return std::nullopt;
}

void EditJournal::clear()
{
    entries_.clear();
    added_ = 0;
}

} // namespace lumen
