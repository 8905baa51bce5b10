#include "view/outline_cache.h"

namespace lumen {

OutlineCache::OutlineCache(QObject *parent) : QObject(parent)
{
    rest_.setSingleShot(true);
    rest_.setInterval(REST_MS);
    connect(&rest_, &QTimer::timeout, this, &OutlineCache::start_build);
}

OutlineCache::~OutlineCache()
{
    if (building_.valid()) building_.wait();
}

void OutlineCache::text_changed(quint64 revision)
{
    if (revision == built_revision_ || revision == building_revision_) return;
    wanted_revision_ = revision;
    rest_.start();
}

void OutlineCache::start_build()
{
    if (wanted_revision_ == 0 || wanted_revision_ == built_revision_) return;
    // One build at a time; a finished one is taken in here or by outline().
    if (building_.valid()) {
        if (building_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            rest_.start();
            return;
        }
        built_ = building_.get();
        built_revision_ = building_revision_;
        if (built_revision_ == wanted_revision_) return;
    }
    if (!source_) return;
    const auto [revision, current] = source_();
    if (revision == 0 || !current || revision == built_revision_) return;
    building_revision_ = revision;
    stop_building_ = std::make_shared<std::atomic<bool>>(false);
    // A share of the tab's text, held only while the build runs (tens of
    // milliseconds for 10 MB, once the text rests): a copy would cost the
    // whole text again in memory and its time on this thread at every
    // pause. A keystroke that lands during the build stops it first
    // (let_go_of_text). The share goes as soon as the build ends, not when
    // its result is taken.
    building_ = std::async(std::launch::async, [text = *current, stop = stop_building_]() mutable {
        auto outline = std::make_shared<const Outline>(headings_of(text, stop.get()));
        text = QString();
        return outline;
    });
}

void OutlineCache::let_go_of_text()
{
    if (!building_.valid() || building_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
    // The scan looks at the flag every few thousand lines: this waits
    // well under a millisecond. What it built is incomplete and goes.
    stop_building_->store(true, std::memory_order_relaxed);
    building_.wait();
    building_ = {};
    building_revision_ = 0;
    if (wanted_revision_ != built_revision_) rest_.start();
}

std::shared_ptr<const Outline> OutlineCache::outline(quint64 revision, QStringView text)
{
    if (built_ && built_revision_ == revision) return built_;
    if (building_.valid() && building_revision_ == revision) {
        built_ = building_.get();
        built_revision_ = revision;
        return built_;
    }
    built_ = std::make_shared<const Outline>(headings_of(text));
    built_revision_ = revision;
    return built_;
}

} // namespace lumen
