#include "app/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace lumen {

namespace {

// Where the build embeds the compiled catalogues (cmake/Translations.cmake).
const char *const CATALOGUE_DIR = ":/i18n";

QString catalogue_path(const QString &language)
{
    return QStringLiteral("%1/lumenpad_%2.qm").arg(QLatin1StringView(CATALOGUE_DIR), language);
}

} // namespace

QStringList InterfaceLanguage::shipped()
{
    QStringList out;
    const QStringList files = QDir(QLatin1StringView(CATALOGUE_DIR)).entryList({QStringLiteral("lumenpad_*.qm")});
    for (const QString &file : files) out.append(QFileInfo(file).completeBaseName().mid(int(qstrlen("lumenpad_"))));
    return out;
}

QString InterfaceLanguage::choose(const QStringList &languages)
{
    for (const QString &tag : languages) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::C) continue;
        // A user who lists English before German reads English.
        if (locale.language() == QLocale::English) break;
        const QString language = QLocale::languageToCode(locale.language());
        // "pt-BR" has its own catalogue; "de-CH" and "fr-CA" read the language's.
        for (const QString &name : {language + u'_' + QLocale::territoryToCode(locale.territory()), language})
            if (QFileInfo::exists(catalogue_path(name))) return name;
    }
    return QStringLiteral("en");
}

InterfaceLanguage::InterfaceLanguage(const QLocale &locale)
{
    const QString chosen = choose(locale.uiLanguages());
    if (chosen == u"en") return;
    if (!own_.load(catalogue_path(chosen))) return;
    language_ = chosen;
    own_installed_ = QCoreApplication::installTranslator(&own_);
    // Missing when qt6-translations-l10n is not installed: those few texts
    // then stay English.
    if (qt_.load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt_installed_ = QCoreApplication::installTranslator(&qt_);
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (qt_installed_) QCoreApplication::removeTranslator(&qt_);
    if (own_installed_) QCoreApplication::removeTranslator(&own_);
}

} // namespace lumen
