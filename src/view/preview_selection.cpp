// PreviewView: selecting with the mouse and the keyboard, and copying; what
// is selected is PreviewSelection's.
//
// A press places the selection's anchor, a drag its end; Shift+click moves
// the end. A double-click goes to the source of the block under the pointer:
// the jump waits one double-click interval, so that a third click (select
// the block) or a drag (select word by word from the word clicked) can take
// the double-click over instead.
#include "view/preview_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QWheelEvent>

namespace lumen {

void PreviewView::select(PreviewPosition anchor, PreviewPosition end)
{
    if (!selection_.set(anchor, end)) return;
    update();
    emit selection_changed();
}

QString PreviewView::selected_text() const
{
    if (!has_selection()) return {};
    return plain_text(*document_, selection_start(), selection_end());
}

PreviewPosition PreviewView::position_at(QPointF point)
{
    const int n = piece_count();
    if (!document_ || n == 0) return {};
    const double y = point.y() - PREVIEW_PADDING_VERTICAL;
    if (y < 0) return content_start();
    const int index = layout_.piece_at(y);
    if (index >= n) return content_end(*document_);
    const PieceHit hit = hit_piece(piece_model(index), point - QPointF(content_left(), piece_top(index)));
    if (hit.text < 0) return {index, 0, 0};
    return {index, hit.text, hit.offset};
}

QRectF PreviewView::position_rect(PreviewPosition position)
{
    if (!document_ || position.piece < 0 || position.piece >= piece_count()) return {};
    const QRectF r = caret_rect(piece_model(position.piece), position.part, position.offset);
    return r.translated(content_left(), piece_top(position.piece));
}

const PlainTextIndex &PreviewView::plain_text_index()
{
    if (!plain_index_)
        plain_index_ = document_ ? std::make_unique<PlainTextIndex>(*document_) : std::make_unique<PlainTextIndex>();
    return *plain_index_;
}

void PreviewView::copy()
{
    if (has_selection()) QGuiApplication::clipboard()->setText(selected_text());
}

void PreviewView::selectAll()
{
    if (document_) select(content_start(), content_end(*document_));
}

void PreviewView::extend_selection(PreviewPosition to)
{
    if (!document_ || !selection_.extend(*document_, to)) return;
    update();
    emit selection_changed();
}

std::vector<QTextLayout::FormatRange> PreviewView::selection_formats(int index, int text, int length) const
{
    const auto [begin, end] = selection_.range_in(index, text, length);
    if (end <= begin) return {};
    QTextLayout::FormatRange range;
    range.start = begin;
    range.length = end - begin;
    range.format.setBackground(palette().color(QPalette::Highlight));
    range.format.setForeground(palette().color(QPalette::HighlightedText));
    return {range};
}

bool PreviewView::event(QEvent *event)
{
    // The copy and select-all keys belong to the focused preview, whatever
    // shortcut the window may have for them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void PreviewView::keyPressEvent(QKeyEvent *event)
{
    QAbstractScrollArea *area = scroll_area();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (area && event->key() == Qt::Key_Space && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        // A page as a reader turns it; through the scroll bar, so it counts
        // as the user's move. The arrows and Page Up/Down are the scroll area's.
        area->verticalScrollBar()->triggerAction(mods == Qt::NoModifier ? QAbstractSlider::SliderPageStepAdd
                                                                        : QAbstractSlider::SliderPageStepSub);
    } else if (area && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
               && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        // The end is where the last screenful ends once it is laid out.
        scroll_to_edge(event->key() == Qt::Key_End);
        emit scrolled_by_user();
    } else {
        return QWidget::keyPressEvent(event); // scrolling keys go on to the scroll area
    }
    event->accept();
}

void PreviewView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !document_) return QWidget::mousePressEvent(event);
    if (event->modifiers() & Qt::ControlModifier) {
        if (const std::optional<QString> destination = link_at(event->position())) {
            event->accept();
            emit link_activated(*destination);
            return;
        }
    }
    const QPoint point = event->position().toPoint();
    const bool third = double_click_clock_.isValid()
                       && double_click_clock_.elapsed() < QApplication::doubleClickInterval()
                       && (point - double_click_point_).manhattanLength() <= QApplication::startDragDistance();
    double_click_clock_.invalidate();
    activate_timer_.stop();
    activate_piece_ = -1;
    dragging_ = true;
    press_point_ = point;
    const PreviewPosition at = position_at(event->position());
    if (third) {
        selection_.begin(*document_, PreviewSelection::Unit::Block, at);
        select(selection_.origin().first, selection_.origin().second);
    } else {
        selection_.begin(*document_, PreviewSelection::Unit::Character, at);
        if (event->modifiers() & Qt::ShiftModifier) select(selection_.anchor(), at);
        else select(at, at);
    }
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !document_) return QWidget::mouseDoubleClickEvent(event);
    const QPoint point = event->position().toPoint();
    double_click_clock_.start();
    double_click_point_ = point;
    dragging_ = true;
    press_point_ = point;
    const PreviewPosition at = position_at(event->position());
    selection_.begin(*document_, PreviewSelection::Unit::Word, at);
    activate_piece_ = at.piece;
}

