#include "app/key_interceptor.h"

#include "platform/key_names.h"

#include <QKeyEvent>

namespace lumen {

KeyInterceptors::KeyInterceptors(QObject *parent) : QObject(parent) {}

void KeyInterceptors::add(Interceptor interceptor) { interceptors_.push_back(std::move(interceptor)); }

bool KeyInterceptors::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto *key_event = static_cast<QKeyEvent *>(event);
    const Keystroke key = keystroke_from_event(*key_event);
    for (const Interceptor &i : interceptors_) {
        if (!i.claims(key)) continue;
        // Accepting the override keeps shortcuts from firing; the key press
        // that follows is where the key is handled, exactly once.
        event->accept();
        if (type == QEvent::KeyPress) i.handle(key);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumen
