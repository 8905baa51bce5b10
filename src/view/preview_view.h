#pragma once
// The rendered document inside the "preview" scroll area.
//
// Its PreviewFeed decides what renders and when, and the render runs on the
// render thread; this widget swaps in finished content and lays out only
// the pieces near the visible part of the scroll area. Every other piece has a height estimated from its length, refined
// when it first comes into view. Layouts are cached per piece and kept for
// pieces whose key is unchanged by an edit, as long as the width stays the
// same. Whenever heights change, the piece at the top of the view keeps its
// place on screen, so the scroll position survives edits. The content is
// the same in either appearance: a switch renders nothing, and only the
// layouts in view are made again in the new colours.
#include "preview/layout.h"
#include "preview/plain_text.h"
#include "preview/selection.h"
#include "view/piece_layout.h"
#include "preview/feed.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

class QAbstractScrollArea;
class QScrollBar;

namespace lumen {

// Every piece of a document with its estimated height, and the tops these
// give, made on the render thread for a document the view takes in whole
// (its first, or the first after the look or the width changed): a large
// document has hundreds of thousands of pieces, and estimating them held
// the UI thread for 20 to 50 ms. It fits only the font, zoom and width it
// was made for; colours change no height.
struct PreparedLayout {
    QFont font;
    double zoom = 1;
    double width = 0;
    PreviewLayout layout;
};

class PreviewView : public QWidget {
    Q_OBJECT
public:
    // A drag held past the top or bottom of the view keeps scrolling, faster
    // the further out the pointer is, until it comes back or is released:
    // a pixel per pixel out each step, from slow at the edge to about 1600
    // pixels a second.
    static constexpr int DRAG_SCROLL_INTERVAL_MS = 25;
    static constexpr int DRAG_SCROLL_MIN_STEP = 2;
    static constexpr int DRAG_SCROLL_MAX_STEP = 40;

    explicit PreviewView(QWidget *parent = nullptr);
    ~PreviewView() override;

    // What this view shows: the feed's renders, as they finish. While the
    // widget is hidden nothing renders until it is shown.
    PreviewFeed &feed() { return *feed_; }
    // Shows a fixed text in `palette`.
    void show_document(const QString &text, const Palette &palette);
    // The colours to show in. The content names colour roles, so a switch
    // renders nothing: the layouts in view are made again as they are painted.
    void set_palette(const Palette &palette);

    // Waits for the pending render and swaps its result in. For tests and
    // benchmarks; the program itself never blocks on a render.
    void flush() { feed_->flush(); }

    // The shown document and its geometry, in this widget's coordinates.
    const PreviewDocument *document() const { return document_.get(); }
    int piece_count() const { return layout_.size(); }
    double piece_top(int index) const; // outer top, margins included
    double piece_height(int index) const;
    bool piece_laid_out(int index) const;
    // The piece's layout, built on demand.
    const PieceModel &piece_model(int index);
    double content_width() const;
    // Where the column of text starts: centred in the widget.
    double content_left() const;
    // The reading column: the text at most about READING_COLUMN_CHARS
    // characters of the body font wide (the zoom scales it), centred.
    void set_reading_column(bool on);
    bool reading_column() const { return reading_column_; }

    // The selection: from its anchor (where the drag began) to its end (where
    // the pointer is); empty when the two meet. It follows the text through
    // re-renders as long as the selected pieces are unchanged.
    bool has_selection() const { return document_ && !selection_.empty(); }
    PreviewPosition selection_start() const { return selection_.start(); }
    PreviewPosition selection_end() const { return selection_.end(); }
    PreviewPosition selection_focus() const { return selection_.focus(); } // the caret
    void select(PreviewPosition anchor, PreviewPosition end);
    QString selected_text() const;
    // The place under a point of this widget (pieces near it are laid out).
    PreviewPosition position_at(QPointF point);
    // The destination of the link drawn under a point; nothing when the
    // point is not on a link's text (preview_links.cpp).
    std::optional<QString> link_at(QPointF point);
    // The pointer: a hand over a link while Ctrl is held, the text beam
    // elsewhere.
    void update_link_pointer(QPointF point, Qt::KeyboardModifiers modifiers);
    // Where a place is drawn, in this widget's coordinates: its caret line.
    QRectF position_rect(PreviewPosition position);
    // The whole plain text and its index, built when first asked for after
    // a render (assistive technology reads it).
    const PlainTextIndex &plain_text_index();
    // Counts the renders swapped in, so readers of the text know it changed.
    quint64 content_serial() const { return content_serial_; }

