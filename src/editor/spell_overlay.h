#pragma once
// Misspelt words of a CodeEditor, underlined at paint time.
//
// Only blocks being painted are checked, so the cost follows the screen, not
// the document: a 10 MB text costs what its visible lines cost. Each block
// keeps its result (QTextBlockUserData) until its text changes, the state
// the line before leaves changes (a fence opened above it), or the
// dictionary's verdicts do. No formats go into the document: the highlighter
// owns those, and a format change would re-lay out the line.
//
// The word the cursor ends is left alone while it is being typed; it is
// judged once the cursor leaves it. Painting does not even check it then:
// a word half typed is new to the dictionary on every key, the dearest
// check there is, and the key's frame need not wait for a verdict it hides.
#include "core/writing/spell_words.h"
#include "editor/spelling.h"

#include <QObject>
#include <QPointer>

class QMenu;
class QPainter;
class QRect;
class QTextBlock;
class QTextCursor;
class QTextLayout;

namespace lumen {

class CodeEditor;

class SpellOverlay : public QObject {
    Q_OBJECT
public:
    explicit SpellOverlay(CodeEditor *editor);

    void set_spelling(Spelling *spelling);
    Spelling *spelling() const { return spelling_; }
    // Whether paint() draws anything at all.
    bool active() const;

    // Draws the underlines of the blocks that meet `rect` (viewport coordinates).
    void paint(QPainter &painter, const QRect &rect);
    // Misspelt words of `block` (checked now if it has no current result).
    const std::vector<writing::WordRange> &misspelt(const QTextBlock &block);

    // When `at` (a document position) is on a misspelt word: puts its
    // suggestions, "Add to Dictionary" and "Ignore" at the top of `menu`.
    void offer(QMenu *menu, int at);

private:
    struct Result;
    // The block's result, checked now if it has no current one. With
    // `unchecked_end` >= 0, the word ending at that column is left out.
    Result *checked(const QTextBlock &block, int unchecked_end);
    void measure(Result &result, const QTextLayout *layout);
    void drop_results(int from, int added);

    CodeEditor *editor_;
    QPointer<Spelling> spelling_;
};

} // namespace lumen
