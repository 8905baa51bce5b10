#pragma once
// Very long lines held as several blocks of the editor's document.
//
// QPlainTextEdit lays out a whole block on every change in it, so a keystroke
// in a line of a million characters costs as much as laying out a million
// characters. A line longer than MAX_PIECE is therefore held as pieces of
// about PIECE characters, each its own block; the block separator in front of
// a continuation piece carries PIECE_MARK in its character format. The pieces
// are display only: the text the rest of the program sees (the logical text)
// has no break there, and every position handed out or taken in is a logical
// one.
//
// The mark sits in the separator's character format rather than in the block
// format because QTextCursor::insertBlock gives the new block the current
// block's format but takes the separator's character format from the text
// before the cursor: Enter or a paste inside a piece never makes a new marked
// separator. The one exception, text inserted into an empty continuation
// piece, is why empty continuation pieces are removed right after the edit
// that leaves one.
#include "core/text_position.h"

#include <QObject>
#include <QTextBlock>
#include <QTextCharFormat>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace lumen {

class LinePieces : public QObject {
    Q_OBJECT
public:
    // Follows `document` from now on; connect to it before anything else
    // that maps positions, so the mapping is current when they hear of a change.
    explicit LinePieces(QTextDocument *document);

    // A block longer than MAX_PIECE is cut into pieces of PIECE characters.
    // Each piece starts a row of its own, so lines of ordinary length (up
    // to CodeEditor::LONG_LINE, which wraps anywhere past it) stay whole;
    // a keystroke costs about as much as laying out one piece, and a piece
    // that typing grows to MAX_PIECE is cut again.
    static constexpr int PIECE = 1000;
    static constexpr int MAX_PIECE = 5000;
    static constexpr int PIECE_MARK = QTextFormat::UserProperty + 0x4c50;

    static bool is_continuation(const QTextBlock &block);
    static QTextCharFormat separator_format();

    bool any() const { return !separators_.empty(); }
    // The logical text's length, line count, characters and text.
    int length() const;
    int line_count() const;
    QChar char_at(int offset) const;
    QString text() const;
    QString text(int from, int to) const;

    int to_logical(int position) const;
    // Where a logical offset is in the document; at a piece boundary, the
    // start of the later piece.
    int to_document(int offset) const;

    // The first and the last piece of the line `block` belongs to, and that
    // line's number. Each costs a binary search, not a walk over the pieces.
    QTextBlock line_start(const QTextBlock &block) const;
    QTextBlock line_end(const QTextBlock &block) const;
    int line_number(const QTextBlock &block) const;
    TextPosition line_column(int position) const;
    // The document position of a logical line and column, both clamped.
    int position_of(TextPosition position) const;

    // Where a move by one word from document position `position` ends, as
    // QTextCursor's PreviousWord or NextWord would in the logical line: a
    // piece boundary inside a word does not stop it.
    int word_move(int position, bool back) const;

    // Replaces the whole document with `text`, its long lines in pieces, with
    // a fresh undo history. `set_plain_text` puts text into the document.
    template <typename SetPlainText> void set_text(const QString &text, SetPlainText set_plain_text)
    {
        std::vector<int> marks;
        const QString pieced = cut_text(text, marks);
        // A fresh history holds no marks either: until one is made, no
        // change needs looking for them.
        marked_ = !marks.empty();
        set_plain_text(pieced);
        mark_separators(marks);
    }

    // Inside an open edit block: cuts the blocks touching [from, to] that
    // are longer than MAX_PIECE and drops empty continuation pieces there.
    // The logical text stays as it is.
    void normalize(int from, int to);
    // Normalizes what edits made by the widget itself left, joined to the
    // edit's own undo step. Skipped after an undo or redo: the states on the
    // undo stack are normalized already, and a new step would drop the redo
    // history.
    void normalize_pending();

signals:
    // The logical text's characters [from, from + removed) became [from, from + added).
    void changed(int from, int removed, int added);

private:
    void on_contents_change(int from, int removed, int added);
    bool needs_normalizing(int from, int to) const;
    // `text` with its long lines cut by U+2029; the cuts' positions in the
    // result go to `marks`.
    static QString cut_text(const QString &text, std::vector<int> &marks);
    void mark_separators(const std::vector<int> &marks);
    // Marked separators before document position `position`.
    int separators_before(int position) const;
    // The first block of logical line `line` (clamped).
    QTextBlock first_block_of(int line) const;

    QTextDocument *document_;
    // Document positions of the marked separators, ascending.
    std::vector<int> separators_;
    int characters_ = 1; // the document's characterCount()
    bool marked_ = true; // whether the document or its history may hold marks
    int pending_from_ = -1, pending_to_ = -1;
    bool pending_posted_ = false;
};

} // namespace lumen
