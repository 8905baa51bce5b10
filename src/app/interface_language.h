#pragma once
// The interface's language: the first of the desktop's languages (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as QLocale::uiLanguages() reads them) that
// Lumenpad has a catalogue for, and English, the texts in the code, when an
// earlier choice is English or none matches. Qt's own texts (message box
// buttons, file panels, key names in menus) follow the same language from
// the system's Qt catalogues.
#include <QString>
#include <QStringList>
#include <QTranslator>

class QLocale;

namespace lumen {

class InterfaceLanguage {
public:
    // Picks from `locale`'s languages and installs the catalogues into the
    // running application; they stay installed while this object lives.
    explicit InterfaceLanguage(const QLocale &locale);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // "de", "pt_BR", ...; "en" when the interface stays English.
    QString language() const { return language_; }
    // Whether Qt's own texts were found for it (qt6-translations-l10n).
    bool has_qt_texts() const { return qt_installed_; }

    // The languages with a catalogue in the resources, as "de", "pt_BR".
    static QStringList shipped();
    // The catalogue `languages` (uiLanguages() tags) lead to, "en" for none.
    static QString choose(const QStringList &languages);

private:
    QTranslator own_, qt_;
    QString language_ = QStringLiteral("en");
    bool own_installed_ = false;
    bool qt_installed_ = false;
};

} // namespace lumen
