#include "view/preview_view.h"

#include "core/writing/reading_column.h"
#include "platform/colors.h"
#include "platform/thread_priority.h"
#include "view/preview_accessible.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace lumen {

namespace {

// Layouts kept before the ones far from the view are dropped; a screenful
// holds a few dozen pieces.
constexpr int MAX_MODELS = 600;
constexpr int KEEP_AROUND = 150;

} // namespace

PreviewView::PreviewView(QWidget *parent)
    : QWidget(parent),
      feed_(std::make_unique<PreviewFeed>(std::make_unique<PreviewRenderer>(nullptr, lower_thread_priority)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    // Moves without a button down too: the pointer shows links under Ctrl.
    setMouseTracking(true);
    // A hidden preview (the window not shown yet) renders once it is shown.
    feed_->set_hidden([this] { return !isVisible(); });
    feed_->set_prepare([this] { return prepare_ahead(); });
    connect(&feed_->renderer(), &PreviewRenderer::finished, this, &PreviewView::adopt);
    install_preview_accessibility();
    connect(this, &PreviewView::rendered, this, [this] { preview_text_changed(this); });
    connect(this, &PreviewView::selection_changed, this, [this] { preview_selection_changed(this); });
    activate_timer_.setSingleShot(true);
    connect(&activate_timer_, &QTimer::timeout, this, [this] {
        if (document_ && activate_piece_ >= 0 && activate_piece_ < piece_count()) emit piece_activated(activate_piece_);
        activate_piece_ = -1;
    });
    drag_scroll_timer_.setInterval(DRAG_SCROLL_INTERVAL_MS);
    connect(&drag_scroll_timer_, &QTimer::timeout, this, &PreviewView::drag_scroll_step);
}

PreviewView::~PreviewView() = default;

void PreviewView::show_document(const QString &text, const Palette &palette)
{
    set_palette(palette);
    feed_->show(text, palette);
}

void PreviewView::set_palette(const Palette &palette)
{
    if (palette == palette_) return;
    palette_ = palette;
    if (!has_look_) return;
    // The content names colour roles, so the text, the pieces and their
    // heights are the same in the new colours: only the layouts, whose
    // formats hold the old ones, go, and those in view are laid out again
    // as they are painted.
    look_.set_palette(palette);
    drop_models();
    if (document_) {
        std::shared_ptr<const PreviewDocument> old = std::exchange(
            document_, std::make_shared<PreviewDocument>(document_->in_palette(palette)));
        feed_->renderer().dispose(std::move(old));
    }
    update();
}

void PreviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watch_scroll_bar();
    feed_->shown();
    prepare_and_repaint();
}

double PreviewView::content_width() const
{
    return fit_column(std::max(0.0, width() - 2 * PREVIEW_PADDING_HORIZONTAL));
}

double PreviewView::content_left() const { return (width() - content_width()) / 2; }

double PreviewView::fit_column(double available) const
{
    if (!reading_column_) return available;
    const double advance = has_look_ ? look_.ui_advance : 0.5;
    const double body_px = has_look_ ? look_.font_px(PREVIEW_REM_PX) : PREVIEW_REM_PX * zoom_;
    return std::min(available, std::round(writing::READING_COLUMN_CHARS * advance * body_px));
}

void PreviewView::set_reading_column(bool on)
{
    if (on == reading_column_) return;
    reading_column_ = on;
    fit_width();
    prepare_and_repaint();
}

double PreviewView::piece_top(int index) const { return PREVIEW_PADDING_VERTICAL + layout_.top(index); }

double PreviewView::piece_height(int index) const { return layout_.height(index); }

bool PreviewView::piece_laid_out(int index) const { return layout_.exact(index); }

const PieceModel &PreviewView::piece_model(int index)
{
    auto it = std::lower_bound(models_.begin(), models_.end(), index,
                               [](const auto &model, int i) { return model.first < i; });
    if (it == models_.end() || it->first != index)
        it = models_.emplace(it, index, std::make_unique<PieceModel>(build_piece(document_->content_of(index),
                                                                                 document_->part_piece(index), look_,
                                                                                 laid_out_width_)));
    return *it->second;
}

void PreviewView::drop_models() { models_.clear(); }

