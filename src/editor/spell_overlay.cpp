#include "editor/spell_overlay.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/spelling.h"
#include "editor/theme_colors.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <array>

namespace lumen {

namespace {

constexpr int MAX_SUGGESTIONS = 6;

// What the underlines' places depend on besides the text: the line count,
// the width lines wrap at and the line height (the zoom).
std::array<qreal, 3> layout_key(const QTextLayout *layout)
{
    const QTextLine first = layout->lineAt(0);
    return {qreal(layout->lineCount()), first.width(), first.height()};
}

// A red that reads on both the light and the dark background.
QColor underline_color(const Palette &palette)
{
    return theme::color(palette.background).lightnessF() < 0.5 ? QColor(255, 107, 107) : QColor(214, 40, 40);
}

// Draws arcs 2 wide, in turn above and below y, the last one cut at x1: from 10 to 15 they end at
// 12, 14 and 15. The control point lies 1.5 off the line, so a full arc peaks at 0.75.
void wavy_line(QPainter &p, qreal x0, qreal x1, qreal y)
{
    constexpr qreal half = 2.0, height = 1.5;
    QPainterPath path(QPointF(x0, y));
    bool up = true;
    for (qreal x = x0; x < x1; x += half, up = !up)
        path.quadTo(x + half / 2, y + (up ? -height : height), std::min(x + half, x1), y);
    p.drawPath(path);
}

} // namespace

struct SpellOverlay::Result : QTextBlockUserData {
    // One stretch of wavy line under misspelt[word], relative to the
    // block's top left.
    struct Underline {
        size_t word;
        qreal x0, x1, y;
    };
    quint64 revision = 0;
    int previous_state = 0;
    // The column of the word left unchecked, the one the caret ends while it
    // is typed (-1: every word was checked).
    int unchecked_end = -1;
    std::vector<writing::WordRange> misspelt;
    // Where the underlines go, for the layout they were measured in (see
    // layout_key): measuring takes the line's shaping, which Qt does not
    // keep between paints.
    std::vector<Underline> underlines;
    std::array<qreal, 3> measured_for{-1, -1, -1};
};

SpellOverlay::SpellOverlay(CodeEditor *editor) : QObject(editor), editor_(editor)
{
    // The removed count is not needed: removed blocks took their results with them, and from to
    // from + added covers the blocks left to recheck.
    connect(editor->document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { drop_results(from, added); });
}

void SpellOverlay::set_spelling(Spelling *spelling)
{
    if (spelling_) disconnect(spelling_, nullptr, this, nullptr);
    spelling_ = spelling;
    // The empty qOverload picks the update() that takes no arguments out of the overloads.
    if (spelling_) connect(spelling_, &Spelling::changed, editor_->viewport(), qOverload<>(&QWidget::update));
    editor_->viewport()->update();
}

void SpellOverlay::drop_results(int from, int added)
{
    QTextDocument *doc = editor_->document();
    // Past the end of the text this is an invalid block, which equals none in the loop, so the
    // loop then runs to the last block.
    const QTextBlock last = doc->findBlock(from + added);
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        if (b.userData()) b.setUserData(nullptr);
        if (b == last) break;
    }
}

const std::vector<writing::WordRange> &SpellOverlay::misspelt(const QTextBlock &block)
{
    static const std::vector<writing::WordRange> none;
    Result *result = checked(block, -1);
    return result ? result->misspelt : none;
}

SpellOverlay::Result *SpellOverlay::checked(const QTextBlock &block, int unchecked_end)
{
    if (!spelling_ || !spelling_->ready()) return nullptr;
    const QTextBlock previous = block.previous();
    // A continuation piece of a long line has no line start of its own: it
    // is read as paragraph text, as the line it belongs to mostly is.
    const bool continuation = LinePieces::is_continuation(block);
    const int state = continuation ? md::LineState::paragraph().encode() : previous.isValid() ? previous.userState() : -1;
    auto *result = static_cast<Result *>(block.userData());
    // A result that checked every word serves any caret; one that left the
    // typed word out serves only while the caret still ends that word.
    if (result && result->revision == spelling_->revision() && result->previous_state == state
        && (result->unchecked_end < 0 || result->unchecked_end == unchecked_end))
        return result;
    if (!result) {
        result = new Result;
        QTextBlock(block).setUserData(result);
    }
    result->revision = spelling_->revision();
    result->previous_state = state;
    result->misspelt.clear();
    result->underlines.clear();
    result->measured_for = {-1, -1, -1};
    result->unchecked_end = -1;
    const QString text = block.text();
    const bool cut_after = LinePieces::is_continuation(block.next());
    std::vector<writing::WordRange> words = writing::checkable_words(text, md::LineState::decode(state));
    // A word cut by a piece boundary is only half a word here.
    std::erase_if(words, [&](const writing::WordRange &w) {
        return (continuation && w.start == 0) || (cut_after && w.start + w.length == text.size());
    });
    // The word being typed is new to the dictionary on every key, the
    // costliest check there is, and it is not underlined until the caret
    // leaves it: the key's frame does not wait for it.
    if (unchecked_end >= 0) {
        const auto typed = std::find_if(words.begin(), words.end(), [&](const writing::WordRange &w) {
            return w.start + w.length == unchecked_end;
        });
        if (typed != words.end()) {
            words.erase(typed);
            result->unchecked_end = unchecked_end;
        }
    }
    result->misspelt = spelling_->misspelt(text, words);
    return result;
}

