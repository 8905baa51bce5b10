/*
 * Builds one action, puts it after the paste action in `edit`, and only then checks for pandoc;
 * without it the action keeps its place, disabled, and gets neither shortcut nor connection.
 */
#include "app/paste_menu.h"

#include "platform/pandoc.h"

#include <QCoreApplication>
#include <QMenu>

namespace lumen {

void add_paste_as_markdown_item(QMenu *edit, QWidget *window, std::function<void()> run)
{
    auto *a = new QAction(QCoreApplication::translate("PasteMenu", "Paste as Markdown"), edit);
    a->setObjectName(QStringLiteral("PasteAsMarkdown"));
    // Stays null when "NoOp-paste" is missing or last, and insertAction then appends at the end.
    QAction *after_paste = nullptr;
    const QList<QAction *> items = edit->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == u"NoOp-paste" && i + 1 < items.size()) after_paste = items[i + 1];
    edit->insertAction(after_paste, a);
    if (pandoc_program().isEmpty()) {
        a->setText(QCoreApplication::translate("PasteMenu", "Paste as Markdown (needs pandoc)"));
        a->setEnabled(false);
        return;
    }
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    a->setShortcutContext(Qt::WindowShortcut);
    window->addAction(a);
    QObject::connect(a, &QAction::triggered, edit, [run] { run(); });
}

} // namespace lumen
