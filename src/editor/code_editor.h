#pragma once
// The multi-line text input of a tab: a plain-text code editor in the bundled
// monospaced font, without a frame of its own. It carries a line-number
// gutter, a subtle highlight of the current line, Markdown highlighting and a
// find/replace bar (Ctrl+F, Ctrl+H, F3), all themed from the Palette. Tab and
// Shift+Tab indent and outdent the selected lines; long lines wrap.
#include "core/palette.h"
#include "editor/editor_view.h"
#include "editor/smart_typing.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

namespace lumen {

class EditorLayout;
class FocusDimmer;
class LineNumberGutter;
class LinePieces;
class MarkdownHighlighter;
class MisspellingSearch;
class MarkdownPaste;
class SearchBar;
class SpellOverlay;
class Spelling;

class CodeEditor : public QPlainTextEdit, public EditorView {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    // Re-themes gutter, current line, highlighting and search bar. Cheap when
    // the palette is the one already applied.
    void set_palette(const Palette &palette) override;
    const Palette &palette_in_use() const { return palette_; }

    // Highlighting is on from the start; off leaves plain text (benchmarks
    // compare the two).
    void set_highlighting_enabled(bool on);
    MarkdownHighlighter *highlighter() const { return highlighter_; }
    SearchBar *search_bar() const { return search_bar_; }
    LineNumberGutter *gutter() const { return gutter_; }
    // The document holds lines longer than LinePieces::MAX_PIECE as several
    // blocks; this maps its positions to the logical text and back.
    LinePieces *pieces() const { return pieces_; }
    // Underlines misspelt words from `spelling` (shared by all editors; null: none).
    void set_spelling(Spelling *spelling);
    SpellOverlay *spell_overlay() const { return spell_; }
    // Typing goes through `smart` (shared by all editors; null: none).
    void set_smart_punctuation(const SmartPunctuation *smart) { smart_ = smart; }

    // Off while every key is a command (the modal Normal mode): then nothing
    // but the commands, which edit through the document, changes the text.
    // Pastes (menu, context menu, middle click), cuts, text drops and input
    // methods are all refused; the cursor stays visible and text can still
    // be selected and copied.
    void set_user_edits_enabled(bool on) override;
    bool user_edits_enabled() const { return user_edits_enabled_; }
    void set_typing_held(bool on) override;

    // Up to this many blocks a width change goes through Qt's own layout,
    // which then lays out every line (cheap for so few); beyond it only
    // the lines shown are laid out at the new width.
    static constexpr int FEW_BLOCKS = 2000;

    // The text's size at 100 %, in pixels.
    static constexpr int FONT_PX = 14;
    void set_zoom(double factor) override;

    // Focus, typewriter scrolling and the reading column
    // (code_editor_writing.cpp).
    void set_writing_look(const WritingLook &look) override;
    const WritingLook &writing_look() const { return look_; }
    FocusDimmer *focus_dimmer() const { return dimmer_; }
    // The reading column's width at the font in use: its characters and
    // the text's margins on both sides.
    int reading_column_width() const;

    // EditorView: places count logical lines, so a line held in pieces
    // reads as one line whose fraction runs over all its pieces' rows by
    // characters (code_editor_view.cpp).
    QWidget *widget() override { return this; }
    double top_line() const override;
    void scroll_to_line(double line) override;
    bool at_edge(bool end) const override;
    void scroll_to_edge(bool end) override;
    int cursor_line() const override;
    QMetaObject::Connection on_scrolled(QObject *context, std::function<void()> call) override;
    QMetaObject::Connection on_edited(QObject *context, std::function<void()> call) override;
    QString selected_text() const override;
    QMetaObject::Connection on_selection_changed(QObject *context, std::function<void()> call) override;
    void open_search(bool replace) override;
    void find_again(bool backward) override;
    void next_misspelling(const QString &text) override;
    // Next Misspelling walks through `search` (shared by all editors; null: none).
    void set_misspelling_search(MisspellingSearch *search) { misspelling_search_ = search; }

    // A document with a line longer than this wraps every line at the
    // pane's edge at any character, not at word boundaries: laying out one
    // very long word at word boundaries takes time that grows with its
    // square (minutes for a million characters), at any character it grows
    // with its length. Once on, it stays on until the next set_text_wrapped.
    static constexpr int LONG_LINE = 5000;
    bool wraps_anywhere() const { return wraps_anywhere_; }
    // Replaces the whole text, choosing the wrapping before a long line is
    // ever laid out at word boundaries, with long lines in pieces.
    void set_text_wrapped(const QString &text);
    // Adds `piece` at the end of the text, as the next part of a document
    // that goes in by steps; the wrapping follows the pieces' lines.
    void append_text(QStringView piece);
    // The gutter makes room for at least this many lines (0: as many as
    // there are), while a document goes in by steps.
    void set_line_count_hint(int lines);
    // While a document goes in by steps, what puts the rest in at once (none
    // otherwise); run first by whatever needs the whole text: Find, Select
    // All, a move to the end, undo and redo, the context menu.
    void set_whole_text_needed(std::function<void()> fill) { whole_text_needed_ = std::move(fill); }
    void need_whole_text()
    {
        // A copy: putting the rest in takes the hook away while it runs.
        if (const auto fill = whole_text_needed_) fill();
    }