// Its layout's height, now exact; true when that moved what follows it.
bool PreviewView::measure(int index) { return layout_.measure(index, piece_model(index).height); }

void PreviewView::set_look()
{
    look_ = PreviewLook::make(palette_, font());
    look_.zoom = zoom_;
    has_look_ = true;
}

void PreviewView::set_zoom(double factor)
{
    if (factor == zoom_) return;
    zoom_ = factor;
    if (!has_look_) return;
    look_.zoom = factor;
    if (!document_) return;
    Anchor a = anchor();
    {
        const QScopedValueRollback hold(preparing_, true);
        const double before = a.index < layout_.size() ? layout_.height(a.index) : 0;
        forget_layouts();
        if (a.index < layout_.size() && before > 0) {
            // Its real height at the new size, so the fraction into it holds.
            measure(a.index);
            layout_.sum_tops(a.index);
            a.offset = a.offset / before * layout_.height(a.index);
        }
        apply_height();
        restore(a);
    }
    update();
    prepare_and_repaint();
}

void PreviewView::adopt(std::shared_ptr<const PreviewDocument> document, std::shared_ptr<PreparedLayout> prepared)
{
    // Rendered before an appearance switch: shown in the colours switched to.
    if (document->palette() != palette_) {
        auto recoloured = std::make_shared<PreviewDocument>(document->in_palette(palette_));
        feed_->renderer().dispose(std::exchange(document, std::move(recoloured)));
    }
    const Anchor old_anchor = anchor();
    const PreviewDocument &fresh = *document;
    const double width = width_to_show(fresh);
    const bool reuse = has_look_ && document_ && width == laid_out_width_;
    if (!has_look_) set_look();
    laid_out_width_ = width;

    // Pieces an edit left alone form a common prefix and suffix; they keep
    // their layouts and heights. The ones between are new.
    const size_t old_n = reuse ? size_t(layout_.size()) : 0;
    const size_t new_n = size_t(fresh.piece_count());
    const auto [prefix, suffix] = reuse ? unchanged_ends(*document_, fresh) : std::pair<size_t, size_t>{0, 0};
    // Estimated on the render thread: a document that shares no piece with
    // the shown one, in the look and at the width it is shown in.
    const bool ready = prepared && prefix == 0 && suffix == 0 && fits(*prepared, width)
                       && size_t(prepared->layout.size()) == new_n;

    // The view follows the piece it showed at its top; an edited piece
    // hands that role to the start of the edit, whose top did not move.
    // Read from the old column, before the edit's pieces replace it.
    Anchor a = old_anchor;
    if (!reuse) {
        a.index = std::min(a.index, int(new_n));
    } else if (a.index >= int(old_n - suffix)) {
        a.index += int(new_n) - int(old_n);
    } else if (a.index > int(prefix)) {
        a.offset += layout_.top(a.index) - layout_.top(int(prefix));
        a.index = int(prefix);
    }
    const double old_suffix_top = reuse ? layout_.top(int(old_n - suffix)) : 0;

    if (!reuse) models_.clear(), layout_.assign(0);
    const size_t gone = old_n - suffix - prefix, added = new_n - suffix - prefix;
    // One move of the pieces after the edit, whichever way they go.
    if (ready) layout_ = std::move(prepared->layout);
    else layout_.splice(int(prefix), int(gone), int(added));
    // The layouts of the pieces the edit replaced go; those after it move along.
    std::erase_if(models_, [&](const auto &model) {
        return size_t(model.first) >= prefix && size_t(model.first) < prefix + gone;
    });
    for (auto &model : models_)
        if (size_t(model.first) >= prefix + gone) model.first += int(added) - int(gone);
    // A piece edited in place (as many pieces as before) most likely keeps
    // its height: the old one is a better guess than an estimate, and the
    // tops of the pieces after it need not move (a walk over all of them on
    // a large document) until its layout says so; splice() kept the old
    // heights as the guesses.
    const bool in_place = reuse && added == gone && !ready;
    if (!in_place && !ready) estimate(fresh, int(prefix), int(prefix + added), look_, width, layout_);

    std::shared_ptr<const PreviewDocument> old_document = std::move(document_);
    document_ = std::move(document);
    plain_index_.reset();
    ++content_serial_;
    if (!selection_.follow(old_document.get(), *document_, reuse, prefix, old_n - suffix)) {
        dragging_ = false;
        emit selection_changed();
    }
    feed_->renderer().dispose(std::move(old_document));
    refined_from_ = INFINITY;
    {
        // Resizing and scrolling call back into prepare_visible(); it must
        // not lay out pieces at the old position before the anchor is back.
        const QScopedValueRollback hold(preparing_, true);
        // In place, every height and so every top is as it was.
        if (!ready && !in_place) layout_.sum_tops(reuse ? int(prefix) : 0);
        // The scroll bar coming or going resizes this widget on the way;
        // the pieces fit the final width once, below.
        const QScopedValueRollback adopting(adopting_, true);
        apply_height();
        restore(a);
    }
    fit_width();
    prepare_visible();

    // Repaint what changed: the new pieces, and everything after them when
    // they moved it. Typing where the preview is not looking repaints nothing.
    if (!reuse) {
        update();
    } else {
        const double new_suffix_top = layout_.top(int(new_n - suffix));
        const double top = std::min(layout_.top(int(prefix)), refined_from_);
        const double bottom = new_suffix_top == old_suffix_top && refined_from_ == INFINITY ? new_suffix_top
                                                                                            : double(height());
        if (bottom > top)
            update(QRectF(0, PREVIEW_PADDING_VERTICAL + top, QWidget::width(), bottom - top).toAlignedRect());
    }
    emit rendered();
}

