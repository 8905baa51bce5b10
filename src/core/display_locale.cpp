/*
 * Returns the default QLocale, or United States English when that is C.
 */
#include "core/display_locale.h"

namespace lumen {

QLocale display_locale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace lumen
