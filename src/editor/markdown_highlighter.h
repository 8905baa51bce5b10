#pragma once
// Markdown highlighting of a QPlainTextEdit's document, themed from the
// Palette.
//
// It works like QSyntaxHighlighter: every block stores the state it leaves for
// the next one (QTextBlock::userState), an edit re-highlights the edited
// blocks and then carries on only while block states keep changing, and
// formats go into the blocks' layouts (QTextLayout::setFormats), so they are
// neither edits nor undo steps and never emit contentsChange.
//
// Formats go only to the blocks of an edit and to those within a screen of
// the view; the background pass keeps the states of all blocks but leaves
// the others without formats (a block's layout, which formats need, costs
// about 400 bytes: a 10 MB document's lines took 170 MB that way). Lines that
// scroll into view are styled as they arrive; a far block may keep formats
// an edit above it made stale, and is restyled before it shows.
//
// Unlike QSyntaxHighlighter it works within a budget. Loading a large
// document highlights the first screen at once and the rest in short slices
// from the event loop; typing "```" above thousands of lines restyles them
// the same way instead of stalling the keystroke; a palette change restyles
// the visible lines first. QSyntaxHighlighter walks the whole document
// synchronously in each of these cases (a full pass per block even when it
// has nothing to do), which on a 10 MB document blocks for seconds.
#include "core/palette.h"

#include <QObject>
#include <QTextCharFormat>
#include <QTimer>
#include <unordered_map>

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

namespace lumen {

class MarkdownHighlighter : public QObject {
    Q_OBJECT
public:
    // Highlights the editor's current document and follows its edits. The
    // editor must keep that document for the highlighter's lifetime.
    explicit MarkdownHighlighter(QPlainTextEdit *editor);
    ~MarkdownHighlighter() override;

    // Stops and removes every highlight format (before switching it off; a
    // document that goes away with its editor needs no clearing).
    void clear();

    void set_palette(const Palette &palette);
    const Palette &palette() const { return palette_; }

    // The format for a combination of md::Style flags.
    QTextCharFormat format_for(quint16 styles);

    // While held, the background pass waits (edits and the lines in view
    // are still styled as they come): a document going in by steps gets the
    // event loop's time for its own steps, and the pass starts once it is in.
    void hold_background(bool held);

    // Whether blocks still wait for highlighting in the background.
    bool busy() const { return dirty_from_ >= 0 || restyle_from_ >= 0; }
    // Does all waiting work now.
    void finish();

    // Time the highlighter may spend inside one edit before it leaves the
    // rest to the background (which it also does past a screenful of
    // lines), and the length of a background slice.
    static constexpr double EDIT_BUDGET_MS = 4.0;
    static constexpr double SLICE_MS = 6.0;

private:
    void on_contents_change(int from, int removed, int added);
    // Highlights waiting blocks until the budget or the block count runs
    // out; an edit's pass (a finite count) leaves restyling to the background.
    void work(double budget_ms, int max_blocks);
    int screen_lines() const;
    void schedule();
    // Highlights one block from its predecessor's state; true when the state
    // it leaves for the next block changed.
    bool highlight(QTextBlock block);
    void restyle_visible();
    // Blocks from here to view_last_ get formats; others only a state.
    void find_view();
    bool near_view(const QTextBlock &block) const;

    QPlainTextEdit *editor_;
    QTextDocument *document_;
    Palette palette_;
    std::unordered_map<quint16, QTextCharFormat> formats_;
    // Positions: blocks from dirty_from_ need highlighting in order, at least
    // up to dirty_to_ and then while states change; blocks from restyle_from_
    // have valid states but formats of an old palette.
    int dirty_from_ = -1;
    int dirty_to_ = -1;
    int restyle_from_ = -1;
    int view_first_ = 0, view_last_ = 0; // block numbers
    bool editing_ = false;               // styling an edit's own lines: always with formats
    bool held_ = false;
    QTimer timer_;
};

} // namespace lumen
