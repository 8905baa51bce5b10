#pragma once
// The quiet counts at the left of the preview's toolbar: "1,234 words ·
// 6 min", or "48 of 1,234 words" while the editor holds a selection, with
// the characters (white space left out) in the tooltip.
//
// The document's counts come from the preview, which already holds the text
// as it reads, section by section: a section's counts are kept as long as
// the preview keeps that section's content (the same pointer means the same
// text), so after an edit only the sections it touched are counted again.
// Counting waits until the preview has been quiet for QUIET_MS, and what is
// new to count (a whole document after a load, a large selection) is counted
// on a worker thread.
#include "core/palette.h"
#include "core/writing/text_counts.h"
#include "core/background_service.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace lumen {

class EditorView;
class PreviewView;
struct PreviewContent;

class TextCountsLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int QUIET_MS = 200;

    TextCountsLabel(PreviewView *preview, QWidget *parent);
    ~TextCountsLabel() override;

    void set_palette(const Palette &palette);
    // Where counts and releases run (null: on a service of this label's own).
    void set_background(Background *background) { background_ = background; }
    // The editor whose selection is counted (the active tab's); may be null.
    void set_editor(EditorView *editor);

    // Counts what is shown now, waiting for a worker if one is needed
    // (tests and benchmarks); the label's text is current afterwards.
    void flush();
    // The counts last shown.
    writing::TextCounts document_counts() const { return total_; }

    // Counts of one compiled section (list markers are not words).
    static writing::TextCounts count_content(const PreviewContent &content);

private:
    void recount();
    Background &background();
    // Lets go of `held` on a worker (see the .cpp).
    template <typename T> void release_elsewhere(T held);
    void show_counts();

    PreviewView *preview_;
    Background *background_ = nullptr;
    std::unique_ptr<BackgroundService> own_background_;
    EditorView *editor_ = nullptr;
    QPointer<QObject> editor_object_;
    QMetaObject::Connection selection_connection_;
    QTimer quiet_;
    struct Kept {
        std::weak_ptr<const PreviewContent> content;
        writing::TextCounts counts;
    };
    QHash<const PreviewContent *, Kept> kept_;
    writing::TextCounts total_;
    std::optional<writing::TextCounts> selection_;
    quint64 generation_ = 0; // of the latest count; older worker results are dropped
    bool waiting_ = false;
};

} // namespace lumen
