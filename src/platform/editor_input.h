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
    // Brings `text_` up to date with one reported change of the document.
    void follow_change(int from, int removed, int added);
    QString document_text(int from, int to) const;
    QChar document_char(int position) const;

    QPointer<CodeEditor> editor_;
    // The document's text as text() returns it, kept in step edit by edit:
    // copying a large document out of the widget on every keystroke would
    // cost more than the rest of the keystroke together.
    QString text_;
};

class EditorInputFactory : public TextInputFactory {
public:
    std::unique_ptr<TextInput> create_input() override;
};

} // namespace lumen
