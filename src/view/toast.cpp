/*
 * Draws a short message that slides and fades in at the top right of its root widget, and out
 * again the same way. set_toast stores what to show and starts the animation when the phase
 * changes between entering and leaving. Each new animation value moves and repaints the widget;
 * place and paintEvent both read frame(), so position and opacity agree. In progress mode a
 * second, endless animation turns a ring, and a Cancel button is shown.
 */
#include "view/toast.h"

#include "platform/colors.h"
#include "view/icons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace lumen {

namespace {
constexpr int PAD_X = 14;
constexpr int PAD_Y = 8;
constexpr int GAP = 6;
constexpr int ICON = 16;
constexpr int BORDER = 1;
constexpr qreal RADIUS = 8;
constexpr int TEXT_PX = 12;
constexpr qreal SLIDE = 32; // from 20 px above the edge down to TOP
constexpr int BUTTON_GAP = 10;
constexpr int BUTTON_PAD_X = 8;
constexpr int BUTTON_PAD_Y = 2;
constexpr qreal BUTTON_RADIUS = 4;
constexpr int SPIN_MS = 900; // one turn of the ring
constexpr qreal RING_PEN = 2;

QString cancel_text() { return QCoreApplication::translate("lumen::Toast", "Cancel"); }
} // namespace

// Speeds up over the first half and slows down over the second: 0.25 gives 2 * 0.0625 = 0.125,
// while 0.75 gives u = 0.5 and 1 - 0.125 = 0.875. Input outside 0 to 1 is clamped.
qreal ease_in_out_quad(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (t < 0.5) return 2 * t * t;
    const qreal u = 2 - 2 * t;
    return 1 - u * u / 2;
}

// Entering runs from invisible at TOP - SLIDE to opaque at TOP, and leaving goes back the same
// way. Halfway, both give opacity 0.5 and a top 16 px above TOP.
ToastFrame toast_frame(bool leaving, qreal t)
{
    const qreal e = ease_in_out_quad(t);
    if (leaving) return {1 - e, Toast::TOP - SLIDE * e};
    return {e, SLIDE * e - (SLIDE - Toast::TOP)};
}

Toast::Toast(QWidget *root) : QWidget(root)
{
    setObjectName(QStringLiteral("toast"));
    // Drawn over the tab bar and toolbar without taking their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPixelSize(TEXT_PX);
    setFont(f);

    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(ANIMATION_MS);
    // The easing is applied in toast_frame, so the progress stays linear.
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this] {
        place();
        update();
    });
    spin_.setStartValue(0.0);
    spin_.setEndValue(360.0);
    spin_.setDuration(SPIN_MS);
    spin_.setLoopCount(-1);
    connect(&spin_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Without tracking, moves arrive only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // The root's resizes must be seen here to keep the toast at its right edge, so root may not be
    // null.
    root->installEventFilter(this);
    hide();
}

ToastFrame Toast::frame() const
{
    // After its end the animation holds its last value, and so the toast its
    // place: fully shown after entering, invisible after leaving.
    return toast_frame(leaving_, animation_.currentValue().toReal());
}

QColor Toast::failure_color(const Palette &palette)
{
    const bool dark = palette.background.l < 0.5;
    return dark ? QColor::fromHslF(0.0, 0.75, 0.66) : QColor::fromHslF(0.0, 0.70, 0.45);
}

void Toast::set_toast(const std::optional<ToastView> &toast, const Palette &palette)
{
    if (!toast) {
        animation_.stop();
        spin_.stop();
        // An empty key differs from both names below, so the next toast plays its animation from
        // the start.
        key_.clear();
        progress_ = false;
        hide();
        return;
    }
    if (palette != palette_ || check_.isNull()) {
        check_ = icon_pixmap(Icon::Check, ICON, to_qcolor(palette.muted), devicePixelRatioF());
        alert_ = icon_pixmap(Icon::Alert, ICON, failure_color(palette), devicePixelRatioF());
    }
    failure_ = toast->failure && !toast->progress;
    palette_ = palette;
    message_ = toast->message;
    if (toast->progress != progress_) {
        progress_ = toast->progress;
        hovered_ = pressed_ = false;
        // Clicks pass through to the window below, except on the button.
        setAttribute(Qt::WA_TransparentForMouseEvents, !progress_);
        if (progress_) spin_.start();
        else spin_.stop();
    }

    const QString key = toast->leaving ? QStringLiteral("toast-exit") : QStringLiteral("toast-enter");
    // A new message in the same phase keeps its key, so the text changes without sliding in again.
    if (key != key_) {
        key_ = key;
        leaving_ = toast->leaving;
        animation_.stop();
        // Going back to 0 can report a new value at once, and the handler reads leaving_ through
        // frame(), so that is set first.
        animation_.setCurrentTime(0);
        animation_.start();
    }
    resize(sizeHint());
    place();
    show();
    raise();
    update();
}

