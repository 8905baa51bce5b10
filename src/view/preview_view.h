#pragma once
// The rendered document inside the "preview" scroll area.
#include "core/palette.h"

#include <QString>
#include <QWidget>

namespace lumen {

class PreviewView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);
    // Shows a document; cheap to call on every change of the text.
    void show_document(const QString &text, const Palette &palette);

private:
    QString text_;
    Palette palette_;
};

} // namespace lumen
