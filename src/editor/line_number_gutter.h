#pragma once
// The line-number column at the editor's left edge. It paints in the editor's
// own background, so the pane shows no extra border or colour; the current
// line's number stands out in the body colour.
#include <QColor>
#include <QWidget>

namespace lumen {

class CodeEditor;

class LineNumberGutter : public QWidget {
    Q_OBJECT
public:
    explicit LineNumberGutter(CodeEditor *editor);

    // Width that fits the numbers of a document with this many lines.
    int width_for(int line_count) const;
    void set_colors(const QColor &background, const QColor &number, const QColor &current);

    static constexpr int LEFT_PADDING = 12;
    static constexpr int RIGHT_PADDING = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CodeEditor *editor_;
    QColor background_, number_, current_;
};

} // namespace lumen
