/*
 * Keeps the last finished outline and at most one current build, each tagged with the revision of
 * its text, where 0 stands for none. A change restarts a rest timer; its timeout takes a snapshot
 * from the source and scans it in a background job, whose continuation stores the result. A caller
 * who needs an outline sooner gets the stored one, waits for the matching build, or has it built
 * on the spot.
 */
#include "view/outline_cache.h"

namespace lumen {

OutlineCache::OutlineCache(QObject *parent) : QObject(parent)
{
    rest_.setSingleShot(true);
    rest_.setInterval(REST_MS);
    connect(&rest_, &QTimer::timeout, this, &OutlineCache::start_build);
}

OutlineCache::~OutlineCache() { stop_build(); }

Background &OutlineCache::background()
{
    // A service of its own is created only when a build first needs one.
    if (background_) return *background_;
    if (!own_background_) own_background_ = std::make_unique<BackgroundService>();
    return *own_background_;
}

void OutlineCache::stop_build()
{
    // The scan looks at the flag every few thousand lines; what it built is
    // incomplete and goes with its job.
    if (stop_building_) stop_building_->cancel();
    // The job holds its own references to the flag and the promise, so letting go here is safe
    // while it still runs.
    stop_building_.reset();
    building_ = {};
    building_revision_ = 0;
}

void OutlineCache::text_changed(quint64 revision)
{
    if (revision == built_revision_ || revision == building_revision_) return;
    wanted_revision_ = revision;
    // Starting again restarts the countdown: changes at 0, 100 and 200 ms give one build, at about
    // 500 ms.
    rest_.start();
}

void OutlineCache::start_build()
{
    if (wanted_revision_ == 0 || wanted_revision_ == built_revision_) return;
    if (!source_) return;
    TextSnapshot text = source_();
    // The snapshot's own revision counts from here on, since it may be newer than the wanted one.
    if (text.revision() == 0 || text.revision() == built_revision_ || text.revision() == building_revision_) return;
    // One build at a time: the text moved on, so the one under way is of no use.
    stop_build();
    building_revision_ = text.revision();
    stop_building_ = std::make_shared<Background::Cancel>();
    auto result = std::make_shared<std::promise<std::shared_ptr<const Outline>>>();
    building_ = result->get_future().share();
    background().run(
        [text = std::move(text), result, stop = std::shared_ptr<const Background::Cancel>(stop_building_),
         revision = building_revision_, self = QPointer<OutlineCache>(this)]() -> Background::Continuation {
            auto outline = std::make_shared<const Outline>(headings_of(text, stop->flag()));
            result->set_value(outline);
            return [self, revision, outline] {
                // The revision no longer matches once the build was stopped or outline() has
                // already taken its result.
                if (!self || self->building_revision_ != revision) return;
                self->built_ = outline;
                self->built_revision_ = revision;
                self->building_ = {};
                self->building_revision_ = 0;
                self->stop_building_.reset();
            };
        },
        {Lane::Workers, Priority::Ahead, stop_building_});
}

std::shared_ptr<const Outline> OutlineCache::outline(const TextSnapshot &text)
{
    const quint64 revision = text.revision();
    if (built_ && built_revision_ == revision) return built_;
    if (building_.valid() && building_revision_ == revision) {
        // Blocks until the job delivers; a stopped build never gets here, because stop_build()
        // drops its future.
        built_ = building_.get();
        built_revision_ = revision;
        building_ = {};
        building_revision_ = 0;
        stop_building_.reset();
        return built_;
    }
    built_ = std::make_shared<const Outline>(headings_of(text));
    built_revision_ = revision;
    return built_;
}

} // namespace lumen
