/*
 * Loads the bundled font files into Qt once per process and builds the editor's monospaced font.
 */
#include "platform/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace lumen {

void register_bundled_fonts()
{
    static const bool done = [] {
        QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
        while (it.hasNext()) QFontDatabase::addApplicationFont(it.next());
        return true;
    }();
    Q_UNUSED(done);
}

QFont monospace_font(int pixel_size)
{
    QFont font(QStringLiteral("Geist Mono"));
    // If the family isn't registered, the hint steers Qt to another monospaced font.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixel_size);
    return font;
}

} // namespace lumen
