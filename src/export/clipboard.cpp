/*
 * Hands the data to Qt's clipboard, which takes ownership, hence release().
 */
#include "export/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumen {

void SystemClipboard::set_mime_data(std::unique_ptr<QMimeData> data)
{
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace lumen
