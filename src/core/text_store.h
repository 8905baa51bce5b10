#pragma once
// The one owner of a document's text, and the immutable snapshots its
// readers keep.
//
// The text is held in chunks: views into strings that are never changed once
// made. A snapshot is a list of chunks; taking one copies a pointer, and it
// stays as it was for as long as it is kept, on any thread, whatever the
// store does after. An edit builds a new list that shares every chunk it does
// not touch and copies only the one or two it does, so a reader holding the
// whole of a large text costs a keystroke a few kilobytes, not a copy of it.
//
// Invariants of every list: no chunk is empty, none is longer than
// TextSnapshot::MAX_CHUNK, and no chunk ends between the two halves of a
// surrogate pair. A chunk converts to UTF-8 on its own exactly as it does
// within the whole text.
#include "core/text_edits.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumen {

// A new name for a text, unique in the process (never 0): a reader that
// holds a revision knows the text has not changed while the name is the same.
quint64 new_text_revision();

class TextSnapshot {
public:
    // A chunk's usual size when a text is cut up, and the most any holds.
    static constexpr qsizetype CHUNK = 32 * 1024;
    static constexpr qsizetype MAX_CHUNK = 2 * CHUNK;

    TextSnapshot();
    // `text` cut into chunks that all view its data (no copy), named
    // `revision` (0: a text with no name). Implicit, so that a string can be
    // handed wherever a snapshot is read.
    TextSnapshot(const QString &text, quint64 revision = 0); // NOLINT(google-explicit-constructor)
    TextSnapshot(const char *utf8) : TextSnapshot(QString::fromUtf8(utf8)) {} // NOLINT(google-explicit-constructor)

    quint64 revision() const { return revision_; }
    // Read access named as QString names it, so that code reading a string
    // reads a snapshot the same way. Each is O(log chunks) per character.
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    QChar at(qsizetype i) const;
    QString mid(qsizetype from, qsizetype n = -1) const;
    qsizetype count(QChar c) const;
    bool contains(QStringView what) const;
    bool startsWith(QChar c) const { return !isEmpty() && at(0) == c; }
    QByteArray toUtf8() const;
    // The whole text in one string: the data of the string it was made from
    // when nothing has changed since, a copy otherwise.
    QString toString() const;
    operator QString() const { return toString(); } // NOLINT(google-explicit-constructor)

    // Whether the two hold the very same chunk list: then they are the same
    // text, known without comparing it.
    bool shares_with(const TextSnapshot &other) const { return chunks_ == other.chunks_; }

    size_t chunk_count() const;
    QStringView chunk(size_t i) const;

    // The text line by line, without the "\n" that ends each; a last line
    // follows the last "\n", so an empty text has one empty line. A line
    // within one chunk is a view of it; one that runs across chunks is joined
    // into a string the reader keeps, so every line stays valid as long as
    // the reader and the snapshot live.
    class Lines {
    public:
        explicit Lines(const TextSnapshot &text) : text_(text) {}
        std::optional<QStringView> next()
        {
            // Most lines lie within a chunk: found here, without a call.
            if (const qsizetype nl = done_ ? -1 : rest_.indexOf(u'\n'); nl >= 0) {
                const QStringView line = rest_.first(nl);
                rest_ = rest_.sliced(nl + 1);
                return line;
            }
            return next_across();
        }

    private:
        std::optional<QStringView> next_across();

        const TextSnapshot &text_;
        size_t chunk_ = 0;  // the next chunk to read
        QStringView rest_;  // what is left of the chunk before it
        bool done_ = false;
        std::deque<QString> joined_;
    };

    friend bool operator==(const TextSnapshot &a, const TextSnapshot &b);
    friend bool operator==(const TextSnapshot &a, const QString &b);
    friend bool operator==(const TextSnapshot &a, QStringView b);

protected:
    struct Chunk {
        QString data; // never written to while a chunk views it
        qsizetype from = 0;
        qsizetype size = 0;
        QStringView view() const { return QStringView(data).sliced(from, size); }
    };
    struct Chunks {
        std::vector<Chunk> list;
        std::vector<qsizetype> starts; // where each chunk starts in the text
        qsizetype size = 0;
    };
    static void cut(std::vector<Chunk> &out, const QString &data, qsizetype from, qsizetype size);
    // The chunk holding the character at `i` (the last one for the end).
    size_t chunk_of(qsizetype i) const;
    bool equals(QStringView other) const;

    std::shared_ptr<const Chunks> chunks_;
    quint64 revision_ = 0;
};

class TextStore;
struct TextStoreListeners;

// One listener of a TextStore, made by TextStore::listen(): told after each
// change of the store's text, until this handle goes or the store does. A
// handle may outlive its store; it then hears nothing and names no store.
class TextListener {
public:
    TextListener() = default;
    TextListener(TextListener &&other) noexcept = default;
    TextListener &operator=(TextListener &&other) noexcept;
    ~TextListener();

    // The store listened to; null once it is gone, or when none was.
    const TextStore *store() const;

private:
    friend class TextStore;
    void stop();

    std::weak_ptr<TextStoreListeners> listeners_;
    quint64 id_ = 0;
};

// The text a tab owns: the current snapshot, which it replaces edit by edit,
// and the journal of those edits. Used on one thread; what it hands out (a
// snapshot, edits) may go anywhere. Its listeners hold its address, so it
// stays where it was made.
class TextStore : public TextSnapshot {
public:
    TextStore();
    ~TextStore();
    TextStore(const TextStore &) = delete;
    TextStore &operator=(const TextStore &) = delete;

    // The text as it stands now, unaffected by later edits.
    TextSnapshot snapshot() const { return *this; }
    // A new text, its data shared (no copy), with a new revision. The
    // journal starts over: a reader behind it takes the whole text.
    void set(const QString &text);
    TextStore &operator=(const QString &text)
    {
        set(text);
        return *this;
    }
    // The same text as `other` (sharing its chunks), under a new revision;
    // the journal starts over.
    void set(const TextSnapshot &other);
    // Replaces [edit.from, edit.from + edit.removed) by edit.added, under a
    // new revision. The edit goes into the journal unless it adds more than
    // the journal holds or starts or ends next to half a surrogate pair (a
    // reader converting the edit alone would then encode those characters
    // differently from the whole text): then the journal starts over. An
    // edit that does not fit the text is a caller's fault and fatal.
    void apply(TextEdit edit);
    // The edits from the text named `revision` to this one; none when the
    // journal does not hold the whole way.
    std::optional<std::vector<TextEdit>> edits_since(quint64 revision) const
    {
        return journal_.between(revision, revision_);
    }

    // `changed` runs after every change of the text (set() or apply()), on
    // this store's thread, with the new text in place; it may read the
    // store but not change it. It runs until the handle goes.
    // Listening reads, so a reader holding the store as const may listen.
    [[nodiscard]] TextListener listen(std::function<void()> changed) const;

private:
    bool touches_surrogate(const TextEdit &edit) const;
    void tell_listeners() const;

    EditJournal journal_;
    mutable std::shared_ptr<TextStoreListeners> listeners_; // made by the first listen()
};

} // namespace lumen
