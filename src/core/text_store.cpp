/*
 * Keeps a text as a shared list of chunks and replaces that list whenever the text changes.
 * Strings enter through cut(), which decides where chunks end, and a table of start offsets lets
 * chunk_of() find a position by binary search. TextStore::apply() reads the old list while
 * building the new one, swaps the pointer, takes a new revision, settles the journal and calls the
 * listeners last, so they see all of it in place. Listener handles hold the callback list weakly
 * and remove their own entry by id.
 */
#include "core/text_store.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace lumen {

// The increment comes before the return, so the first name is 1 and 0 stays free for a text with
// no name. Being atomic, it gives threads that ask at once different names.
quint64 new_text_revision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

TextSnapshot::TextSnapshot() : chunks_(std::make_shared<const Chunks>()) {}

TextSnapshot::TextSnapshot(const QString &text, quint64 revision) : revision_(revision)
{
    auto chunks = std::make_shared<Chunks>();
    cut(chunks->list, text, 0, text.size());
    qsizetype at = 0;
    for (const Chunk &c : chunks->list) {
        chunks->starts.push_back(at);
        at += c.size;
    }
    chunks->size = at;
    chunks_ = std::move(chunks);
}

// Appends views of data, copying no characters. A range of 65536 units stays one chunk, while
// 70000 units give 32768, 32768 and 4464. An empty range adds nothing, which keeps empty chunks
// out of the list.
void TextSnapshot::cut(std::vector<Chunk> &out, const QString &data, qsizetype from, qsizetype size)
{
    const qsizetype end = from + size;
    if (size <= MAX_CHUNK) {
        if (size > 0) out.push_back({data, from, size});
        return;
    }
    while (from < end) {
        qsizetype to = std::min(end, from + CHUNK);
        // Never between the halves of a pair: each chunk converts on its own.
        if (to < end && data.at(to - 1).isHighSurrogate() && data.at(to).isLowSurrogate()) --to;
        out.push_back({data, from, to - from});
        from = to;
    }
}

qsizetype TextSnapshot::size() const { return chunks_->size; }

size_t TextSnapshot::chunk_count() const { return chunks_->list.size(); }

QStringView TextSnapshot::chunk(size_t i) const { return chunks_->list[i].view(); }

// upper_bound finds the first chunk starting after i, and the one before it holds i. With starts 0
// and 32768, i = 32767 gives chunk 0 and i = 32768 gives chunk 1. An empty list gives 0, which is
// then no valid index.
size_t TextSnapshot::chunk_of(qsizetype i) const
{
    const auto &starts = chunks_->starts;
    const auto it = std::upper_bound(starts.begin(), starts.end(), i);
    return it == starts.begin() ? 0 : size_t(it - starts.begin()) - 1;
}

QChar TextSnapshot::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const size_t c = chunk_of(i);
    return chunks_->list[c].view().at(i - chunks_->starts[c]);
}

QString TextSnapshot::mid(qsizetype from, qsizetype n) const
{
    from = std::clamp<qsizetype>(from, 0, size());
    const qsizetype end = n < 0 ? size() : std::min(size(), from + n);
    QString out;
    if (end <= from) return out;
    out.reserve(end - from);
    for (size_t c = chunk_of(from); c < chunk_count() && chunks_->starts[c] < end; ++c) {
        const qsizetype start = chunks_->starts[c];
        const QStringView v = chunk(c);
        // The overlap of the wanted range with this chunk, in the chunk's own offsets. For from =
        // 32760 and n = 16 over chunks of 32768, the first gives 32760 to 32768 and the second 0
        // to 8.
        const qsizetype a = std::max(from, start) - start, b = std::min(end, start + v.size()) - start;
        out += v.sliced(a, b - a);
    }
    return out;
}

qsizetype TextSnapshot::count(QChar ch) const
{
    qsizetype n = 0;
    for (const Chunk &c : chunks_->list) n += c.view().count(ch);
    return n;
}

