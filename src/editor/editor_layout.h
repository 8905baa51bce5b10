#pragma once
// The editor's document layout: Qt's plain-text layout with one change. When
// the width the text wraps at changes, Qt's own layout clears every line's
// layout, giving each line that has none a layout object of its own (about
// 300 bytes a line: 150 MB and a long stall for 500,000 lines), and walks
// them all. This one only notes the new width: a line is laid out again at
// it when it is next asked for, which is when it is shown (or the scroll
// range or the caret needs it). Lines never shown keep the row count they
// had, a closer estimate for the scroll bar than Qt's one row each.
//
// Qt's own layout pass still runs for edits (its width then is the last one
// it was told, see CodeEditor::resizeEvent); a line it laid out at another
// width is laid out again here before anything reads it.
#include <QPlainTextDocumentLayout>

class QTextBlock;

namespace lumen {

class EditorLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit EditorLayout(QTextDocument *document);

    // The viewport's width; lines wrap at it less the document's margins.
    void set_wrap_width(qreal width);
    qreal wrap_width() const { return width_; }

    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    // The width a line of `block` is laid out at.
    qreal line_width(const QTextBlock &block) const;
    bool laid_out_here(const QTextBlock &block) const;
    void lay_out(const QTextBlock &block);
    void tell_size_changed();

    qreal width_ = 0;
    // The document's margin and whether lines leave room for a separator
    // mark, as last read (see documentChanged).
    mutable bool options_known_ = false;
    mutable qreal margin_ = 0;
    mutable bool separators_ = false;
    bool telling_ = false;
    bool tell_again_ = false;
};

} // namespace lumen
