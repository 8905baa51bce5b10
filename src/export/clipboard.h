#pragma once
// The system clipboard as the copy action needs it, behind an interface so
// tests can look at what was put there.
#include <QMimeData>
#include <memory>

namespace lumen {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces whatever the clipboard held, from any application.
    virtual void set_mime_data(std::unique_ptr<QMimeData> data) = 0;
};

class SystemClipboard : public Clipboard {
public:
    void set_mime_data(std::unique_ptr<QMimeData> data) override;
};

} // namespace lumen