bool TextSnapshot::contains(QStringView what) const
{
    if (what.isEmpty()) return true;
    // A match may run across chunks: each chunk is searched together with
    // the start of the next, as long as the needle less one.
    for (size_t c = 0; c < chunk_count(); ++c) {
        // mid() crosses as many chunks as the window needs, so the needle may be longer than a
        // chunk.
        const QString window = mid(chunks_->starts[c], chunk(c).size() + what.size() - 1);
        if (window.contains(what)) return true;
    }
    return false;
}

QByteArray TextSnapshot::toUtf8() const
{
    if (chunk_count() == 1) return chunk(0).toUtf8();
    QByteArray out;
    out.reserve(size() + size() / 8);
    for (const Chunk &c : chunks_->list) out += c.view().toUtf8();
    return out;
}

QString TextSnapshot::toString() const
{
    const auto &list = chunks_->list;
    if (list.empty()) return QString();
    const QString &first = list.front().data;
    // Unchanged since it was made from one string: that string is the text.
    bool whole = list.front().from == 0 && size() == first.size();
    // The same data, at an offset equal to the chunk's place in the text, means nothing was moved
    // or replaced; the size check above rules out a missing end.
    for (size_t i = 0; whole && i < list.size(); ++i)
        whole = list[i].data.constData() == first.constData() && list[i].from == chunks_->starts[i];
    if (whole) return first;
    QString out;
    out.reserve(size());
    for (const Chunk &c : list) out += c.view();
    return out;
}

bool TextSnapshot::equals(QStringView other) const
{
    if (other.size() != size()) return false;
    for (size_t c = 0; c < chunk_count(); ++c)
        if (chunk(c) != other.sliced(chunks_->starts[c], chunk(c).size())) return false;
    return true;
}

bool operator==(const TextSnapshot &a, const QString &b) { return a.equals(b); }

bool operator==(const TextSnapshot &a, QStringView b) { return a.equals(b); }

bool operator==(const TextSnapshot &a, const TextSnapshot &b)
{
    if (a.shares_with(b)) return true;
    if (a.size() != b.size()) return false;
    // Walk both lists at once, comparing the overlap of the current chunks.
    size_t i = 0, j = 0;
    qsizetype ai = 0, bj = 0;
    while (i < a.chunk_count() && j < b.chunk_count()) {
        const QStringView x = a.chunk(i).sliced(ai), y = b.chunk(j).sliced(bj);
        // Chunks are never empty, so n is at least 1 and the walk moves on even when the two texts
        // are cut at different places.
        const qsizetype n = std::min(x.size(), y.size());
        if (x.first(n) != y.first(n)) return false;
        ai += n;
        bj += n;
        if (ai == a.chunk(i).size()) ++i, ai = 0;
        if (bj == b.chunk(j).size()) ++j, bj = 0;
    }
    return true;
}

// Takes over when rest_ has no newline left, as on the first call: loads a chunk, hands out the
// final line, or joins a line from several chunks.
std::optional<QStringView> TextSnapshot::Lines::next_across()
{
    if (done_) return std::nullopt;
    const size_t n = text_.chunk_count();
    if (rest_.isEmpty()) {
        if (chunk_ >= n) {
            // The text is empty, or ends in "\n": one empty line after it.
            done_ = true;
            return QStringView();
        }
        rest_ = text_.chunk(chunk_++);
    }
    qsizetype nl = rest_.indexOf(u'\n');
    if (nl >= 0) {
        const QStringView line = rest_.first(nl);
        rest_ = rest_.sliced(nl + 1);
        return line;
    }
    if (chunk_ >= n) {
        done_ = true;
        return std::exchange(rest_, QStringView());
    }
    // The line runs on into the next chunks.
    QString line = rest_.toString();
    rest_ = QStringView();
    while (chunk_ < n) {
        const QStringView here = text_.chunk(chunk_++);
        nl = here.indexOf(u'\n');
        if (nl >= 0) {
            line += here.first(nl);
            rest_ = here.sliced(nl + 1);
            joined_.push_back(std::move(line));
            return QStringView(joined_.back());
        }
        line += here;
    }
    done_ = true;
    joined_.push_back(std::move(line));
    return QStringView(joined_.back());
}

