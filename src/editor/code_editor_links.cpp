// Links in the editor's text: Ctrl+click follows the one under the pointer,
// and the pointer shows a hand over it while Ctrl is held.
#include "editor/code_editor.h"

#include "core/links/link_at.h"
#include "editor/code_editor_pieces.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <algorithm>

namespace lumen {

std::optional<QString> CodeEditor::link_at(QPoint viewport_point) const
{
    const QTextCursor at = cursorForPosition(viewport_point);
    // The caret place nearest the point lies before or after the character
    // under it; the character counts only if the point is on its box.
    for (const int position : {at.position(), at.position() - 1}) {
        if (position < 0) continue;
        QTextCursor c(document());
        c.setPosition(position);
        if (c.atBlockEnd()) continue;
        const QRect before = cursorRect(c);
        c.setPosition(position + 1);
        const QRect after = cursorRect(c);
        const int right = after.top() == before.top() ? after.left() : before.left() + before.height() / 2;
        if (viewport_point.x() < std::min(before.left(), right) || viewport_point.x() > std::max(before.left(), right)
            || viewport_point.y() < before.top() || viewport_point.y() > before.bottom())
            continue;
        // The logical line, whatever pieces it is held in.
        const QTextBlock block = document()->findBlock(position);
        const QTextBlock first = pieces_->line_start(block), last = pieces_->line_end(block);
        QString line;
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            line += b.text();
            if (b == last) break;
        }
        const int column = pieces_->line_column(position).column;
        return link_destination_at(line, column, [this](const QString &label) {
            return find_link_definition(pieces_->text(), label);
        });
    }
    return std::nullopt;
}

QMetaObject::Connection CodeEditor::on_link_activated(QObject *context, std::function<void(const QString &)> call)
{
    return connect(this, &CodeEditor::link_activated, context, std::move(call));
}

void CodeEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        if (const std::optional<QString> destination = link_at(event->position().toPoint())) {
            event->accept();
            emit link_activated(*destination);
            return;
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

void CodeEditor::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton)) update_link_pointer(event->position().toPoint(), event->modifiers());
}

void CodeEditor::update_link_pointer(QPoint viewport_point, Qt::KeyboardModifiers modifiers)
{
    const bool hand = (modifiers & Qt::ControlModifier) && link_at(viewport_point);
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace lumen