    // Indentation added by Tab and removed by Shift+Tab.
    static constexpr int INDENT = 4;
    void indent_selection();
    void outdent_selection();

    // For the gutter: the first block on screen and a block's rectangle in
    // viewport coordinates.
    QTextBlock first_visible_block() const;
    QRectF block_rect(const QTextBlock &block) const;
    // The first block of a logical line (from 0; clamped to the document).
    QTextBlock line_block(int line) const;

public slots:
    // The widget's own, once the whole text is in; the Edit menu calls
    // them by name.
    void selectAll();
    void undo();
    void redo();
    // The clipboard's rich text as Markdown (markdown_paste.h), one undo
    // step, once pandoc has converted it; plain text pastes as it is.
    void paste_as_markdown();

signals:
    // The view shows another part of the text, whatever moved it: the
    // scroll bar or the wheel, or the cursor (keys, Find, modal motions,
    // typing), which Qt scrolls to with the scroll bar's signals blocked.
    void view_moved();
    // Ctrl+click on a link: its destination as the text wrote it.
    void link_activated(const QString &destination);

public:
    // The destination of the link under a point of the viewport; nothing
    // off a link's characters (code_editor_links.cpp).
    std::optional<QString> link_at(QPoint viewport_point) const;
    QMetaObject::Connection on_link_activated(QObject *context,
                                              std::function<void(const QString &)> call) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // File drops belong to the window (they open documents); only text is
    // dropped into the editor.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void apply_palette();
    void set_wraps_anywhere(bool on);
    // After an edit: wrap anywhere once a changed line is long.
    void check_changed_lines(int from, int added);
    bool handle_editor_key(QKeyEvent *event);
    // Moves, selects or deletes by word in a line held as pieces, where the
    // widget would stop at each piece's edge; false for any other key.
    bool move_by_word_in_pieces(QKeyEvent *event);
    // Before a key that moves or deletes by character or word: a cursor at a
    // piece boundary first crosses it, so the key acts on a character.
    void step_over_piece_boundary(const QKeyEvent *event);
    void update_margins();
    void replay_held_keys();
    void update_extra_selections();
    // The current line's band for a caret at `at`, in viewport coordinates
    // (empty when its line is not laid out), and its repaint as the caret
    // moves.
    QRect line_band(const QTextCursor &at) const;
    void move_line_band();
    // Tells Qt's own layout the viewport's width while that is cheap (a
    // document of few lines, or an empty one); see resizeEvent.
    void sync_layout_width();
    void check_view_moved();
    // The typewriter: the caret's line back at the middle of the view, and
    // the scroll range half a screen past the end so the last lines reach it.
    void hold_caret_at_middle();
    void limit_overscroll();
    // How far below the text's top the caret's row has its middle; -1 when
    // that is more than `limit` (only the blocks above it within `limit`
    // are measured).
    int caret_depth(int limit) const;
    // After a caret move: the focus on screen repainted when it moved.
    void follow_focus();
    // A hand over a link while Ctrl is held, the text beam elsewhere.
    void update_link_pointer(QPoint viewport_point, Qt::KeyboardModifiers modifiers);
    std::function<void()> whole_text_needed_;

    Palette palette_;
    EditorLayout *layout_ = nullptr;
    LinePieces *pieces_ = nullptr;
    LineNumberGutter *gutter_ = nullptr;
    MarkdownHighlighter *highlighter_ = nullptr;
    SearchBar *search_bar_ = nullptr;
    SpellOverlay *spell_ = nullptr;
    FocusDimmer *dimmer_ = nullptr;
    WritingLook look_;
    bool centering_ = false;
    // Blank room above the text while the typewriter holds one of the
    // first lines at the middle (the view cannot scroll above the start).
    int top_pad_ = 0;
    const SmartPunctuation *smart_ = nullptr;
    Substituted substituted_;
    MisspellingSearch *misspelling_search_ = nullptr; // outlives the editors
    MarkdownPaste *markdown_paste_ = nullptr;
    void paste_html(const QString &html);
    int last_cursor_block_ = -1;
    QTextCursor band_at_; // where the current line's band was last put
    int gutter_blocks_ = -1; // the block count when the gutter last followed an update
    bool user_edits_enabled_ = true;
    // Keys typed while the text was not there, oldest first; they keep
    // being held until the replay that follows the end of the hold has run,
    // so a key typed meanwhile cannot overtake them.
    bool typing_held_ = false;
    bool replay_due_ = false;
    std::vector<std::unique_ptr<QKeyEvent>> held_keys_;
    bool wraps_anywhere_ = false;
    int line_count_hint_ = 0;
    int shown_top_ = 0; // the scroll bar's value when view_moved() last went out
};

} // namespace lumen
