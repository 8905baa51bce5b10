#include "preview/feed.h"

namespace lumen {

PreviewFeed::PreviewFeed(std::unique_ptr<PreviewRenderer> renderer, QObject *parent)
    : QObject(parent), renderer_(renderer ? std::move(renderer) : std::make_unique<PreviewRenderer>())
{
}

PreviewFeed::~PreviewFeed() = default;

void PreviewFeed::follow(const TextStore &store, const Palette &palette)
{
    palette_ = palette;
    const bool shown_already = has_text_ && followed() == &store && revision_ == store.revision();
    if (followed() != &store) {
        listener_ = store.listen([this] {
            revision_ = followed()->revision();
            post_request();
        });
    }
    if (shown_already) return;
    // Asked when a render starts, so a render that waits behind a running
    // one takes the newest text. A store that went (its tab closed before
    // the window moved on) leaves nothing to show.
    source_ = [this](quint64 base) -> PreviewRenderer::Input {
        const TextStore *text = followed();
        if (!text) return {};
        if (base != 0) {
            if (auto edits = text->edits_since(base)) return {text->revision(), {}, std::move(edits)};
        }
        return {text->revision(), text->snapshot(), std::nullopt};
    };
    revision_ = store.revision();
    fixed_text_.reset();
    request();
}

void PreviewFeed::show(PreviewRenderer::TextSource source, quint64 revision, const Palette &palette)
{
    palette_ = palette;
    listener_ = TextListener();
    posted_ = false; // the followed store's change is not this text's
    if (has_text_ && !fixed_text_ && revision_ == revision) return;
    source_ = std::move(source);
    revision_ = revision;
    fixed_text_.reset();
    request();
}

void PreviewFeed::show(const QString &text, const Palette &palette)
{
    palette_ = palette;
    listener_ = TextListener();
    posted_ = false;
    if (has_text_ && fixed_text_ && (text.isSharedWith(*fixed_text_) || text == *fixed_text_)) return;
    source_ = [text](quint64) { return PreviewRenderer::Input{0, text, std::nullopt}; };
    revision_.reset();
    fixed_text_ = text;
    request();
}

void PreviewFeed::post_request()
{
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(this, [this] {
        if (posted_) request();
    }, Qt::QueuedConnection);
}

void PreviewFeed::request()
{
    posted_ = false;
    has_text_ = true;
    deferred_ = hidden_ && hidden_();
    if (!deferred_) start();
}

void PreviewFeed::start()
{
    // The render asks for the newest text when it starts: a request still
    // posted would add nothing.
    posted_ = false;
    renderer_->request(source_, palette_, prepare_ ? prepare_() : nullptr);
}

void PreviewFeed::shown()
{
    if (!deferred_) return;
    deferred_ = false;
    start();
}

void PreviewFeed::flush()
{
    if (posted_) request();
    shown();
    renderer_->flush();
}

} // namespace lumen
