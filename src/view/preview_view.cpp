#include "view/preview_view.h"

#include "view/colors.h"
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

// How many pieces at the start and at the end of `fresh` are those of `old`.
// Parts an edit did not touch are the very same parts: they are skipped
// whole, and only the pieces of the parts it did touch compare by key.
std::pair<size_t, size_t> unchanged_ends(const PreviewDocument &old, const PreviewDocument &fresh)
{
    const auto &a = old.parts(), &b = fresh.parts();
    size_t parts_before = 0, parts_after = 0;
    while (parts_before < a.size() && parts_before < b.size() && a[parts_before].content == b[parts_before].content)
        ++parts_before;
    while (parts_after < a.size() - parts_before && parts_after < b.size() - parts_before
           && a[a.size() - 1 - parts_after].content == b[b.size() - 1 - parts_after].content)
        ++parts_after;
    const size_t old_n = size_t(old.piece_count()), new_n = size_t(fresh.piece_count());
    size_t prefix = size_t(old.first_piece(int(parts_before)));
    size_t suffix = old_n - size_t(old.first_piece(int(a.size() - parts_after)));
    while (prefix < old_n - suffix && prefix < new_n - suffix
           && old.part_piece(int(prefix)).key == fresh.part_piece(int(prefix)).key)
        ++prefix;
    while (suffix < old_n - prefix && suffix < new_n - prefix
           && old.part_piece(int(old_n - 1 - suffix)).key == fresh.part_piece(int(new_n - 1 - suffix)).key)
        ++suffix;
    return {prefix, suffix};
}

} // namespace

PreviewView::PreviewView(QWidget *parent) : QWidget(parent), renderer_(std::make_unique<PreviewRenderer>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    // Moves without a button down too: the pointer shows links under Ctrl.
    setMouseTracking(true);
    tops_.assign(1, 0.0);
    connect(renderer_.get(), &PreviewRenderer::finished, this, &PreviewView::adopt);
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

void PreviewView::show_document(PreviewRenderer::TextSource source, quint64 version, const Palette &palette)
{
    if (has_document_ && version_ == version && palette == palette_) return;
    source_ = std::move(source);
    version_ = version;
    fixed_text_.reset();
    palette_ = palette;
    request_render();
}

void PreviewView::show_document(const QString &text, const Palette &palette)
{
    if (has_document_ && fixed_text_ && palette == palette_ && (text.isSharedWith(*fixed_text_) || text == *fixed_text_))
        return;
    source_ = [text](quint64) { return PreviewRenderer::Input{0, text, std::nullopt}; };
    version_.reset();
    fixed_text_ = text;
    palette_ = palette;
    request_render();
}

void PreviewView::request_render()
{
    has_document_ = true;
    // A hidden preview (the window not shown yet) renders once it is shown.
    render_deferred_ = !isVisible();
    if (!render_deferred_) renderer_->request(source_, palette_, prepare_ahead());
}

void PreviewView::flush()
{
    if (render_deferred_) {
        render_deferred_ = false;
        renderer_->request(source_, palette_, prepare_ahead());
    }
    renderer_->flush();
}

void PreviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watch_scroll_bar();
    if (render_deferred_) {
        render_deferred_ = false;
        renderer_->request(source_, palette_, prepare_ahead());
    }
    prepare_and_repaint();
}

double PreviewView::content_width() const
{
    return std::max(0.0, width() - 2 * PREVIEW_PADDING_HORIZONTAL);
}

double PreviewView::piece_top(int index) const
{
    return PREVIEW_PADDING_VERTICAL + tops_[size_t(index)];
}

double PreviewView::piece_height(int index) const { return entries_[size_t(index)].height; }

bool PreviewView::piece_laid_out(int index) const { return entries_[size_t(index)].exact; }

const PieceModel &PreviewView::piece_model(int index)
{
    Entry &e = entries_[size_t(index)];
    if (!e.model) {
        e.model = std::make_unique<PieceModel>(
            build_piece(document_->content_of(index), document_->part_piece(index), look_, laid_out_width_));
        ++models_;
    }
    return *e.model;
}