QSize Toast::sizeHint() const
{
    const QFontMetrics fm(font());
    const int content_h = std::max(ICON, fm.height());
    // A message 100 px wide needs 1 + 14 + 16 + 6 + 100 + 14 + 1 = 152 px. With a Cancel text of
    // 40 px the button is 56 px wide and brings that to 152 + 10 + 56 = 218.
    int w = BORDER + PAD_X + ICON + GAP + fm.horizontalAdvance(message_) + PAD_X + BORDER;
    int h = content_h;
    if (progress_) {
        w += BUTTON_GAP + button_size().width();
        h = std::max(h, button_size().height());
    }
    return {w, BORDER + PAD_Y + h + PAD_Y + BORDER};
}

QSize Toast::button_size() const
{
    const QFontMetrics fm(font());
    return {BUTTON_PAD_X + fm.horizontalAdvance(cancel_text()) + BUTTON_PAD_X, BUTTON_PAD_Y + fm.height() + BUTTON_PAD_Y};
}

QRect Toast::cancel_button_rect() const
{
    // An empty rectangle contains no point, so the mouse handlers find no button outside progress
    // mode.
    if (!progress_) return {};
    const QSize size = button_size();
    // The button reaches 4 px into the right padding: in a toast 218 px wide, a 56 px button has
    // its left edge at 218 - 1 - 14 + 4 - 56 = 151.
    return {width() - BORDER - PAD_X + BUTTON_PAD_X / 2 - size.width(), (height() - size.height()) / 2, size.width(),
            size.height()};
}

void Toast::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton && cancel_button_rect().contains(event->position().toPoint());
    update();
}

void Toast::mouseReleaseEvent(QMouseEvent *event)
{
    // Press and release must both fall on the button. The result is kept because pressed_ is
    // cleared before the signal goes out.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton
                         && cancel_button_rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (clicked) emit cancel_clicked();
}

void Toast::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = cancel_button_rect().contains(event->position().toPoint());
    if (over != hovered_) {
        hovered_ = over;
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void Toast::leaveEvent(QEvent *)
{
    hovered_ = false;
    update();
}

void Toast::paint_spinner(QPainter &p, const QRectF &box)
{
    // A faint full ring with a quarter of it bright, turning: work without
    // a measure of how far it has got.
    const QRectF ring = box.adjusted(RING_PEN, RING_PEN, -RING_PEN, -RING_PEN);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(to_qcolor(palette_.border), RING_PEN));
    p.drawEllipse(ring);
    QPen arc(to_qcolor(palette_.accent), RING_PEN);
    arc.setCapStyle(Qt::RoundCap);
    p.setPen(arc);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. The minus
    // sign turns the arc clockwise, and 90 * 16 starts it at the top: a spin of 90 gives -1440 +
    // 1440 = 0, three o'clock.
    const int start = -qRound(spin_.currentValue().toReal() * 16);
    p.drawArc(ring, start + 90 * 16, -100 * 16);
    p.restore();
}

void Toast::place()
{
    const QWidget *root = parentWidget();
    if (!root) return;
    move(root->width() - RIGHT - width(), qRound(frame().top));
}

bool Toast::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void Toast::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(frame().opacity);

    // The 1 px frame is stroked on the pixel centres just inside the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(to_qcolor(palette_.border), BORDER));
    p.setBrush(to_qcolor(palette_.surface));
    p.drawRoundedRect(box, RADIUS - 0.5, RADIUS - 0.5);

    const int x = BORDER + PAD_X;
    if (progress_) paint_spinner(p, QRectF(x, (height() - ICON) / 2, ICON, ICON));
    else p.drawPixmap(QPoint(x, (height() - ICON) / 2), failure_ ? alert_ : check_);
    p.setPen(to_qcolor(palette_.heading));
    const QRect button = cancel_button_rect();
    // The text ends 10 px before the button, or at the right padding without one, in line with the
    // widths added up in sizeHint.
    const int text_right = progress_ ? button.left() - BUTTON_GAP : width() - PAD_X - BORDER;
    const QRect text(x + ICON + GAP, BORDER + PAD_Y, text_right - (x + ICON + GAP), height() - 2 * (BORDER + PAD_Y));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, message_);
    if (!progress_) return;

    const QRectF b = QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(to_qcolor(palette_.border), BORDER));
    p.setBrush(hovered_ || pressed_ ? to_qcolor(palette_.subtle) : to_qcolor(palette_.surface));
    p.drawRoundedRect(b, BUTTON_RADIUS, BUTTON_RADIUS);
    p.setPen(to_qcolor(palette_.heading));
    p.drawText(button, Qt::AlignCenter, cancel_text());
}

} // namespace lumen
