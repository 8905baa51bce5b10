#pragma once
// Edits of a document's text, so that a reader holding an older form of it
// can catch up on what changed instead of taking the whole text again. The
// preview's render thread keeps its own UTF-8 of the text this way, which a
// whole new text would make it convert again.
#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace lumen {

// The UTF-16 units [from, from + removed) of a text became `added`.
struct TextEdit {
    qsizetype from = 0;
    qsizetype removed = 0;
    QString added;

    // Whether the edit, now applied to `after`, starts or ends between the
    // two halves of a surrogate pair (or next to a lone half that may have
    // been one). A reader converting the edit alone would then encode those
    // characters differently from the whole text.
    bool touches_surrogate(const QString &after) const;
};

// The edits between revisions of one text, newest last. Bounded: a reader
// too far behind takes the whole text.
class EditJournal {
public:
    // `edit` took the text named `before` to the one named `after`. A gap
    // (`before` is not the last recorded text) starts the journal over.
    void record(quint64 before, quint64 after, TextEdit edit);
    // The edits that take the text named `from` to the one named `to`; none
    // when the journal does not hold the whole way.
    std::optional<std::vector<TextEdit>> between(quint64 from, quint64 to) const;
    void clear();

    static constexpr size_t MAX_EDITS = 256;
    static constexpr qsizetype MAX_ADDED = 1 << 20; // UTF-16 units held in all `added`

private:
    struct Entry {
        quint64 before = 0, after = 0;
        TextEdit edit;
    };
    std::deque<Entry> entries_;
    qsizetype added_ = 0;
};

} // namespace lumen
