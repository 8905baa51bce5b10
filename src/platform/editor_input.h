#pragma once
// The workspace's text input backed by a CodeEditor widget.
#include "platform/code_editor.h"
#include "workspace/text_input.h"

#include <QPointer>

namespace lumen {

class EditorInput : public TextInput {
    Q_OBJECT
public:
    EditorInput();
    ~EditorInput() override;

    QString text() const override;
    void set_text(const QString &text) override;
    void replace_text(const QString &text, TextPosition cursor_after) override;
    TextPosition cursor() const override;
    void set_cursor(TextPosition position) override;
    bool undo() override;
    bool redo() override;
    void focus() override;
    QWidget *widget() const override;
    CodeEditor *editor() const { return editor_; }

private:
    void replace_changed_range(const QString &text);

    QPointer<CodeEditor> editor_;
};

class EditorInputFactory : public TextInputFactory {
public:
    std::unique_ptr<TextInput> create_input() override;
};

} // namespace lumen
