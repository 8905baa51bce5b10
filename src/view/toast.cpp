#include "view/toast.h"

#include "view/colors.h"
#include "view/icons.h"

#include <QEvent>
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
} // namespace

qreal ease_in_out_quad(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (t < 0.5) return 2 * t * t;
    const qreal u = 2 - 2 * t;
    return 1 - u * u / 2;
}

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
    root->installEventFilter(this);
    hide();
}

ToastFrame Toast::frame() const
{
    // After its end the animation holds its last value, and so the toast its
    // place: fully shown after entering, invisible after leaving.
    return toast_frame(leaving_, animation_.currentValue().toReal());
}

void Toast::set_toast(const std::optional<ToastView> &toast, const Palette &palette)
{
    if (!toast) {
        animation_.stop();
        key_.clear();
        hide();
        return;
    }
    if (palette != palette_ || check_.isNull())
        check_ = icon_pixmap(Icon::Check, ICON, to_qcolor(palette.muted), devicePixelRatioF());
    palette_ = palette;
    message_ = toast->message;

    const QString key = toast->leaving ? QStringLiteral("toast-exit") : QStringLiteral("toast-enter");
    if (key != key_) {
        key_ = key;
        leaving_ = toast->leaving;
        animation_.stop();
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
    const int w = BORDER + PAD_X + ICON + GAP + fm.horizontalAdvance(message_) + PAD_X + BORDER;
    return {w, BORDER + PAD_Y + content_h + PAD_Y + BORDER};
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
    p.drawPixmap(QPoint(x, (height() - ICON) / 2), check_);
    p.setPen(to_qcolor(palette_.heading));
    const QRect text(x + ICON + GAP, BORDER + PAD_Y, width() - (x + ICON + GAP) - PAD_X - BORDER,
                     height() - 2 * (BORDER + PAD_Y));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, message_);
}

} // namespace lumen
