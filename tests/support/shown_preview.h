#pragma once
// A preview in a scroll area on screen, as the window holds it, for tests
// of the preview widget on its own.
#include "core/palette.h"
#include "view/preview_view.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QString>

namespace lumen::test {

struct ShownPreview {
    QScrollArea area;
    PreviewView *view = new PreviewView; // owned by the area

    explicit ShownPreview(QSize size = QSize(600, 400))
    {
        area.setWidgetResizable(true);
        area.setFrameShape(QFrame::NoFrame);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setWidget(view);
        area.resize(size);
        area.show();
    }
    // Shows `markdown` and waits until its render is in.
    void show(const QString &markdown, bool dark = true)
    {
        view->show_document(markdown, Palette::for_mode(dark));
        view->flush();
    }
    QScrollBar *bar() { return area.verticalScrollBar(); }
};

} // namespace lumen::test