// Owned by the store and held weakly by the handles, so a handle can tell that the store is gone.
// Ids start at 1 because 0 marks a handle with no listener.
struct TextStoreListeners {
    const TextStore *store = nullptr;
    std::vector<std::pair<quint64, std::function<void()>>> list;
    quint64 next_id = 1;
};

TextListener &TextListener::operator=(TextListener &&other) noexcept
{
    if (this != &other) {
        // Without this the callback registered before would stay in the list with no handle left
        // to remove it.
        stop();
        listeners_ = std::move(other.listeners_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

TextListener::~TextListener() { stop(); }

const TextStore *TextListener::store() const
{
    const std::shared_ptr<TextStoreListeners> listeners = listeners_.lock();
    return listeners ? listeners->store : nullptr;
}

void TextListener::stop()
{
    if (const std::shared_ptr<TextStoreListeners> listeners = listeners_.lock())
        std::erase_if(listeners->list, [this](const auto &entry) { return entry.first == id_; });
    listeners_.reset();
    id_ = 0;
}

TextStore::TextStore() { revision_ = new_text_revision(); }

TextStore::~TextStore()
{
    // The handles see the list go with the store, and fall silent.
    if (listeners_) listeners_->store = nullptr;
}

TextListener TextStore::listen(std::function<void()> changed) const
{
    if (!listeners_) {
        listeners_ = std::make_shared<TextStoreListeners>();
        listeners_->store = this;
    }
    TextListener handle;
    handle.listeners_ = listeners_;
    handle.id_ = listeners_->next_id++;
    listeners_->list.emplace_back(handle.id_, std::move(changed));
    return handle;
}

void TextStore::tell_listeners() const
{
    if (!listeners_) return;
    // A listener may stop listening, its own handle or another's, while it
    // is told: each runs from a copy, and one that went is skipped.
    const std::shared_ptr<TextStoreListeners> hold = listeners_;
    // Callbacks may change the list and invalidate iterators into it, so each id is looked up
    // again. A listener added during the round is first told at the next change.
    std::vector<quint64> ids;
    ids.reserve(hold->list.size());
    for (const auto &entry : hold->list) ids.push_back(entry.first);
    for (const quint64 id : ids) {
        const auto it = std::find_if(hold->list.begin(), hold->list.end(),
                                     [id](const auto &entry) { return entry.first == id; });
        if (it == hold->list.end()) continue;
        const std::function<void()> changed = it->second;
        changed();
    }
}

void TextStore::set(const QString &text)
{
    // The cast picks the snapshot's assignment, leaving journal and listeners alone. A plain
    // assignment to *this would convert the snapshot to a QString and call set() again without
    // end.
    static_cast<TextSnapshot &>(*this) = TextSnapshot(text, new_text_revision());
    journal_.clear();
    tell_listeners();
}

void TextStore::set(const TextSnapshot &other)
{
    static_cast<TextSnapshot &>(*this) = other;
    revision_ = new_text_revision();
    journal_.clear();
    tell_listeners();
}

void TextStore::apply(TextEdit edit)
{
    // Stays valid until chunks_ is replaced near the end; until then at(), mid() and chunk_of()
    // also answer for the old text.
    const Chunks &old = *chunks_;
    if (edit.from < 0 || edit.removed < 0 || edit.from + edit.removed > old.size)
        qFatal("internal error: an edit at %lld (%lld removed) does not fit a text of %lld",
               (long long)edit.from, (long long)edit.removed, (long long)old.size);
    const quint64 before = revision_;
    const qsizetype end = edit.from + edit.removed;
    auto next = std::make_shared<Chunks>();
    if (old.list.empty()) {
        cut(next->list, edit.added, 0, edit.added.size());
    } else {
        // The chunks the edit touches, widened so that what replaces them is
        // not a sliver and does not split a surrogate pair at either end.
        size_t first = chunk_of(edit.from);
        // end - 1 is the last unit removed; asking for end would pull in an untouched chunk when
        // the removal stops at a chunk boundary.
        size_t last = edit.removed > 0 ? chunk_of(end - 1) : first;
        const auto start_of = [&](size_t c) { return old.starts[c]; };
        const auto end_of = [&](size_t c) { return old.starts[c] + old.list[c].size; };
        // Units left in the range: kept head, added text, kept tail. Removing the first 30000
        // units of a 32768-unit chunk leaves 2768, below the limit of 8192, so a neighbour is
        // rebuilt with it.
        const qsizetype rebuilt = edit.from - start_of(first) + edit.added.size() + end_of(last) - end;
        if (rebuilt < CHUNK / 4) {
            if (last + 1 < old.list.size()) ++last;
            else if (first > 0) --first;
        }
        // What the rebuilt range starts and ends with, once rebuilt.
        const auto first_char = [&]() -> QChar {
            if (edit.from > start_of(first)) return at(start_of(first));
            if (!edit.added.isEmpty()) return edit.added.front();
            return end < end_of(last) ? at(end) : QChar();
        };
        const auto last_char = [&]() -> QChar {
            if (end < end_of(last)) return at(end_of(last) - 1);
            if (!edit.added.isEmpty()) return edit.added.back();
            return edit.from > start_of(first) ? at(edit.from - 1) : QChar();
        };
        // An edit can bring a high half ending one chunk next to a low half starting the following
        // one. Taking the neighbour in lets cut() see both and keep them together.
        if (first > 0 && first_char().isLowSurrogate() && old.list[first - 1].view().back().isHighSurrogate()) --first;
        if (last + 1 < old.list.size() && last_char().isHighSurrogate() && old.list[last + 1].view().front().isLowSurrogate())
            ++last;

        next->list.reserve(old.list.size() + 2);
        next->list.insert(next->list.end(), old.list.begin(), old.list.begin() + qsizetype(first));
        const QString head = mid(start_of(first), edit.from - start_of(first));
        const QString tail = mid(end, end_of(last) - end);
        // Cutting head, added text and tail separately puts chunk ends at the seams, so a possible
        // pair there sends the edit through the single joined piece, whatever its size.
        const bool pair_at_seams = (!head.isEmpty() && head.back().isHighSurrogate())
                                   || (!tail.isEmpty() && tail.front().isLowSurrogate());
        if (edit.added.size() > MAX_CHUNK && !pair_at_seams) {
            // A large insertion keeps its own data; only the two ends are copied.
            cut(next->list, head, 0, head.size());
            cut(next->list, edit.added, 0, edit.added.size());
            cut(next->list, tail, 0, tail.size());
        } else {
            QString piece;
            piece.reserve(head.size() + edit.added.size() + tail.size());
            piece += head;
            piece += edit.added;
            piece += tail;
            cut(next->list, piece, 0, piece.size());
        }
        next->list.insert(next->list.end(), old.list.begin() + qsizetype(last) + 1, old.list.end());
    }
    qsizetype at = 0;
    next->starts.reserve(next->list.size());
    for (const Chunk &c : next->list) {
        next->starts.push_back(at);
        at += c.size;
    }
    next->size = at;
    // This may free old, so it must not be used from here on. touches_surrogate() below reads the
    // new text and needs the swap done first; the edit is moved into the journal only after both
    // tests have read it.
    chunks_ = std::move(next);
    revision_ = new_text_revision();
    if (edit.added.size() > EditJournal::MAX_ADDED || touches_surrogate(edit)) journal_.clear();
    else journal_.record(before, revision_, std::move(edit));
    tell_listeners();
}

// Expects the edit to be applied already: its ends in the new text are from and from +
// added.size(). With from = 5 and three units added it looks at units 4 and 5, then 7 and 8. A
// pure removal has one seam, tested twice.
bool TextStore::touches_surrogate(const TextEdit &edit) const
{
    const auto cut_at = [this](qsizetype at) {
        return (at > 0 && at <= size() && this->at(at - 1).isHighSurrogate())
               || (at >= 0 && at < size() && this->at(at).isLowSurrogate());
    };
    return cut_at(edit.from) || cut_at(edit.from + edit.added.size());
}

} // namespace lumen
