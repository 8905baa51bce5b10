/*
 * Keeps the map between a QTextDocument whose overlong lines are held as several blocks and the
 * logical text without those breaks. One ascending list of marked separator positions carries it:
 * counting the separators before a place turns document positions into logical offsets and back,
 * and the line, column and text lookups build on that count. On contentsChange the list and
 * character count are updated first, then a cut is queued if a block needs one, then the change is
 * announced in logical offsets. A whole text being loaded is cut before it enters the document,
 * and its separators are marked afterwards.
 */
#include "editor/code_editor_pieces.h"

#include "core/long_lines.h"

#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace lumen {

namespace {

// The characters QTextCursor::insertText turns into block separators ("\r\n"
// is one of them as a pair).
bool breaks_block(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

} // namespace

// The document is the QObject parent and so owns this object. The list starts empty and is filled
// only from changes heard after the connection.
LinePieces::LinePieces(QTextDocument *document) : QObject(document), document_(document)
{
    characters_ = document_->characterCount();
    connect(document_, &QTextDocument::contentsChange, this, &LinePieces::on_contents_change);
}

bool LinePieces::is_continuation(const QTextBlock &block)
{
    // A block's charFormat() is that of the separator in front of it. The first block has none,
    // hence the position test.
    return block.isValid() && block.position() > 0 && block.charFormat().hasProperty(PIECE_MARK);
}

QTextCharFormat LinePieces::separator_format()
{
    QTextCharFormat format;
    format.setProperty(PIECE_MARK, true);
    return format;
}

// Takes off the last block's end and the marked separators: 13 characters with 2 separators make a
// logical length of 10.
int LinePieces::length() const { return characters_ - 1 - int(separators_.size()); }
int LinePieces::line_count() const { return document_->blockCount() - int(separators_.size()); }

int LinePieces::separators_before(int position) const
{
    // Counts strictly smaller positions, so both sides of a piece boundary share one logical
    // offset. With separators at 3 and 7, position 3 has none before it and gives 3; position 4
    // has one and also gives 3.
    return int(std::lower_bound(separators_.begin(), separators_.end(), position) - separators_.begin());
}

int LinePieces::to_logical(int position) const { return position - separators_before(position); }

int LinePieces::to_document(int offset) const
{
    // The i-th separator sits at logical offset separators_[i] - i, which
    // never decreases with i.
    int lo = 0, hi = int(separators_.size());
    // Finds how many separators lie at or before the offset. With separators at 3 and 7 their
    // logical offsets are 3 and 6, so offset 3 passes one and becomes position 4, while offset 2
    // stays 2.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (separators_[size_t(mid)] - mid <= offset) lo = mid + 1;
        else hi = mid;
    }
    return offset + lo;
}

QChar LinePieces::char_at(int offset) const
{
    // to_document() steps past marked separators, so a paragraph separator read here is a real
    // line break or the end of the last block.
    const QChar c = document_->characterAt(to_document(offset));
    return c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
}

