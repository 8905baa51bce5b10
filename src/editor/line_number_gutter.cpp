#include "editor/line_number_gutter.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace lumen {

LineNumberGutter::LineNumberGutter(CodeEditor *editor) : QWidget(editor), editor_(editor)
{
    // Qt then skips erasing the background, so paintEvent() has to fill the whole exposed area
    // itself or stale pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

int LineNumberGutter::width_for(int line_count) const
{
    int digits = 2;
    for (int n = line_count; n >= 100; n /= 10) ++digits;
    return LEFT_PADDING + digits * editor_->fontMetrics().horizontalAdvance(u'9') + RIGHT_PADDING;
}

void LineNumberGutter::set_colors(const QColor &background, const QColor &number, const QColor &current)
{
    background_ = background;
    number_ = number;
    current_ = current;
    update();
}

void LineNumberGutter::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
    painter.setFont(editor_->font());
    const QFontMetrics metrics(editor_->font());
    // One number per logical line, by its first piece.
    const LinePieces *pieces = editor_->pieces();
    const int current = pieces->line_number(editor_->textCursor().block());
    const int right = width() - RIGHT_PADDING;
    // The editor's font is monospaced, and digits are of one width even in
    // most others: measuring each number would shape it, on every key.
    const qreal digit = metrics.horizontalAdvance(u'9');

    for (QTextBlock block = editor_->first_visible_block(); block.isValid(); block = block.next()) {
        const QRectF rect = editor_->block_rect(block);
        if (rect.top() > event->rect().bottom()) break;
        if (!block.isVisible() || rect.bottom() < event->rect().top() || LinePieces::is_continuation(block)) continue;
        // On the baseline of the block's first line, so the number sits level
        // with the text however the line is wrapped.
        const QTextLine line = block.layout()->lineCount() > 0 ? block.layout()->lineAt(0) : QTextLine();
        const qreal baseline = rect.top() + (line.isValid() ? line.y() + line.ascent() : metrics.ascent());
        const int number_of_line = pieces->line_number(block);
        const QString number = QString::number(number_of_line + 1);
        painter.setPen(number_of_line == current ? current_ : number_);
        painter.drawText(QPointF(right - digit * qreal(number.size()), baseline), number);
    }
}

} // namespace lumen
