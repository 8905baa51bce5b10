#pragma once
// The workspace's text input backed by a CodeEditor widget; the window
// reaches that editor through editor_view_of() (editor/editor_view.h).
#include "editor/code_editor.h"
#include "platform/heap_growth.h"
#include "workspace/text_input.h"

#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace lumen {

class EditorInput : public TextInput {
    Q_OBJECT
public:
    EditorInput();
    ~EditorInput() override;

    QString text() const override;
    std::optional<TextEdit> change_from(const TextSnapshot &before) const override;
    void set_text(const QString &text) override;
    void begin_load(qsizetype line_count) override;
    void append_loaded(QStringView step) override;
    void end_load() override;
    void load(std::shared_ptr<const QString> text) override;
    bool filling() const override { return fill_.has_value(); }
    // Puts in at once what is still to go in of a load.
    void fill_now();
    void replace_text(const QString &text, TextPosition cursor_after) override;
    TextPosition cursor() const override;
    void set_cursor(TextPosition position) override;
    TextSelection selection() const override;
    void set_selection(TextPosition anchor, TextPosition position) override;
    void replace_range(qsizetype from, qsizetype to, const QString &with, TextSelection after) override;
    bool undo() override;
    bool redo() override;
    void focus() override;
    QWidget *widget() const override;
    CodeEditor *editor() const { return editor_; }
    EditorView *view() const { return editor_.data(); }

private:
    void replace_changed_range(const QString &text);
    // Replaces the text's [from, to) by `with`, one undo step when the
    // document keeps a history.
    void replace_range(qsizetype from, qsizetype to, QStringView with);
    void select(TextSelection selection);
    // Puts the next pieces in, for a slice of time, or all of them.
    void fill_some(bool all);
    void end_fill();
    // A fresh history, highlighting and line numbers for the whole text.
    void settle_load();
    // Forgets a load's rest without putting it in: the text is replaced.
    void stop_fill();
    // What of the loaded text is not in the document yet.
    qsizetype rest_size() const { return fill_ ? fill_->text->size() - fill_->done : 0; }
    // Records one reported change of the document for apply_change().
    void follow_change(int from, int removed, int added);
    QString document_text(int from, int to) const;
    QChar document_char(int position) const;

    // The last change: the text's characters [from, old_end) of `old_length`
    // became `added`. Copying a large document out of the widget on every
    // keystroke would cost more than the rest of the keystroke together.
    // Positions and lengths count the rest of a load still to go in.
    struct Change {
        qsizetype from = 0;
        qsizetype old_end = 0;
        qsizetype old_length = 0;
        QString added;
        // `added` is the whole text, whatever the store held before: a
        // replacement by set_text(), which knows the text the widget now
        // has without copying it back out.
        bool whole = false;
    };

    // A loaded text going in behind the user's edits: `done` of its
    // characters are in, after them in the document stands only what the
    // user typed there. The user's edits so far lie within the document's
    // [edited_from, length - kept_after).
    struct Fill {
        std::shared_ptr<const QString> text;
        qsizetype done = 0;
        qsizetype edited_from = -1; // -1: no edit yet
        qsizetype kept_after = 0;
    };

    QPointer<CodeEditor> editor_;
    std::optional<Change> change_;
    int length_ = 0; // of the document's text, after the last change
    bool replacing_ = false;
    bool appending_ = false;
    std::optional<Fill> fill_;
    // While a large text goes in behind its first screen (see heap_growth.h).
    std::optional<GrowInPlace> growing_;
    QTimer *fill_timer_ = nullptr;
};

class EditorInputFactory : public TextInputFactory {
public:
    std::unique_ptr<TextInput> create_input() override;
    // Editors made from now on underline misspellings from `spelling`.
    void set_spelling(Spelling *spelling) { spelling_ = spelling; }
    // And type through `smart`.
    void set_smart_punctuation(const SmartPunctuation *smart) { smart_ = smart; }
    // And walk misspellings with `search`.
    void set_misspelling_search(MisspellingSearch *search) { misspelling_search_ = search; }

private:
    Spelling *spelling_ = nullptr;
    const SmartPunctuation *smart_ = nullptr;
    MisspellingSearch *misspelling_search_ = nullptr;
};

} // namespace lumen
