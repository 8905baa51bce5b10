#pragma once
// The workspace's text input backed by a CodeEditor widget; the window
// reaches that editor through editor_view_of() (editor/editor_view.h).
#include "editor/code_editor.h"
#include "workspace/text_input.h"

#include <QPointer>
#include <optional>

namespace lumen {

class EditorInput : public TextInput {
    Q_OBJECT
public:
    EditorInput();
    ~EditorInput() override;

    QString text() const override;
    bool apply_change(QString &text, TextEdit *edit = nullptr) const override;
    void set_text(const QString &text) override;
    void begin_load(qsizetype line_count) override;
    void append_loaded(QStringView piece) override;
    void end_load() override;
    void replace_text(const QString &text, TextPosition cursor_after) override;
    TextPosition cursor() const override;
    void set_cursor(TextPosition position) override;
    bool undo() override;
    bool redo() override;
    void focus() override;
    QWidget *widget() const override;
    CodeEditor *editor() const { return editor_; }
    EditorView *view() const { return editor_.data(); }

private:
    void replace_changed_range(const QString &text);
    // Records one reported change of the document for apply_change().
    void follow_change(int from, int removed, int added);
    QString document_text(int from, int to) const;
    QChar document_char(int position) const;

    // The last change: the text's characters [from, old_end) of `old_length`
    // became `added`. Copying a large document out of the widget on every
    // keystroke would cost more than the rest of the keystroke together.
    struct Change {
        int from = 0;
        int old_end = 0;
        int old_length = 0;
        QString added;
    };

    QPointer<CodeEditor> editor_;
    std::optional<Change> change_;
    int length_ = 0; // of the text, after the last change
    bool replacing_ = false;
};

class EditorInputFactory : public TextInputFactory {
public:
    std::unique_ptr<TextInput> create_input() override;
    // Editors made from now on underline misspellings from `spelling`.
    void set_spelling(Spelling *spelling) { spelling_ = spelling; }

private:
    Spelling *spelling_ = nullptr;
};

} // namespace lumen
