#include "platform/editor_input.h"

#include "platform/code_editor.h"

#include <QTextBlock>

namespace lumen {

EditorInput::EditorInput() : editor_(new CodeEditor)
{
    // contentsChange fires only for real edits (not for formatting passes of
    // the highlighter), unlike textChanged.
    connect(editor_->document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                if (removed || added) emit text_changed();
            });
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &TextInput::cursor_changed);
}

EditorInput::~EditorInput()
{
    // The window may still hold the widget in a layout; deleting it removes it there.
    delete editor_.data();
}

QString EditorInput::text() const { return editor_->toPlainText(); }

void EditorInput::set_text(const QString &text)
{
    editor_->setPlainText(text);
    editor_->moveCursor(QTextCursor::Start);
}

void EditorInput::replace_text(const QString &text)
{
    const QString old = editor_->toPlainText();
    // Replace only the differing middle so the view, the marks and the undo
    // step stay as small as the edit itself.
    qsizetype prefix = 0;
    const qsizetype max_prefix = std::min(old.size(), text.size());
    while (prefix < max_prefix && old.at(prefix) == text.at(prefix)) ++prefix;
    qsizetype suffix = 0;
    const qsizetype max_suffix = std::min(old.size(), text.size()) - prefix;
    while (suffix < max_suffix && old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix)) ++suffix;
    if (prefix == old.size() && prefix == text.size()) return;

    QTextCursor cursor(editor_->document());
    cursor.setPosition(int(prefix));
    cursor.setPosition(int(old.size() - suffix), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(text.mid(prefix, text.size() - suffix - prefix));
    cursor.endEditBlock();
}

TextPosition EditorInput::cursor() const
{
    const QTextCursor c = editor_->textCursor();
    return {c.blockNumber(), c.positionInBlock()};
}

void EditorInput::set_cursor(TextPosition position)
{
    QTextDocument *doc = editor_->document();
    const int line = int(std::clamp<qsizetype>(position.line, 0, doc->blockCount() - 1));
    const QTextBlock block = doc->findBlockByNumber(line);
    const int column = int(std::clamp<qsizetype>(position.column, 0, std::max(0, block.length() - 1)));
    QTextCursor c(block);
    c.setPosition(block.position() + column);
    editor_->setTextCursor(c);
}

void EditorInput::undo() { editor_->undo(); }
void EditorInput::redo() { editor_->redo(); }
void EditorInput::focus() { editor_->setFocus(Qt::OtherFocusReason); }
QWidget *EditorInput::widget() const { return editor_; }

std::unique_ptr<TextInput> EditorInputFactory::create_input() { return std::make_unique<EditorInput>(); }

} // namespace lumen