QString LinePieces::text() const
{
    // toPlainText() would turn no-break spaces into spaces and line
    // separators into line feeds; the raw text keeps them.
    QString raw = document_->toRawText();
    const int end = characters_ - 1; // the last block's end is no character of the text
    QString text;
    if (separators_.empty()) {
        // In place: a copy would cost a second whole text at once.
        raw.truncate(end);
        text = std::move(raw);
    } else {
        text.reserve(end - int(separators_.size()));
        int from = 0;
        for (const int s : separators_) {
            text.append(QStringView(raw).sliced(from, s - from));
            from = s + 1;
        }
        text.append(QStringView(raw).sliced(from, std::max(0, end - from)));
    }
    // Comes after the marked separators are left out; earlier, they would turn into line feeds as
    // well.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QString LinePieces::text(int from, int to) const
{
    if (from >= to) return {};
    if (from == 0 && to == length()) return text();
    const int doc_from = to_document(from), doc_to = to_document(to);
    QTextCursor cursor(document_);
    cursor.setPosition(doc_from);
    cursor.setPosition(doc_to, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    const auto first = std::lower_bound(separators_.begin(), separators_.end(), doc_from);
    const auto last = std::lower_bound(first, separators_.end(), doc_to);
    // Removes from the back so the earlier indices stay valid. With separators at 3 and 7, the
    // range 2 to 5 selects positions 2 up to 6, and the separator at 3 is dropped at index 1,
    // leaving three characters.
    for (auto it = last; it != first;) text.remove(*--it - doc_from, 1);
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QTextBlock LinePieces::first_block_of(int line) const
{
    // A block's logical line, its number less the continuation pieces up
    // to it, never decreases with its number: the line's first block is the
    // lowest number that reaches `line`.
    line = std::clamp(line, 0, line_count() - 1);
    // The line's first block has at least `line` blocks before it, and at most one more for each
    // separator, which bounds the search.
    int lo = line, hi = std::min(line + int(separators_.size()), document_->blockCount() - 1);
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (line_number(document_->findBlockByNumber(mid)) >= line) hi = mid;
        else lo = mid + 1;
    }
    return document_->findBlockByNumber(lo);
}

QTextBlock LinePieces::line_start(const QTextBlock &block) const
{
    if (!is_continuation(block)) return block;
    return first_block_of(line_number(block));
}

QTextBlock LinePieces::line_end(const QTextBlock &block) const
{
    if (!is_continuation(block.next())) return block;
    const int line = line_number(block);
    // The last piece is the block just before the next line's first one; the last line has no next
    // and ends with the document.
    return line + 1 < line_count() ? first_block_of(line + 1).previous() : document_->lastBlock();
}

int LinePieces::line_number(const QTextBlock &block) const
{
    // A continuation's own separator lies before its position and is counted. If blocks 1 and 2
    // continue block 0, block 2 gives 2 - 2 = 0 and an unmarked block 3 gives 3 - 2 = 1.
    return block.blockNumber() - separators_before(block.position());
}

TextPosition LinePieces::line_column(int position) const
{
    const QTextBlock first = line_start(document_->findBlock(position));
    return {line_number(first), to_logical(position) - to_logical(first.position())};
}

int LinePieces::position_of(TextPosition position) const
{
    const int line = int(std::clamp<qsizetype>(position.line, 0, line_count() - 1));
    const QTextBlock block = separators_.empty() ? document_->findBlockByNumber(line) : first_block_of(line);
    const QTextBlock last = line_end(block);
    const int start = to_logical(block.position());
    // length() includes the block's separator, so one less is the end of the line's text; a larger
    // column is clamped there.
    const int end = to_logical(last.position() + last.length() - 1);
    return to_document(start + int(std::clamp<qsizetype>(position.column, 0, end - start)));
}

void LinePieces::on_contents_change(int from, int removed, int added)
{
    // These three values need the old separators and character count, so they are taken before
    // either is touched.
    const int old_length = length();
    const int logical_from = to_logical(from);
    const int old_end = std::min(to_logical(from + removed), old_length);

    const auto first = std::lower_bound(separators_.begin(), separators_.end(), from);
    const auto last = std::lower_bound(first, separators_.end(), from + removed);
    auto at = separators_.erase(first, last);
    // Separators behind the change move with the text: with 2 characters removed and 5 added at
    // 10, one at 20 moves to 23.
    for (auto it = at; it != separators_.end(); ++it) *it += added - removed;
    // The separators now in [from, from + added) are those in front of the
    // blocks that start in (from, from + added].
    std::vector<int> found;
    for (QTextBlock b = document_->findBlock(from); marked_ && b.isValid() && b.position() <= from + added;
         b = b.next()) {
        const int separator = b.position() - 1;
        if (separator >= from && separator < from + added && is_continuation(b)) found.push_back(separator);
    }
    // `at` is the first separator behind the changed range, so inserting there keeps the list
    // ascending, as the binary searches require.
    separators_.insert(at, found.begin(), found.end());
    characters_ = document_->characterCount();

    // Measured with the updated list and count. A marked separator inserted alone adds one
    // document character but no logical one, so it is announced as 0 removed, 0 added.
    const int new_end = std::min(to_logical(from + added), length());
    if (removed || added) {
        if (needs_normalizing(from, from + added)) {
            pending_from_ = pending_from_ < 0 ? from : std::min(pending_from_, from);
            // An end still pending from an earlier change is shifted by this one's growth before
            // the two ranges are merged.
            pending_to_ = std::max(pending_to_ < 0 ? 0 : pending_to_ + added - removed, from + added);
            if (!pending_posted_) {
                pending_posted_ = true;
                // Queued because the cut is itself an edit and would otherwise run inside the
                // document's notification of this one. One posted call serves the changes that
                // arrive before it runs.
                QMetaObject::invokeMethod(this, [this] {
                    pending_posted_ = false;
                    normalize_pending();
                }, Qt::QueuedConnection);
            }
        }
        emit changed(logical_from, std::max(0, old_end - logical_from), std::max(0, new_end - logical_from));
    }
}

bool LinePieces::needs_normalizing(int from, int to) const
{
    const QTextBlock last = document_->findBlock(to);
    for (QTextBlock b = document_->findBlock(from); b.isValid(); b = b.next()) {
        // length() counts the separator, so a block of length 1 is empty.
        if (b.length() - 1 > MAX_PIECE || (b.length() == 1 && marked_ && is_continuation(b))) return true;
        if (b == last) break;
    }
    return false;
}

void LinePieces::normalize(int from, int to)
{
    QTextCursor cursor(document_);
    std::vector<QTextBlock> blocks;
    const QTextBlock last = document_->findBlock(to);
    for (QTextBlock b = document_->findBlock(from); b.isValid(); b = b.next()) {
        // The blocks are collected before any edit, since cutting and joining alter the chain
        // being walked.
        if (b.length() - 1 > MAX_PIECE || (b.length() == 1 && marked_ && is_continuation(b))) blocks.push_back(b);
        if (b == last) break;
    }
    // From the end back, so the positions still to visit stay where they are.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const QTextBlock &b = *it;
        const int start = b.position();
        if (b.length() == 1) {
            // Selecting the separator in front and removing it joins the empty piece to the block
            // before; the logical text does not change.
            cursor.setPosition(start - 1);
            cursor.setPosition(start, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            continue;
        }
        // Set before the first insertion: with it off, on_contents_change() does not look for
        // marks and would leave the new separators counted as real line breaks.
        marked_ = true;
        const QString text = b.text();
        const std::vector<qsizetype> cuts = piece_cuts(text, PIECE);
        const QTextBlockFormat format = b.blockFormat();
        // Cuts are offsets into the uncut block, so they are made from the last to the first; an
        // inserted separator would shift the later ones.
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
            cursor.setPosition(start + int(*cut));
            cursor.insertBlock(format, separator_format());
        }
    }
}

void LinePieces::normalize_pending()
{
    if (pending_from_ < 0) return;
    const int end = document_->characterCount() - 1;
    // The document may have shrunk since the range was noted, so both ends are clamped to it.
    const int from = std::clamp(pending_from_, 0, end), to = std::clamp(pending_to_, from, end);
    // Cleared before editing, because the cut comes back through on_contents_change(), which may
    // note a new range.
    pending_from_ = pending_to_ = -1;
    if (document_->availableRedoSteps() > 0 || !needs_normalizing(from, to)) return;
    QTextCursor cursor(document_);
    cursor.joinPreviousEditBlock();
    normalize(from, to);
    cursor.endEditBlock();
}

QString LinePieces::cut_text(const QString &text, std::vector<int> &marks)
{
    QString pieced;
    int document_position = 0; // "\r\n" is one separator there
    qsizetype line_from = 0;
    const qsizetype n = text.size();
    auto flush_line = [&](qsizetype line_to) {
        const QStringView line = QStringView(text).sliced(line_from, line_to - line_from);
        qsizetype done = 0;
        if (line.size() > MAX_PIECE) {
            for (const qsizetype cut : piece_cuts(line, PIECE)) {
                pieced.append(line.sliced(done, cut - done));
                document_position += int(cut - done);
                // Marks count the separators already put in: cuts at 1000 and 2000 in the first
                // line give marks 1000 and 2001.
                marks.push_back(document_position);
                pieced.append(QChar::ParagraphSeparator);
                ++document_position;
                done = cut;
            }
        }
        pieced.append(line.sliced(done));
        document_position += int(line.size() - done);
    };
    bool cut_any = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (!breaks_block(text[i])) continue;
        if (!cut_any && i - line_from <= MAX_PIECE) { // the common case: copy nothing yet
            document_position += int(i - line_from);
        } else {
            // The first long line ends the copy-free path, so everything before it is caught up in
            // one go; from here on lines and breaks are appended as they come.
            if (!cut_any) pieced = text.left(line_from);
            cut_any = true;
            flush_line(i);
        }
        const qsizetype separator_length = (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        if (cut_any) pieced.append(QStringView(text).sliced(i, separator_length));
        document_position += 1;
        i += separator_length - 1;
        line_from = i + 1;
    }
    // No line was too long: the text goes back as it came, with no marks.
    if (!cut_any && n - line_from <= MAX_PIECE) return text;
    if (!cut_any) pieced = text.left(line_from);
    flush_line(n);
    return pieced;
}

void LinePieces::mark_separators(const std::vector<int> &marks)
{
    if (marks.empty()) return;
    // Marking is part of loading the text, not an edit to undo.
    const bool undo = document_->isUndoRedoEnabled();
    // Switching undo off also clears the undo stack, so this suits only a text that has just been
    // loaded.
    document_->setUndoRedoEnabled(false);
    QTextCursor cursor(document_);
    cursor.beginEditBlock();
    const QTextCharFormat format = separator_format();
    for (const int s : marks) {
        cursor.setPosition(s);
        cursor.setPosition(s + 1, QTextCursor::KeepAnchor);
        // Until now these separators counted as real line breaks. The format change is reported as
        // a contents change, from which on_contents_change() picks up the marks.
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
    document_->setUndoRedoEnabled(undo);
}

int LinePieces::word_move(int position, bool back) const
{
    const QTextBlock block = document_->findBlock(position);
    const QTextBlock first = line_start(block), last = line_end(block);
    const int start = to_logical(first.position());
    const int end = to_logical(last.position() + last.length() - 1);
    const int at = to_logical(position);
    if (back ? at == start : at == end) {
        // Into the line before or after: a real line break, which the
        // cursor's own move handles.
        QTextCursor c(document_);
        c.setPosition(position);
        c.movePosition(back ? QTextCursor::PreviousWord : QTextCursor::NextWord);
        return c.position();
    }
    // The move the cursor makes in a block, made in the logical line: a
    // layout of the text around the position, grown until the move ends
    // inside it rather than at its edge, where a cut word would look whole.
    const int context = 64; // on the far side, for the characters' attributes
    for (int reach = 4096;; reach *= 2) {
        const int from = back ? std::max(start, at - reach) : std::max(start, at - context);
        const int to = back ? std::min(end, at + context) : std::min(end, at + reach);
        QTextLayout layout(text(from, to));
        const int moved = back ? layout.previousCursorPosition(at - from, QTextLayout::SkipWords)
                               : layout.nextCursorPosition(at - from, QTextLayout::SkipWords);
        // A backward move landing at 0 of a window that does not begin the line may have met a cut
        // word, so the reach doubles from 4096 to 8192 and so on. The loop ends at the latest when
        // the window reaches the line's start or end.
        const bool conclusive = back ? (moved > 0 || from == start) : (moved < to - from || to == end);
        if (conclusive) return to_document(from + moved);
    }
}

} // namespace lumen
