// Very long lines held in display pieces, against a plain string: random
// edits (as a replace, a paste and typing make them), undo and redo. The
// logical text, its characters, lines and every position mapped through
// the pieces must be what the string says; the pieces must stay within
// their size, none empty, none starting inside a surrogate pair; undo and
// redo must only ever go back and forth between texts the string had.
#include "editor/code_editor_pieces.h"
#include "fuzz_check.h"

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <fuzzer/FuzzedDataProvider.h>

using namespace lumen;

namespace {

QString made_text(FuzzedDataProvider &in)
{
    static const char16_t *const units[] = {u"a", u" ", u"\n", u"\U0001F600", u"e\u0301", u"\u2029", u"\t", u"xyz "};
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return QString::fromUtf8(in.ConsumeRandomLengthString(32));
    case 1: {
        // A run long enough to need pieces.
        const QString unit = QString::fromUtf16(units[in.ConsumeIntegralInRange<size_t>(0, std::size(units) - 1)]);
        return unit.repeated(in.ConsumeIntegralInRange(1, 3 * LinePieces::MAX_PIECE) / int(unit.size()) + 1);
    }
    default: {
        const QChar c(in.ConsumeIntegralInRange<char16_t>(0x20, 0xFFFF));
        return QString(c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
    }
    }
}

// Text as the editor's document takes it in: CR LF, a lone CR and the block
// separators Qt knows all start a new block, which reads back as '\n'.
QString as_inserted(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar c : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(0xFDD0), QChar(0xFDD1)}) text.replace(c, u'\n');
    return text;
}

TextPosition model_position(const QString &text, qsizetype offset)
{
    const qsizetype start = offset == 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
    return {int(text.left(offset).count(u'\n')), int(offset - start)};
}

void check(const QTextDocument &doc, const LinePieces &pieces, const QString &model, FuzzedDataProvider &in)
{
    FUZZ_CHECK(pieces.length() == model.size());
    FUZZ_CHECK(pieces.line_count() == model.count(u'\n') + 1);
    FUZZ_CHECK(pieces.text() == model);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        FUZZ_CHECK(b.length() - 1 <= LinePieces::MAX_PIECE);
        if (!LinePieces::is_continuation(b)) continue;
        FUZZ_CHECK(b.length() > 1 && !b.text().front().isLowSurrogate());
    }
    for (int probe = 0; probe < 4; ++probe) {
        const int offset = in.ConsumeIntegralInRange(0, int(model.size()));
        const int position = pieces.to_document(offset);
        FUZZ_CHECK(pieces.to_logical(position) == offset);
        const TextPosition at = model_position(model, offset);
        FUZZ_CHECK(pieces.line_column(position) == at);
        FUZZ_CHECK(pieces.position_of(at) == position);
        FUZZ_CHECK(pieces.line_number(doc.findBlock(position)) == at.line);
        if (offset < model.size()) FUZZ_CHECK(pieces.char_at(offset) == model[offset]);
        const int to = in.ConsumeIntegralInRange(offset, int(model.size()));
        FUZZ_CHECK(pieces.text(offset, to) == model.mid(offset, to - offset));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the font caches it holds stay reachable at exit
    // instead of going with thread storage and showing as leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    QTextDocument doc;
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    LinePieces pieces(&doc);
    QString model = as_inserted(made_text(in));
    pieces.set_text(model, [&](const QString &pieced) { doc.setPlainText(pieced); });
    // Every text the document had, in order; `now` is the one it has.
    std::vector<QString> history{model};
    size_t now = 0;
    for (int step = 0; step < 32 && in.remaining_bytes() > 0; ++step) {
        const int op = in.ConsumeIntegralInRange(0, 5);
        if (op <= 3) {
            qsizetype from = in.ConsumeIntegralInRange<qsizetype>(0, model.size());
            qsizetype to = in.ConsumeIntegralInRange<qsizetype>(from, std::min(model.size(), from + 200));
            // The editor's positions are whole characters.
            if (from > 0 && from < model.size() && model[from].isLowSurrogate()) --from;
            if (to > 0 && to < model.size() && model[to].isLowSurrogate()) ++to;
            const QString added = as_inserted(made_text(in));
            // Nothing replaced by nothing is no edit: the document's redo
            // steps stay, and so does the history.
            if (from == to && added.isEmpty()) continue;
            QTextCursor c(&doc);
            c.setPosition(pieces.to_document(int(from)));
            c.setPosition(pieces.to_document(int(to)), QTextCursor::KeepAnchor);
            if (op == 0) {
                // Typing: the widget's own edit, an edit block of its own,
                // cut afterwards within that step (as before the next key).
                c.beginEditBlock();
                c.insertText(added);
                c.endEditBlock();
                pieces.normalize_pending();
            } else {
                // A replace or a paste: cut within its own undo step.
                c.beginEditBlock();
                const int start = c.selectionStart();
                c.insertText(added);
                pieces.normalize(start, c.position());
                c.endEditBlock();
            }
            model.replace(from, to - from, added);
            history.resize(now + 1);
            history.push_back(model);
            now = history.size() - 1;
        } else {
            const bool undo = op == 4;
            if (undo ? !doc.isUndoAvailable() : !doc.isRedoAvailable()) continue;
            undo ? doc.undo() : doc.redo();
            pieces.normalize_pending();
            model = pieces.text();
            // Typing steps may merge into one undo step: the text is one the
            // history holds, earlier on an undo, later on a redo.
            bool found = false;
            if (undo) {
                for (size_t i = now; i-- > 0 && !found;) found = history[i] == model ? (now = i, true) : false;
            } else {
                for (size_t i = now + 1; i < history.size() && !found; ++i) found = history[i] == model ? (now = i, true) : false;
            }
            FUZZ_CHECK(found);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        check(doc, pieces, model, in);
    }
    // Undoing everything gives back the start exactly.
    while (doc.isUndoAvailable()) doc.undo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    FUZZ_CHECK(pieces.text() == history.front());
    return 0;
}