    // Scrolls so that `fraction` (0..1) of piece `index` is at the top of
    // the view; the piece is laid out first, so the place is exact.
    void scroll_to_piece(int index, double fraction);
    // The piece at the top of the view and how far into it (0..1) the view is.
    std::pair<int, double> top_piece() const;
    // The very top or bottom of the scroll range, and whether the view is there.
    void scroll_to_edge(bool end);
    bool at_edge(bool end) const;
    // Scrolls as little as needed so that piece `index` is on screen.
    void reveal_piece(int index);
    double view_top() const { return visible_top(); }
    double view_height() const { return visible_height(); }

    // The session's zoom (1 = 100 %): text sizes scale by it; the piece at
    // the top of the view stays there, as far into it as before.
    void set_zoom(double factor);
    double zoom() const { return zoom_; }

public slots:
    // The standard editing commands, as the Edit menu calls them on the
    // focused widget, and as Ctrl+C and Ctrl+A reach them.
    void copy();
    void selectAll();

signals:
    // A render's result is on screen (swapped in and laid out).
    void rendered();
    void selection_changed();
    // The user asked to go to the source of piece `index`: a double-click
    // that was neither followed by a third click nor dragged.
    void piece_activated(int index);
    // Ctrl+click on a link: its destination as the document wrote it.
    void link_activated(const QString &destination);
    // The user moved the view: the scroll bar, the wheel or keys, not a
    // re-layout or a call of this widget's own.
    void scrolled_by_user();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The content width a document is shown at, by its number of pieces
    // (see width_to_show()): worked out on the UI thread, used on either.
    struct WidthRule {
        double wide = 0;
        double narrow = 0;
        int fits = INT_MAX; // pieces that surely fit without the scroll bar
        double width_for(int pieces) const { return pieces > fits ? narrow : wide; }
    };
    // The piece at the top of the view and how far the view is into it.
    using Anchor = PreviewLayout::Anchor;

    void adopt(std::shared_ptr<const PreviewDocument> document, std::shared_ptr<PreparedLayout> prepared);
    // What the render thread does ahead for the next document: estimates
    // it whole, unless it shares pieces with the shown one (an edit) and
    // keeps their layouts.
    PreviewRenderer::Prepare prepare_ahead() const;
    bool fits(const PreparedLayout &prepared, double width) const;
    // Estimates pieces [from, to) into `layout`.
    static void estimate(const PreviewDocument &document, int from, int to, const PreviewLook &look, double width,
                         PreviewLayout &layout);
    void set_look();
    void forget_layouts();
    void drop_models();
    bool measure(int index);
    void apply_height();
    Anchor anchor() const;
    void restore(const Anchor &anchor);
    void prepare_visible();
    void prepare_and_repaint();
    bool lay_out_visible();
    void evict_far_layouts(int first, int last);
    double visible_top() const;
    double visible_height() const;
    QAbstractScrollArea *scroll_area() const;
    double width_to_show(const PreviewDocument &document) const;
    WidthRule width_rule() const;
    // `available` held to the reading column when it is on.
    double fit_column(double available) const;
    // Estimates every piece again when the width changed since they were.
    void fit_width();
    void watch_scroll_bar();
    void set_scroll(double y);
    // Selection helpers (preview_selection.cpp).
    void extend_selection(PreviewPosition to);
    std::vector<QTextLayout::FormatRange> selection_formats(int index, int text, int length) const;

    std::unique_ptr<PreviewFeed> feed_;
    Palette palette_;
    double zoom_ = 1;

    std::shared_ptr<const PreviewDocument> document_;
    PreviewLook look_;
    bool has_look_ = false;
    double laid_out_width_ = -1;
    PreviewLayout layout_; // tops below the padding
    // The layouts of the pieces near the view, by piece index, ascending:
    // a few hundred at most, where a slot for every piece would cost each
    // of a large document's hundreds of thousands 8 bytes, and an edit a
    // move of all the slots after it.
    std::vector<std::pair<int, std::unique_ptr<PieceModel>>> models_;
    bool reading_column_ = false;
    bool preparing_ = false;
    bool adopting_ = false; // a new document's height is being applied
    bool prepare_again_ = false;
    double refined_from_ = 0; // top of the first piece whose height a layout changed

    QPointer<QScrollBar> watched_bar_;
    int own_scrolls_ = 0; // inside a scroll this widget makes itself

    PreviewSelection selection_;
    bool dragging_ = false;
    QPoint press_point_;
    QElapsedTimer double_click_clock_; // since the last double-click
    QPoint double_click_point_;
    QTimer activate_timer_; // a double-click's jump waits for a third click
    QTimer drag_scroll_timer_; // see DRAG_SCROLL_INTERVAL_MS
    QPoint drag_point_in_viewport_;
    void drag_scroll_step();
    int activate_piece_ = -1;
    std::unique_ptr<PlainTextIndex> plain_index_;
    quint64 content_serial_ = 0;
};

} // namespace lumen
