#include "app/spelling_menu.h"

#include "editor/spelling.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

namespace lumen {

namespace {

// "en_US" -> "English (United States)", the tag itself when Qt has no name.
QString language_title(const QString &tag)
{
    const QLocale locale(tag);
    if (locale.language() == QLocale::C) return tag;
    const QString language = QLocale::languageToString(locale.language());
    return tag.contains(u'_') ? QStringLiteral("%1 (%2)").arg(language, QLocale::territoryToString(locale.territory()))
                              : language;
}

} // namespace

void add_spelling_items(QMenu *view, Spelling &spelling, QWidget *window)
{
    view->addSeparator();
    QAction *check = view->addAction(QCoreApplication::translate("lumen::SpellingMenu", "Check Spelling"));
    check->setObjectName(QStringLiteral("CheckSpelling"));
    check->setCheckable(true);
    check->setShortcut(QKeySequence(Qt::Key_F7));
    check->setShortcutContext(Qt::WindowShortcut);
    window->addAction(check);
    QMenu *languages = view->addMenu(QCoreApplication::translate("lumen::SpellingMenu", "Spelling Language"));
    languages->setObjectName(QStringLiteral("SpellingLanguage"));
    check->setChecked(spelling.wanted());
    QObject::connect(check, &QAction::toggled, &spelling, &Spelling::set_wanted);
    auto *group = new QActionGroup(languages);
    const auto fill = [check, languages, group, &spelling] {
        if (!spelling.available()) {
            check->setText(QCoreApplication::translate("lumen::SpellingMenu", "Check Spelling (no dictionary installed)"));
            check->setToolTip(QCoreApplication::translate(
                "lumen::SpellingMenu", "Install a Hunspell dictionary, such as hunspell-en-us, to check spelling."));
            check->setEnabled(false);
            languages->setEnabled(false);
            return;
        }
        languages->setEnabled(true);
        for (const QString &tag : spelling.speller().languages()) {
            QAction *a = languages->addAction(language_title(tag));
            a->setData(tag);
            a->setCheckable(true);
            a->setChecked(tag == spelling.speller().language());
            group->addAction(a);
            QObject::connect(a, &QAction::triggered, &spelling, [&spelling, tag] { spelling.set_language(tag); });
        }
    };
    // The dictionaries come just after the first frame; until then the
    // toggle holds the user's wish and the languages wait.
    if (spelling.ready()) {
        fill();
    } else {
        languages->setEnabled(false);
        QObject::connect(&spelling, &Spelling::speller_arrived, languages, fill, Qt::SingleShotConnection);
    }
    // A dictionary that would not open leaves the one in use checked.
    QObject::connect(&spelling, &Spelling::changed, group, [group, &spelling] {
        for (QAction *a : group->actions()) a->setChecked(a->data().toString() == spelling.speller().language());
    });
}

} // namespace lumen
