#include "view/zoom.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace lumen {

namespace {
constexpr int NOTCH = 120; // a wheel notch, in eighths of a degree
} // namespace

Zoom::Zoom(QObject *parent) : QObject(parent) {}

Zoom::~Zoom()
{
    if (!panes_.empty()) qApp->removeEventFilter(this);
}

void Zoom::step(int steps) { set_percent(percent_ + steps * STEP_PERCENT); }

void Zoom::reset() { set_percent(100); }

void Zoom::set_percent(int percent)
{
    percent = std::clamp(percent, MIN_PERCENT, MAX_PERCENT);
    if (percent == percent_) return;
    percent_ = percent;
    emit changed(factor());
}

void Zoom::watch_wheel_over(QWidget *pane)
{
    // On the application: a wheel event goes to the widget under the
    // pointer (a viewport, a scroll bar), and the editor zooms itself on
    // Ctrl+wheel while read-only; seeing it first keeps one zoom for both.
    if (panes_.empty()) qApp->installEventFilter(this);
    panes_.emplace_back(pane);
}

bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const bool over = std::any_of(panes_.begin(), panes_.end(), [widget](const QPointer<QWidget> &p) {
        return p && (p == widget || p->isAncestorOf(widget));
    });
    if (!over) return QObject::eventFilter(watched, event);
    wheel_rest_ += wheel->angleDelta().y();
    const int steps = wheel_rest_ / NOTCH;
    wheel_rest_ -= steps * NOTCH;
    if (steps != 0) step(steps);
    event->accept();
    return true;
}

} // namespace lumen