void PreviewView::set_look(const Palette &palette)
{
    look_ = PreviewLook::make(palette, font());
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
        const double before = a.index < int(entries_.size()) ? entries_[size_t(a.index)].height : 0;
        forget_layouts();
        if (a.index < int(entries_.size()) && before > 0) {
            // Its real height at the new size, so the fraction into it holds.
            Entry &e = entries_[size_t(a.index)];
            e.height = piece_model(a.index).height;
            e.exact = true;
            recompute_tops(size_t(a.index));
            a.offset = a.offset / before * e.height;
        }
        apply_height();
        restore(a);
    }
    update();
    prepare_and_repaint();
}

void PreviewView::adopt(std::shared_ptr<const PreviewDocument> document, std::shared_ptr<PreparedLayout> prepared)
{
    const Anchor old_anchor = anchor();
    const PreviewDocument &fresh = *document;
    const double width = width_to_show(fresh);
    const bool reuse = has_look_ && document_ && fresh.palette() == look_.palette && width == laid_out_width_;
    if (!has_look_ || fresh.palette() != look_.palette) set_look(fresh.palette());
    laid_out_width_ = width;

    // Pieces an edit left alone form a common prefix and suffix; they keep
    // their layouts and heights. The ones between are new.
    const size_t old_n = reuse ? entries_.size() : 0;
    const size_t new_n = size_t(fresh.piece_count());
    const auto [prefix, suffix] = reuse ? unchanged_ends(*document_, fresh) : std::pair<size_t, size_t>{0, 0};
    // Estimated on the render thread: a document that shares no piece with
    // the shown one, in the look and at the width it is shown in.
    const bool ready = prepared && prefix == 0 && suffix == 0 && fits(*prepared, fresh.palette(), width)
                       && prepared->entries.size() == new_n;

    if (!reuse) entries_.clear(), models_ = 0;
    const size_t gone = old_n - suffix - prefix, added = new_n - suffix - prefix;
    const auto first_gone = entries_.begin() + qsizetype(prefix);
    models_ -= int(std::count_if(first_gone, first_gone + qsizetype(gone),
                                 [](const Entry &e) { return bool(e.model); }));
    // One move of the entries after the edit, whichever way they go.
    if (ready) {
        entries_ = std::move(prepared->entries);
    } else if (added > gone) {
        std::vector<Entry> room(added - gone);
        entries_.insert(entries_.begin() + qsizetype(prefix + gone), std::make_move_iterator(room.begin()),
                        std::make_move_iterator(room.end()));
    } else {
        entries_.erase(entries_.begin() + qsizetype(prefix + added), entries_.begin() + qsizetype(prefix + gone));
    }
    // A piece edited in place (as many pieces as before) most likely keeps
    // its height: the old one is a better guess than an estimate, and the
    // tops of the pieces after it need not move (a walk over all of them on
    // a large document) until its layout says so.
    const bool in_place = reuse && added == gone && !ready;
    if (in_place) {
        for (size_t i = prefix; i < prefix + added; ++i) entries_[i] = Entry{entries_[i].height, false, nullptr};
    } else if (!ready) {
        estimate(fresh, int(prefix), int(prefix + added), look_, width, entries_.data() + prefix);
    }

    // The view follows the piece it showed at its top; an edited piece
    // hands that role to the start of the edit, whose top did not move.
    Anchor a = old_anchor;
    if (!reuse) {
        a.index = std::min(a.index, int(new_n));
    } else if (a.index >= int(old_n - suffix)) {
        a.index += int(new_n) - int(old_n);
    } else if (a.index > int(prefix)) {
        a.offset += tops_[size_t(a.index)] - tops_[prefix];
        a.index = int(prefix);
    }

    const double old_suffix_top = reuse ? tops_[old_n - suffix] : 0;
    std::shared_ptr<const PreviewDocument> old_document = std::move(document_);
    document_ = std::move(document);
    plain_index_.reset();
    ++content_serial_;
    keep_selection(prefix, old_n - suffix, old_n, new_n, reuse, old_document.get());
    renderer_->dispose(std::move(old_document));
    refined_from_ = INFINITY;
    {
        // Resizing and scrolling call back into prepare_visible(); it must
        // not lay out pieces at the old position before the anchor is back.
        const QScopedValueRollback hold(preparing_, true);
        // In place, every height and so every top is as it was.
        if (ready) tops_ = std::move(prepared->tops);
        else if (!in_place) recompute_tops(reuse ? prefix : 0);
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
        const double new_suffix_top = tops_[new_n - suffix];
        const double top = std::min(tops_[prefix], refined_from_);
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
    estimate(*document_, 0, int(entries_.size()), look_, width, entries_.data());
    models_ = 0;
    laid_out_width_ = width;
    recompute_tops(0);
}

void PreviewView::recompute_tops(size_t from) { sum_tops(entries_, tops_, from); }

void PreviewView::sum_tops(const std::vector<Entry> &entries, std::vector<double> &tops, size_t from)
{
    tops.resize(entries.size() + 1);
    tops[0] = 0;
    for (size_t i = from; i < entries.size(); ++i) tops[i + 1] = tops[i] + entries[i].height;
}

void PreviewView::apply_height()
{
    // Qt caps a widget's height; a document taller than that (some 18 MB of
    // prose) cannot be scrolled to its end.
    const int total = int(std::min(std::ceil(2 * PREVIEW_PADDING_VERTICAL + tops_.back()), double(QWIDGETSIZE_MAX)));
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
    QAbstractScrollArea *area = scroll_area();
    if (!area || area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return {width, width};
    QScrollBar *bar = area->verticalScrollBar();
    if (bar->isVisibleTo(area) || style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar))
        return {width, width};
    // Every piece is at least a pixel tall.
    return {width, std::max(0.0, width - bar->sizeHint().width()), area->viewport()->height()};
}

PreviewRenderer::Prepare PreviewView::prepare_ahead() const
{
    const WidthRule rule = width_rule();
    const bool same_look = has_look_ && palette_ == look_.palette;
    PreviewLook look = same_look ? look_ : PreviewLook::make(palette_, font());
    look.zoom = zoom_;
    // A document that shares pieces with the shown one keeps their layouts
    // and estimates only the others (an edit's few) when it is taken in.
    // Not held: the render thread must not keep the shown document alive.
    const bool may_reuse = document_ && same_look && (rule.wide == laid_out_width_ || rule.narrow == laid_out_width_);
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
        prepared->palette = look.palette;
        prepared->font = font;
        prepared->zoom = look.zoom;
        prepared->width = rule.width_for(document.piece_count());
        const size_t n = size_t(document.piece_count());
        prepared->entries.resize(n);
        estimate(document, 0, int(n), look, prepared->width, prepared->entries.data());
        sum_tops(prepared->entries, prepared->tops, 0);
        return prepared;
    };
}

