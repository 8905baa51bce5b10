#pragma once
// The active document's outline, built off the UI thread once the text has
// rested for a moment, so that "Go to Heading" finds it ready: building it
// reads the whole text (a tenth of a second or more for 10 MB), which the
// popup must not spend between the key and its first frame.
#include "core/markdown/outline.h"
#include "core/text_store.h"
#include "core/background_service.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>

namespace lumen {

class OutlineCache : public QObject {
    Q_OBJECT
public:
    // How long the text rests before a build starts: typing in a large
    // document does not keep a core busy rebuilding after every key.
    static constexpr int REST_MS = 300;

    explicit OutlineCache(QObject *parent = nullptr);
    // Stops a build under way.
    ~OutlineCache() override;

    // Where builds run (null: on a service of this cache's own).
    void set_background(Background *background) { background_ = background; }
    // Where the build takes the active document's text from once it rests:
    // a snapshot of it (revision 0 while it cannot be read, a file still
    // going in). The build keeps its snapshot while it runs; edits meanwhile
    // do not wait for it.
    using Source = std::function<TextSnapshot()>;
    void set_source(Source source) { source_ = std::move(source); }
    // The active document's text is now the one named by `revision`.
    void text_changed(quint64 revision);
    // The outline of `text`: the one built already, the build under way for
    // it once done, or one built now.
    std::shared_ptr<const Outline> outline(const TextSnapshot &text);

private:
    void start_build();
    Background &background();
    void stop_build();

    QTimer rest_;
    quint64 wanted_revision_ = 0;
    Source source_;
    Background *background_ = nullptr;
    std::unique_ptr<BackgroundService> own_background_;
    quint64 building_revision_ = 0;
    std::shared_future<std::shared_ptr<const Outline>> building_;
    std::shared_ptr<Background::Cancel> stop_building_;
    quint64 built_revision_ = 0;
    std::shared_ptr<const Outline> built_;
};

} // namespace lumen
