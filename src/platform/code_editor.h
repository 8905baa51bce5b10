#pragma once
// The multi-line text input of a tab: a plain-text code editor in the bundled
// monospaced font, without a frame of its own.
#include <QPlainTextEdit>

namespace lumen {

class CodeEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

protected:
    // File drops belong to the window (they open documents); only text is
    // dropped into the editor.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace lumen
