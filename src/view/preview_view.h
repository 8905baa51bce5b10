#pragma once
// The rendered document inside the "preview" scroll area.
//
// Rendering runs on PreviewRenderer's thread; this widget swaps in finished
// content and lays out only the pieces near the visible part of the scroll
// area. Every other piece has a height estimated from its length, refined
// when it first comes into view. Layouts are cached per piece and kept for
// pieces whose key is unchanged by an edit, as long as the width and the
// palette stay the same. Whenever heights change, the piece at the top of
// the view keeps its place on screen, so the scroll position survives edits.
#include "view/preview_paint.h"
#include "view/preview_renderer.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QAbstractScrollArea;

namespace lumen {

class PreviewView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);
    ~PreviewView() override;

    // Shows the document `source` returns; cheap to call on every change of
    // the text. `version` names the text: the same version in the same
    // palette starts nothing. The render starts at once (or waits behind the
    // running one) and asks the source for the text only then; while the
    // widget is hidden nothing renders until it is shown. Holding no text
    // here lets the editor change its text in place.
    void show_document(PreviewRenderer::TextSource source, quint64 version, const Palette &palette);
    // Shows a fixed text.
    void show_document(const QString &text, const Palette &palette);

    // Waits for the pending render and swaps its result in. For tests and
    // benchmarks; the program itself never blocks on a render.
    void flush();
    PreviewRenderer &renderer() { return *renderer_; }

    // The shown content and its geometry, in this widget's coordinates.
    const PreviewContent *content() const { return content_.get(); }
    int piece_count() const { return int(entries_.size()); }
    double piece_top(int index) const; // outer top, margins included
    double piece_height(int index) const;
    bool piece_laid_out(int index) const;
    // The piece's layout, built on demand.
    const PieceModel &piece_model(int index);
    double content_width() const;

signals:
    // A render's result is on screen (swapped in and laid out).
    void rendered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Entry {
        quint64 key = 0;
        double height = 0;
        bool exact = false;
        std::unique_ptr<PieceModel> model;
    };
    // The piece at the top of the view and how far the view is into it.
    struct Anchor {
        int index = -1;
        double offset = 0;
    };

    void adopt(std::shared_ptr<PreviewContent> content);
    void set_look(const Palette &palette);
    void forget_layouts();
    void recompute_tops(size_t from);
    void apply_height();
    Anchor anchor() const;
    void restore(const Anchor &anchor);
    void prepare_visible();
    void prepare_and_repaint();
    bool lay_out_visible();
    void evict_far_layouts(int first, int last);
    int piece_at(double y) const; // first piece whose bottom is below y
    double visible_top() const;
    double visible_height() const;
    QAbstractScrollArea *scroll_area() const;

    std::unique_ptr<PreviewRenderer> renderer_;
    void request_render();

    PreviewRenderer::TextSource source_;
    std::optional<quint64> version_;
    std::optional<QString> fixed_text_;
    Palette palette_;
    bool has_document_ = false;
    bool render_deferred_ = false;

    std::shared_ptr<PreviewContent> content_;
    PreviewLook look_;
    bool has_look_ = false;
    double laid_out_width_ = -1;
    std::vector<Entry> entries_;
    std::vector<double> tops_; // tops_[i]: top of piece i below the padding; size n + 1
    int models_ = 0;           // entries holding a layout
    bool preparing_ = false;
    bool prepare_again_ = false;
    double refined_from_ = 0; // top of the first piece whose height a layout changed
};

} // namespace lumen