bool PreviewView::fits(const PreparedLayout &prepared, const Palette &palette, double width) const
{
    return prepared.palette == palette && prepared.zoom == zoom_ && prepared.font == font() && prepared.width == width;
}

void PreviewView::estimate(const PreviewDocument &document, int from, int to, const PreviewLook &look, double width,
                           Entry *entries)
{
    document.for_each_piece(from, to, [&](int i, const PreviewContent &content, const Piece &piece) {
        entries[i - from] = Entry{estimate_piece_height(content, piece, look, width), false, nullptr};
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

int PreviewView::piece_at(double y) const
{
    // tops_[i + 1] is the bottom of piece i.
    const auto it = std::upper_bound(tops_.begin() + 1, tops_.end(), y);
    return int(it - (tops_.begin() + 1));
}

PreviewView::Anchor PreviewView::anchor() const
{
    const double y = visible_top() - PREVIEW_PADDING_VERTICAL;
    Anchor a;
    a.index = std::min(piece_at(y), int(entries_.size()));
    a.offset = y - tops_[size_t(a.index)];
    return a;
}

void PreviewView::restore(const Anchor &a)
{
    QAbstractScrollArea *area = scroll_area();
    if (!area || a.index < 0) return;
    set_scroll(PREVIEW_PADDING_VERTICAL + tops_[size_t(std::min(a.index, int(entries_.size())))] + a.offset);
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
    const int n = int(entries_.size());
    // The scroll position is whole pixels: a place set at a piece's top may
    // sit up to half a pixel above it.
    const double y = visible_top() - PREVIEW_PADDING_VERTICAL + 0.5;
    const int index = piece_at(y);
    if (n == 0 || index >= n) return {n - 1, 1.0};
    const double h = entries_[size_t(index)].height;
    return {index, h > 0 ? std::clamp((y - 0.5 - tops_[size_t(index)]) / h, 0.0, 1.0) : 0.0};
}

void PreviewView::scroll_to_piece(int index, double fraction)
{
    if (!document_ || entries_.empty()) return;
    index = std::clamp(index, 0, int(entries_.size()) - 1);
    Entry &e = entries_[size_t(index)];
    if (!e.exact) {
        // Its real height decides where the fraction lies; the pieces around
        // it are laid out once the view is there.
        const double h = piece_model(index).height;
        e.exact = true;
        if (h != e.height) {
            e.height = h;
            recompute_tops(size_t(index));
            const QScopedValueRollback hold(preparing_, true);
            apply_height();
        }
    }
    Anchor a;
    a.index = index;
    a.offset = std::clamp(fraction, 0.0, 1.0) * e.height;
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
    if (!document_ || index < 0 || index >= int(entries_.size())) return;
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
    if (a.index < int(entries_.size())) a.offset = std::min(a.offset, entries_[size_t(a.index)].height);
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
    const int n = int(entries_.size());
    const int first = piece_at(top);
    int i = first;
    size_t first_changed = entries_.size();
    for (double y = tops_[size_t(std::min(first, n))]; i < n && y < bottom; ++i) {
        Entry &e = entries_[size_t(i)];
        if (!e.exact) {
            const double h = piece_model(i).height;
            e.exact = true;
            if (h != e.height) {
                e.height = h;
                first_changed = std::min(first_changed, size_t(i));
            }
        }
        y += e.height;
    }
    if (first_changed < entries_.size()) {
        refined_from_ = std::min(refined_from_, tops_[first_changed]);
        recompute_tops(first_changed);
    }
    evict_far_layouts(first, i);
    return first_changed < entries_.size();
}

void PreviewView::evict_far_layouts(int first, int last)
{
    if (models_ <= MAX_MODELS) return;
    for (int i = 0; i < int(entries_.size()); ++i) {
        Entry &e = entries_[size_t(i)];
        if (e.model && (i < first - KEEP_AROUND || i > last + KEEP_AROUND)) {
            e.model.reset();
            --models_;
        }
    }
}

void PreviewView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    painter.fillRect(r, to_qcolor(has_look_ ? look_.palette.surface : palette_.surface));
    if (!document_) return;
    const int n = int(entries_.size());
    bool missing = false;
    const bool selected = has_selection();
    const PreviewPosition from = selection_start(), to = selection_end();
    for (int i = piece_at(r.top() - PREVIEW_PADDING_VERTICAL); i < n && piece_top(i) <= r.bottom(); ++i) {
        missing = missing || !entries_[size_t(i)].exact;
        const PieceModel &model = piece_model(i);
        std::vector<std::vector<QTextLayout::FormatRange>> marks;
        if (selected && i >= from.piece && i <= to.piece) {
            marks.resize(model.texts.size());
            for (size_t t = 0; t < model.texts.size(); ++t)
                marks[t] = selection_formats(i, int(t), int(model.texts[t].layout->text().size()));
        }
        model.paint(painter, QPointF(PREVIEW_PADDING_HORIZONTAL, piece_top(i)), marks);
    }
    // A piece shown before it was measured: fix the geometry after this paint.
    if (missing) QMetaObject::invokeMethod(this, &PreviewView::prepare_and_repaint, Qt::QueuedConnection);
}

} // namespace lumen
