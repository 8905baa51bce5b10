#pragma once
// The application-wide keystroke interceptors, run in registration order
// before shortcuts and the focused widget. One event filter on the
// application sees ShortcutOverride (so a claimed key never fires a shortcut)
// and KeyPress (where the claimed key is handled and swallowed).
#include "core/keystroke.h"

#include <QObject>
#include <functional>
#include <vector>

namespace lumen {

class KeyInterceptors : public QObject {
    Q_OBJECT
public:
    struct Interceptor {
        // Whether this interceptor takes the key; must have no side effects.
        std::function<bool(const Keystroke &)> claims;
        std::function<void(const Keystroke &)> handle;
    };

    explicit KeyInterceptors(QObject *parent = nullptr);
    void add(Interceptor interceptor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<Interceptor> interceptors_;
};

} // namespace lumen