bool SpellOverlay::active() const { return spelling_ && spelling_->active(); }

void SpellOverlay::paint(QPainter &painter, const QRect &rect)
{
    if (!active()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(underline_color(editor_->palette_in_use()), 1.0));
    painter.setBrush(Qt::NoBrush);
    const QTextCursor cursor = editor_->textCursor();
    const int typing_at = editor_->hasFocus() && !cursor.hasSelection() ? cursor.position() : -1;
    for (QTextBlock block = editor_->first_visible_block(); block.isValid(); block = block.next()) {
        if (!block.isVisible()) continue;
        const QRectF r = editor_->block_rect(block);
        if (r.top() > rect.bottom()) break;
        if (r.bottom() < rect.top()) continue;
        QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0) continue;
        const int typing_column = typing_at - block.position();
        const bool typing_here = typing_column >= 0 && typing_column < block.length();
        Result *result = checked(block, typing_here ? typing_column : -1);
        if (!result) continue;
        if (result->measured_for != layout_key(layout)) measure(*result, layout);
        for (const Result::Underline &u : result->underlines) {
            const writing::WordRange &w = result->misspelt[u.word];
            if (typing_here && w.start + w.length == typing_column) continue;
            wavy_line(painter, r.left() + u.x0, r.left() + u.x1, r.top() + u.y);
        }
    }
    painter.restore();
}

void SpellOverlay::measure(Result &result, const QTextLayout *layout)
{
    result.underlines.clear();
    for (size_t i = 0; i < result.misspelt.size(); ++i) {
        const writing::WordRange &w = result.misspelt[i];
        const int end = w.start + w.length;
        for (int at = w.start; at < end;) {
            const QTextLine line = layout->lineForTextPosition(at);
            if (!line.isValid()) break;
            const int line_end = std::min(end, line.textStart() + line.textLength());
            const qreal y = line.y() + line.ascent() + std::max<qreal>(2.0, line.descent() * 0.5);
            result.underlines.push_back({i, line.cursorToX(at), line.cursorToX(line_end), y});
            if (line_end <= at) break;
            at = line_end;
        }
    }
    result.measured_for = layout_key(layout);
}

void SpellOverlay::offer(QMenu *menu, int at)
{
    if (!active()) return;
    const QTextBlock block = editor_->document()->findBlock(at);
    const int column = at - block.position();
    for (const writing::WordRange &w : misspelt(block)) {
        if (column < w.start || column > w.start + w.length) continue;
        const QString word = block.text().mid(w.start, w.length);
        const int start = block.position() + w.start;
        QAction *before = menu->actions().value(0);
        auto add = [&](const QString &text, auto &&slot) {
            auto *a = new QAction(text, menu);
            connect(a, &QAction::triggered, this, slot);
            menu->insertAction(before, a);
            return a;
        };
        const QStringList suggestions = spelling_->suggest(word, MAX_SUGGESTIONS);
        for (const QString &s : suggestions) {
            add(s, [this, start, word, s] {
                // The text may have changed while the menu was open.
                QTextCursor c(editor_->document());
                c.setPosition(start);
                c.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
                if (c.selectedText() != word) return;
                c.beginEditBlock();
                c.insertText(s);
                c.endEditBlock();
                editor_->setTextCursor(c);
            });
        }
        if (suggestions.isEmpty()) add(tr("No Suggestions"), [] {})->setEnabled(false);
        menu->insertSeparator(before);
        add(tr("Add to Dictionary"), [this, word] { if (spelling_) spelling_->add(word); });
        add(tr("Ignore"), [this, word] { if (spelling_) spelling_->ignore(word); });
        if (before) menu->insertSeparator(before);
        return;
    }
}

} // namespace lumen
