#pragma once
// What the preview shows and when it renders: the text it follows (a tab's
// store, or a text of its own) and the renders its changes ask of the
// renderer. Holds no widget: the view takes the finished documents from
// renderer() and says whether it is on screen.
//
// A followed store tells the feed of each change itself; the feed asks for
// the render on the next turn of the event loop, once the event that made
// the edit is handled. A command's several edits then make one render, and
// the render thread does not compete with the rest of the keystroke's work
// in the editor (a 10 MB document's typing took some 15 % longer at the
// median when every edit started its render at once).
#include "core/palette.h"
#include "core/text_store.h"
#include "preview/renderer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lumen {

class PreviewFeed : public QObject {
    Q_OBJECT
public:
    // Renders with `renderer`: the sectioned render when null.
    explicit PreviewFeed(std::unique_ptr<PreviewRenderer> renderer = nullptr, QObject *parent = nullptr);
    ~PreviewFeed() override;

    // Shows `store`'s text and renders it again after each change of it,
    // until another text is shown or the store goes. The revision shown
    // already starts nothing, in a new palette neither (the shown document
    // takes its colours). A render catches up from the text the render
    // thread holds through the store's journal where it can.
    void follow(const TextStore &store, const Palette &palette);
    // Shows what `source` gives, named `revision`, following no store; the
    // revision shown already starts nothing.
    void show(PreviewRenderer::TextSource source, quint64 revision, const Palette &palette);
    // Shows a fixed text, following no store.
    void show(const QString &text, const Palette &palette);
    // The store followed; null when none is (or it went).
    const TextStore *followed() const { return listener_.store(); }

    // Asked at each request whether the preview is off screen: then nothing
    // renders until shown(), which renders the newest text.
    void set_hidden(std::function<bool()> hidden) { hidden_ = std::move(hidden); }
    void shown();
    // Asked at each request for the work the render thread does ahead for
    // the view (see PreviewRenderer::Prepare).
    void set_prepare(std::function<PreviewRenderer::Prepare()> prepare) { prepare_ = std::move(prepare); }

    // Starts a render still to be asked for or held back while hidden,
    // waits for the pending one and delivers its result. For tests and benchmarks; the program itself
    // never blocks on a render.
    void flush();
    PreviewRenderer &renderer() { return *renderer_; }

private:
    void post_request();
    void request();
    void start();

    std::unique_ptr<PreviewRenderer> renderer_;
    TextListener listener_;
    PreviewRenderer::TextSource source_;
    std::optional<quint64> revision_;
    std::optional<QString> fixed_text_;
    Palette palette_;
    bool has_text_ = false;
    bool deferred_ = false;
    bool posted_ = false; // a change's request waits for the next turn of the event loop
    std::function<bool()> hidden_;
    std::function<PreviewRenderer::Prepare()> prepare_;
};

} // namespace lumen
