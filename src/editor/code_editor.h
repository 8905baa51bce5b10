#pragma once
// The multi-line text input of a tab: a plain-text code editor in the bundled
// monospaced font, without a frame of its own. It carries a line-number
// gutter, a subtle highlight of the current line, Markdown highlighting and a
// find/replace bar (Ctrl+F, Ctrl+H, F3), all themed from the Palette. Tab and
// Shift+Tab indent and outdent the selected lines; long lines wrap.
#include "core/palette.h"

#include <QPlainTextEdit>

namespace lumen {

class LineNumberGutter;
class MarkdownHighlighter;
class SearchBar;

class CodeEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    // Re-themes gutter, current line, highlighting and search bar. Cheap when
    // the palette is the one already applied.
    void set_palette(const Palette &palette);
    const Palette &palette_in_use() const { return palette_; }

    // Highlighting is on from the start; off leaves plain text (benchmarks
    // compare the two).
    void set_highlighting_enabled(bool on);
    MarkdownHighlighter *highlighter() const { return highlighter_; }
    SearchBar *search_bar() const { return search_bar_; }
    LineNumberGutter *gutter() const { return gutter_; }

    // Off while every key is a command (the modal Normal mode): the editor
    // then tells input methods it takes no text and drops any it gets.
    void set_composed_text_enabled(bool on);

    // Indentation added by Tab and removed by Shift+Tab.
    static constexpr int INDENT = 4;
    void indent_selection();
    void outdent_selection();

    // For the gutter: the first block on screen and a block's rectangle in
    // viewport coordinates.
    QTextBlock first_visible_block() const;
    QRectF block_rect(const QTextBlock &block) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void resizeEvent(QResizeEvent *event) override;
    // File drops belong to the window (they open documents); only text is
    // dropped into the editor.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void apply_palette();
    bool handle_editor_key(QKeyEvent *event);
    void update_margins();
    void update_extra_selections();

    Palette palette_;
    LineNumberGutter *gutter_ = nullptr;
    MarkdownHighlighter *highlighter_ = nullptr;
    SearchBar *search_bar_ = nullptr;
    int last_cursor_block_ = -1;
    bool composed_text_enabled_ = true;
};

} // namespace lumen
