#pragma once
// The active document's outline, built off the UI thread once the text has
// rested for a moment, so that "Go to Heading" finds it ready: building it
// reads the whole text (a tenth of a second or more for 10 MB), which the
// popup must not spend between the key and its first frame.
#include "core/markdown/outline.h"

#include <QObject>
#include <QString>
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
    // Waits for a build under way (it holds its own copy of the text).
    ~OutlineCache() override;

    // Where the build takes the active document's text from once it rests:
    // its revision (0 while it cannot be read, a file still going in) and
    // the text itself.
    using Source = std::function<std::pair<quint64, const QString *>()>;
    void set_source(Source source) { source_ = std::move(source); }
    // The active document's text is now the one named by `revision`. Nothing
    // of the text is kept: holding a share of the tab's string would make
    // the next keystroke copy all of it.
    void text_changed(quint64 revision);
    // The outline of `text` (named by `revision`): the one built already,
    // the build under way for it once done, or one built now.
    std::shared_ptr<const Outline> outline(quint64 revision, QStringView text);
    // Ends a build under way at once, so that it no longer shares the tab's
    // text: called before that text is edited in place, which would
    // otherwise copy all of it. The build starts over once the text rests.
    void let_go_of_text();

private:
    void start_build();

    QTimer rest_;
    quint64 wanted_revision_ = 0;
    Source source_;
    quint64 building_revision_ = 0;
    std::future<std::shared_ptr<const Outline>> building_;
    std::shared_ptr<std::atomic<bool>> stop_building_;
    quint64 built_revision_ = 0;
    std::shared_ptr<const Outline> built_;
};

} // namespace lumen
