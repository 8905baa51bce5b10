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
    // QLocale falls back to the C locale for a name it does not know, so that value stands for "no
    // name to show".
    const QLocale locale(tag);
    if (locale.language() == QLocale::C) return tag;
    const QString language = QLocale::languageToString(locale.language());
    // QLocale fills in a likely territory even for a bare tag, so the tag itself decides: "de"
    // gives "German", not "German (Germany)".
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
    // Several at once: a word is right in any of them. Each item adds its
    // language or takes it away; the last one in use stays.
    auto *group = new QActionGroup(languages);
    group->setExclusive(false);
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
            a->setChecked(spelling.speller().active_languages().contains(tag));
            group->addAction(a);
            QObject::connect(a, &QAction::triggered, &spelling, [&spelling, tag](bool on) {
                QStringList tags = spelling.speller().active_languages();
                if (on && !tags.contains(tag)) tags.append(tag);
                if (!on && tags.size() > 1) tags.removeAll(tag);
                if (tags == spelling.speller().active_languages() || !spelling.set_languages(tags))
                    emit spelling.changed();
            });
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
    // A dictionary that would not open, or the last one unchecked, shows
    // what is in use again.
    const auto show_in_use = [group, &spelling] {
        if (!spelling.ready()) return;
        const QStringList in_use = spelling.speller().active_languages();
        for (QAction *a : group->actions()) a->setChecked(in_use.contains(a->data().toString()));
    };
    QObject::connect(&spelling, &Spelling::changed, group, show_in_use);
    QObject::connect(languages, &QMenu::aboutToShow, group, show_in_use);
}

} // namespace lumen