void PreviewView::prepare_and_repaint()
{
    refined_from_ = INFINITY;
    prepare_visible();
    if (refined_from_ != INFINITY) update();
}

void PreviewView::forget_layouts()
{
    if (!document_) return;
    const double width = content_width();
    estimate(*document_, 0, layout_.size(), look_, width, layout_);
    drop_models();
    laid_out_width_ = width;
    layout_.sum_tops(0);
}

void PreviewView::apply_height()
{
    // Qt caps a widget's height; a document taller than that (some 18 MB of
    // prose) cannot be scrolled to its end.
    const int total = int(std::min(std::ceil(2 * PREVIEW_PADDING_VERTICAL + layout_.bottom()), double(QWIDGETSIZE_MAX)));
    if (minimumHeight() == total) return;
    const QScopedValueRollback own(own_scrolls_, own_scrolls_ + 1);
    setMinimumHeight(total);
    // The scroll range must follow now, before the view is put back on its
    // anchor; the scroll area recomputes it on a layout request.
    if (QAbstractScrollArea *area = scroll_area()) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(area, &request);
    } else {
        resize(width(), total);
    }
}

// The content width `document` will be shown at. One that must overflow
// the view brings the vertical scroll bar, which narrows the view: its
// pieces are estimated at that width at once, not estimated again (a pass
// over every piece, 10 ms and more on a large document) when the bar
// appears. A wrong guess costs only that second pass.
double PreviewView::width_to_show(const PreviewDocument &document) const
{
    return width_rule().width_for(document.piece_count());
}

PreviewView::WidthRule PreviewView::width_rule() const
{
    const double width = content_width();
    const double full = std::max(0.0, this->width() - 2 * PREVIEW_PADDING_HORIZONTAL);
    QAbstractScrollArea *area = scroll_area();
    if (!area || area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return {width, width};
    QScrollBar *bar = area->verticalScrollBar();
    if (bar->isVisibleTo(area) || style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar))
        return {width, width};
    // Every piece is at least a pixel tall.
    return {width, fit_column(std::max(0.0, full - bar->sizeHint().width())), area->viewport()->height()};
}

PreviewRenderer::Prepare PreviewView::prepare_ahead() const
{
    const WidthRule rule = width_rule();
    PreviewLook look = has_look_ ? look_ : PreviewLook::make(palette_, font());
    look.zoom = zoom_;
    // A document that shares pieces with the shown one keeps their layouts
    // and estimates only the others (an edit's few) when it is taken in.
    // Not held: the render thread must not keep the shown document alive.
    const bool may_reuse = document_ && has_look_ && (rule.wide == laid_out_width_ || rule.narrow == laid_out_width_);
    const std::weak_ptr<const PreviewDocument> shown = may_reuse ? document_ : nullptr;
    return [look = std::move(look), rule, font = font(), may_reuse, shown](const PreviewDocument &document) {
        std::shared_ptr<PreparedLayout> none;
        if (may_reuse) {
            const auto old = shown.lock();
            if (!old) return none;
            const auto [prefix, suffix] = unchanged_ends(*old, document);
            if (prefix + suffix > 0) return none;
        }
        auto prepared = std::make_shared<PreparedLayout>();
        prepared->font = font;
        prepared->zoom = look.zoom;
        prepared->width = rule.width_for(document.piece_count());
        const int n = document.piece_count();
        prepared->layout.assign(n);
        estimate(document, 0, n, look, prepared->width, prepared->layout);
        prepared->layout.sum_tops(0);
        return prepared;
    };
}

