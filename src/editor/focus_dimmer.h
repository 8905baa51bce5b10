#pragma once
// Focus mode's look: everything on screen outside the caret's sentence, row
// or paragraph is drawn over with the background at DIM, so its letters take
// a dimmed colour of the appearance in use. The selection and search matches
// are left out of it, and the spelling underlines are drawn after it, so all
// three stay as readable as without focus. Only the lines on screen are
// looked at, whatever the document's size.
#include "editor/editor_view.h"

#include <QColor>
#include <QObject>
#include <utility>

class QPainter;
class QRect;
class QTextBlock;

namespace lumen {

class CodeEditor;

// The editor's child: it lives as long as the editor.
class FocusDimmer : public QObject {
public:
    // How much of the background is laid over text outside the focus.
    static constexpr double DIM = 0.6;

    explicit FocusDimmer(CodeEditor *editor);

    void set_unit(FocusUnit unit) { unit_ = unit; }
    FocusUnit unit() const { return unit_; }
    bool active() const { return unit_ != FocusUnit::Off; }

    // The document positions [first, second) in focus for the caret.
    std::pair<int, int> focus_range() const;
    // Whether the caret's move changed what is in focus on screen (then the
    // whole view is repainted; otherwise Qt's own repaint of the edited
    // block is enough).
    bool focus_moved();

    void paint(QPainter &painter, const QRect &rect) const;

private:
    std::pair<int, int> paragraph_range(const QTextBlock &caret_block) const;
    std::pair<int, int> sentence_range(int caret, std::pair<int, int> paragraph) const;

    CodeEditor *editor_;
    FocusUnit unit_ = FocusUnit::Off;
    // What focus_moved() compares: the unit, the focus's start and the
    // block its end is in.
    struct Key {
        FocusUnit unit = FocusUnit::Off;
        int start = -1, end_block = -1;
        bool operator==(const Key &) const = default;
    } shown_;
};

} // namespace lumen
