/*
 * Asks for pandoc once per call, then appends one action per table entry. Without pandoc the
 * action stays visible but disabled, with no connection; otherwise triggering it calls `run` with
 * its format.
 */
#include "app/pandoc_menu.h"

#include "platform/pandoc.h"

#include <QCoreApplication>
#include <QMenu>

namespace lumen {

void add_pandoc_export_items(QMenu *file, std::function<void(PandocFormat)> run)
{
    const bool available = !pandoc_program().isEmpty();
    const std::pair<PandocFormat, const char *> items[] = {
        {PandocFormat::Word, "ExportWord"},
        {PandocFormat::OpenDocument, "ExportOpenDocument"},
        {PandocFormat::Epub, "ExportEpub"},
    };
    for (const auto &[format, name] : items) {
        const PandocFormatInfo info = pandoc_format(format);
        QAction *a = file->addAction(info.menu_text);
        a->setObjectName(QString::fromLatin1(name));
        if (!available) {
            a->setText(QCoreApplication::translate("PandocMenu", "%1 (needs pandoc)").arg(info.menu_text));
            a->setToolTip(QCoreApplication::translate("PandocMenu", "Install pandoc to export this format."));
            a->setEnabled(false);
            continue;
        }
        // Each connection holds its own copy of `run` and of the format, as both must outlive this
        // call; `file` as context ends it with the menu.
        QObject::connect(a, &QAction::triggered, file, [run, f = format] { run(f); });
    }
}

} // namespace lumen