bool PreviewView::fits(const PreparedLayout &prepared, double width) const
{
    return prepared.zoom == zoom_ && prepared.font == font() && prepared.width == width;
}

void PreviewView::estimate(const PreviewDocument &document, int from, int to, const PreviewLook &look, double width,
                           PreviewLayout &layout)
{
    document.for_each_piece(from, to, [&](int i, const PreviewContent &content, const Piece &piece) {
        layout.estimate(i, estimate_piece_height(content, piece, look, width));
    });
}

double PreviewView::visible_top() const { return parentWidget() ? std::max(0, -y()) : 0; }

double PreviewView::visible_height() const { return parentWidget() ? parentWidget()->height() : height(); }

QAbstractScrollArea *PreviewView::scroll_area() const
{
    QWidget *viewport = parentWidget();
    auto *area = viewport ? qobject_cast<QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->viewport() == viewport ? area : nullptr;
}

PreviewView::Anchor PreviewView::anchor() const { return layout_.anchor_at(visible_top() - PREVIEW_PADDING_VERTICAL); }

void PreviewView::restore(const Anchor &a)
{
    QAbstractScrollArea *area = scroll_area();
    if (!area || a.index < 0) return;
    set_scroll(PREVIEW_PADDING_VERTICAL + layout_.y_of(a));
}

void PreviewView::set_scroll(double y)
{
    QAbstractScrollArea *area = scroll_area();
    if (!area) return;
    watch_scroll_bar();
    const QScopedValueRollback own(own_scrolls_, own_scrolls_ + 1);
    area->verticalScrollBar()->setValue(int(std::lround(y)));
}

void PreviewView::watch_scroll_bar()
{
    QAbstractScrollArea *area = scroll_area();
    QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
    if (!bar || bar == watched_bar_) return;
    if (watched_bar_) disconnect(watched_bar_, nullptr, this, nullptr);
    watched_bar_ = bar;
    connect(bar, &QScrollBar::valueChanged, this, [this] {
        if (own_scrolls_ == 0 && !preparing_) emit scrolled_by_user();
    });
}

std::pair<int, double> PreviewView::top_piece() const
{
    const int n = layout_.size();
    // The scroll position is whole pixels: a place set at a piece's top may
    // sit up to half a pixel above it.
    const double y = visible_top() - PREVIEW_PADDING_VERTICAL + 0.5;
    const int index = layout_.piece_at(y);
    if (n == 0 || index >= n) return {n - 1, 1.0};
    const double h = layout_.height(index);
    return {index, h > 0 ? std::clamp((y - 0.5 - layout_.top(index)) / h, 0.0, 1.0) : 0.0};
}

void PreviewView::scroll_to_piece(int index, double fraction)
{
    if (!document_ || layout_.size() == 0) return;
    index = std::clamp(index, 0, layout_.size() - 1);
    // Its real height decides where the fraction lies; the pieces around it
    // are laid out once the view is there.
    if (!layout_.exact(index) && measure(index)) {
        layout_.sum_tops(index);
        const QScopedValueRollback hold(preparing_, true);
        apply_height();
    }
    Anchor a;
    a.index = index;
    a.offset = std::clamp(fraction, 0.0, 1.0) * layout_.height(index);
    {
        const QScopedValueRollback hold(preparing_, true);
        restore(a);
    }
    prepare_and_repaint();
}

void PreviewView::scroll_to_edge(bool end)
{
    QAbstractScrollArea *area = scroll_area();
    if (!area) return;
    set_scroll(end ? area->verticalScrollBar()->maximum() : 0);
    prepare_and_repaint();
    // Laying out the last screenful may have changed the range.
    if (end) set_scroll(area->verticalScrollBar()->maximum());
}

