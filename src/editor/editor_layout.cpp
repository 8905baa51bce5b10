#include "editor/editor_layout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <cmath>

namespace lumen {

EditorLayout::EditorLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

void EditorLayout::set_wrap_width(qreal width)
{
    if (width == width_) return;
    width_ = width;
    requestUpdate();
}

void EditorLayout::documentChanged(int from, int removed, int added)
{
    // Qt tells of a new margin or text option this way too.
    options_known_ = false;
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
}

qreal EditorLayout::line_width(const QTextBlock &block) const
{
    // Asked for every block of every paint: copying the document's text
    // option each time cost a third of the spelling overlay's paint.
    if (!options_known_) {
        const QTextDocument *doc = document();
        margin_ = doc->documentMargin();
        separators_ = doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators;
        options_known_ = true;
    }
    // As Qt's own layout: no width yet means no wrapping.
    qreal width = width_ > 0 ? width_ : qreal(INT_MAX);
    width -= 2 * margin_;
    if (separators_) width -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    return width;
}

bool EditorLayout::laid_out_here(const QTextBlock &block) const
{
    const QTextLayout *layout = block.layout();
    if (layout->lineCount() == 0) return false;
    // A line's width is kept in 1/64 px.
    return std::abs(layout->lineAt(0).width() - line_width(block)) < 1.0 / 32;
}

QRectF EditorLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (block.isValid() && !laid_out_here(block)) const_cast<EditorLayout *>(this)->lay_out(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void EditorLayout::lay_out(const QTextBlock &block)
{
    // The steps of Qt's own layout pass, at this layout's width.
    QTextDocument *doc = document();
    const qreal width = line_width(block);
    const qreal margin = margin_;
    QTextLayout *layout = block.layout();
    layout->setTextOption(doc->defaultTextOption());
    qreal height = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
    }
    layout->endLayout();
    const int rows_before = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != rows_before) tell_size_changed();
}

void EditorLayout::tell_size_changed()
{
    // The view's answer to a new size asks for blocks again, and laying
    // those out tells of another: once more after it returns, not inside it.
    if (telling_) {
        tell_again_ = true;
        return;
    }
    telling_ = true;
    do {
        tell_again_ = false;
        emit documentSizeChanged(documentSize());
    } while (tell_again_);
    telling_ = false;
}

} // namespace lumen
