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
    if (!building_.valid()) return;
    stop_building_->store(true, std::memory_order_relaxed);
    building_.wait();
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
    TextSnapshot text = source_();
    if (text.revision() == 0 || text.revision() == built_revision_) return;
    building_revision_ = text.revision();
    stop_building_ = std::make_shared<std::atomic<bool>>(false);
    building_ = std::async(std::launch::async, [text = std::move(text), stop = stop_building_] {
        return std::make_shared<const Outline>(headings_of(text, stop.get()));
    });
}

std::shared_ptr<const Outline> OutlineCache::outline(const TextSnapshot &text)
{
    const quint64 revision = text.revision();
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
