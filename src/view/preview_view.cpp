#include "view/preview_view.h"

namespace lumen {

PreviewView::PreviewView(QWidget *parent) : QWidget(parent) {}

void PreviewView::show_document(const QString &text, const Palette &palette)
{
    text_ = text;
    palette_ = palette;
    update();
}

} // namespace lumen
