#include "view/writing_modes.h"

#include <QEvent>
#include <QWidget>

namespace lumen {

WritingModes::WritingModes(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

bool WritingModes::full_screen() const { return window_->windowState() & Qt::WindowFullScreen; }

void WritingModes::set_full_screen(bool on)
{
    if (on == full_screen()) return;
    // Toggling the one flag keeps a maximised window maximised once it is
    // back; Qt restores the size and place it had before.
    window_->setWindowState(window_->windowState() ^ Qt::WindowFullScreen);
    // Some platforms report the change later, or never (the event filter
    // tells the menu then); the menu's check follows the request now.
    emit changed();
}

void WritingModes::set_focus(bool on)
{
    if (on == focus_) return;
    focus_ = on;
    emit changed();
}

void WritingModes::set_focus_unit(FocusUnit unit)
{
    if (unit == FocusUnit::Off) {
        set_focus(false);
        return;
    }
    if (unit == unit_ && focus_) return;
    unit_ = unit;
    focus_ = true;
    emit changed();
}

void WritingModes::set_typewriter(bool on)
{
    if (on == typewriter_) return;
    typewriter_ = on;
    emit changed();
}

void WritingModes::set_reading_column(bool on)
{
    if (on == column_) return;
    column_ = on;
    emit changed();
}

WritingModes::Modes WritingModes::modes() const { return {full_screen(), focus_, typewriter_, column_, unit_}; }

void WritingModes::set_modes(const Modes &m)
{
    focus_ = m.focus;
    unit_ = m.unit;
    typewriter_ = m.typewriter;
    column_ = m.column;
    if (m.full_screen != full_screen()) window_->setWindowState(window_->windowState() ^ Qt::WindowFullScreen);
    emit changed();
}

void WritingModes::set_distraction_free(bool on)
{
    if (on == distraction_free()) return;
    if (on) {
        before_distraction_free_ = modes();
        set_modes({true, true, true, true, FocusUnit::Paragraph});
    } else {
        const Modes before = *before_distraction_free_;
        before_distraction_free_.reset();
        set_modes(before);
    }
}

WritingLook WritingModes::look() const
{
    return {focus_ ? unit_ : FocusUnit::Off, typewriter_, column_};
}

bool WritingModes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::WindowStateChange) emit changed();
    return QObject::eventFilter(watched, event);
}

} // namespace lumen