bool PreviewView::at_edge(bool end) const
{
    QAbstractScrollArea *area = scroll_area();
    if (!area) return true;
    const QScrollBar *bar = area->verticalScrollBar();
    return end ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
}

void PreviewView::reveal_piece(int index)
{
    if (!document_ || index < 0 || index >= layout_.size()) return;
    const double top = piece_top(index), bottom = top + piece_height(index);
    const double view = visible_top(), height = visible_height();
    if (top >= view && bottom <= view + height) return;
    // A piece taller than the view shows its top.
    if (top < view || bottom - top > height) scroll_to_piece(index, 0);
    else set_scroll(bottom - height), prepare_and_repaint();
}

void PreviewView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!adopting_) fit_width();
    prepare_and_repaint();
}

void PreviewView::fit_width()
{
    if (!document_ || content_width() == laid_out_width_) return;
    Anchor a = anchor();
    const QScopedValueRollback hold(preparing_, true);
    forget_layouts();
    if (a.index < layout_.size()) a.offset = std::min(a.offset, layout_.height(a.index));
    apply_height();
    restore(a);
    update();
}

void PreviewView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    prepare_and_repaint();
}

void PreviewView::prepare_visible()
{
    if (preparing_) {
        prepare_again_ = true;
        return;
    }
    if (!document_ || !isVisible()) return;
    preparing_ = true;
    // Laying out refines heights, which moves the view's anchor and may
    // bring more pieces into view; a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        prepare_again_ = false;
        const Anchor a = anchor();
        const bool changed = lay_out_visible();
        if (changed) {
            apply_height();
            restore(a);
        }
        if (!changed && !prepare_again_) break;
    }
    preparing_ = false;
}

bool PreviewView::lay_out_visible()
{
    const double width = content_width();
    if (width != laid_out_width_) forget_layouts();
    // One screenful above and below is ready before it scrolls into view.
    const double margin = visible_height();
    const double top = visible_top() - PREVIEW_PADDING_VERTICAL - margin;
    const double bottom = visible_top() - PREVIEW_PADDING_VERTICAL + visible_height() + margin;
    const int n = layout_.size();
    const int first = layout_.piece_at(top);
    int i = first;
    int first_changed = n;
    for (double y = layout_.top(std::min(first, n)); i < n && y < bottom; ++i) {
        if (!layout_.exact(i) && measure(i)) first_changed = std::min(first_changed, i);
        y += layout_.height(i);
    }
    if (first_changed < n) {
        refined_from_ = std::min(refined_from_, layout_.top(first_changed));
        layout_.sum_tops(first_changed);
    }
    evict_far_layouts(first, i);
    return first_changed < n;
}

void PreviewView::evict_far_layouts(int first, int last)
{
    if (int(models_.size()) <= MAX_MODELS) return;
    std::erase_if(models_, [&](const auto &model) {
        return model.first < first - KEEP_AROUND || model.first > last + KEEP_AROUND;
    });
}

void PreviewView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    painter.fillRect(r, to_qcolor(palette_.surface));
    if (!document_) return;
    const int n = layout_.size();
    bool missing = false;
    const bool selected = has_selection();
    const PreviewPosition from = selection_start(), to = selection_end();
    for (int i = layout_.piece_at(r.top() - PREVIEW_PADDING_VERTICAL); i < n && piece_top(i) <= r.bottom(); ++i) {
        missing = missing || !layout_.exact(i);
        const PieceModel &model = piece_model(i);
        std::vector<std::vector<QTextLayout::FormatRange>> marks;
        if (selected && i >= from.piece && i <= to.piece) {
            marks.resize(model.texts.size());
            for (size_t t = 0; t < model.texts.size(); ++t)
                marks[t] = selection_formats(i, int(t), int(model.texts[t].layout->text().size()));
        }
        model.paint(painter, QPointF(content_left(), piece_top(i)), marks);
    }
    // A piece shown before it was measured: fix the geometry after this paint.
    if (missing) QMetaObject::invokeMethod(this, &PreviewView::prepare_and_repaint, Qt::QueuedConnection);
}

} // namespace lumen
