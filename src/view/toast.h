#pragma once
// The toast: a short message at the top right of the window that slides down
// while fading in, and slides up while fading out. Its text and phase come
// from the view model; the widget keeps only the animation's progress, keyed
// by phase as the element it stands for: a new text in the same phase does not
// replay the animation, a change of phase does.
//
// While work is under way the toast shows a spinning ring in place of the
// check mark and a Cancel button after the text; only then does it take
// clicks, and only the button's.
#include "core/palette.h"
#include "view/main_view_model.h"

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

namespace lumen {

// How the toast is drawn at progress t (0..1) of its animation.
struct ToastFrame {
    qreal opacity;
    qreal top; // distance from the top of the window's root, in px
    bool operator==(const ToastFrame &) const = default;
};

// Quadratic ease-in-out: 2t^2 up to the middle, 1 - (2 - 2t)^2 / 2 after it.
qreal ease_in_out_quad(qreal t);
// Entering: from 20 px above the edge, invisible, down to 12 px, opaque.
// Leaving: the same path backwards.
ToastFrame toast_frame(bool leaving, qreal t);

class Toast : public QWidget {
    Q_OBJECT
public:
    static constexpr int ANIMATION_MS = 300;
    static constexpr int TOP = 12;
    static constexpr int RIGHT = 16;

    // Placed absolutely on `root`, above its other children.
    explicit Toast(QWidget *root);

    // Shows, updates or hides the toast (nothing: hidden).
    void set_toast(const std::optional<ToastView> &toast, const Palette &palette);

    bool shows_progress() const { return progress_; }
    bool shows_failure() const { return failure_; }
    // The warning sign's red: the palette has no alarm colour, and the sign
    // must read on the toast's surface in both appearances.
    static QColor failure_color(const Palette &palette);
    // The Cancel button, in the toast's coordinates; empty without progress.
    QRect cancel_button_rect() const;

    // "toast-enter" or "toast-exit" while shown, empty while hidden.
    const QString &animation_key() const { return key_; }
    const QString &message() const { return message_; }
    ToastFrame frame() const;
    // Tests set its time to look at any moment of the animation.
    QVariantAnimation *animation() { return &animation_; }

    QSize sizeHint() const override;

signals:
    void cancel_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void place();
    void paint_spinner(QPainter &p, const QRectF &box);
    QSize button_size() const;

    QString message_;
    QString key_;
    bool leaving_ = false;
    Palette palette_;
    QPixmap check_;
    QPixmap alert_;
    bool failure_ = false;
    QVariantAnimation animation_;
    bool progress_ = false;
    QVariantAnimation spin_; // the ring's angle while work is under way
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace lumen