void PreviewView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton) || !document_) {
        update_link_pointer(event->position(), event->modifiers());
        return QWidget::mouseMoveEvent(event);
    }
    const QPoint point = event->position().toPoint();
    if (activate_piece_ >= 0) {
        // A double-click that stays put is a jump; one that moves selects words.
        if ((point - press_point_).manhattanLength() < QApplication::startDragDistance()) return;
        activate_piece_ = -1;
        double_click_clock_.invalidate();
    }
    // Dragging past the view's edge scrolls it, and goes on scrolling while
    // the pointer stays out there.
    if (QAbstractScrollArea *area = scroll_area()) {
        drag_point_in_viewport_ = mapToParent(point);
        const int height = area->viewport()->height();
        const bool outside = drag_point_in_viewport_.y() < 0 || drag_point_in_viewport_.y() >= height;
        if (!outside) drag_scroll_timer_.stop();
        else if (!drag_scroll_timer_.isActive()) {
            drag_scroll_step();
            drag_scroll_timer_.start();
            return;
        }
    }
    extend_selection(position_at(event->position()));
}

void PreviewView::drag_scroll_step()
{
    QAbstractScrollArea *area = scroll_area();
    if (!area || !dragging_ || !document_ || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        drag_scroll_timer_.stop();
        return;
    }
    const int y = drag_point_in_viewport_.y();
    const int height = area->viewport()->height();
    const int beyond = y < 0 ? y : y >= height ? y - height + 1 : 0;
    if (beyond == 0) {
        drag_scroll_timer_.stop();
        return;
    }
    const int step = std::clamp(std::abs(beyond), DRAG_SCROLL_MIN_STEP, DRAG_SCROLL_MAX_STEP);
    QScrollBar *bar = area->verticalScrollBar();
    bar->setValue(bar->value() + (beyond < 0 ? -step : step));
    extend_selection(position_at(QPointF(mapFromParent(drag_point_in_viewport_))));
}

void PreviewView::wheelEvent(QWheelEvent *event)
{
    // Only a wheel event from the platform travels on to the parents by
    // itself; one another program hands to the window (assistive tools,
    // input automation) would stop here. The scroll area scrolls for both.
    QAbstractScrollArea *area = scroll_area();
    if (!area) return QWidget::wheelEvent(event);
    QWheelEvent forwarded(mapToParent(event->position()), event->globalPosition(),
                          event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                          event->phase(), event->inverted(), event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(area->viewport(), &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void PreviewView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    drag_scroll_timer_.stop();
    if (activate_piece_ >= 0) activate_timer_.start(QApplication::doubleClickInterval());
}

} // namespace lumen
