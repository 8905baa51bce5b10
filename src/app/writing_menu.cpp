/*
 * Keeps the menu and a WritingModes object in step, with the object as the one holder of state.
 * Triggering an item calls a setter on `modes`; the changed signal runs `follow`, which reads the
 * modes back and sets the checks. A change made elsewhere reaches the menu through the same
 * signal.
 */
#include "app/writing_menu.h"

#include "view/writing_modes.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace lumen {

namespace {

// Adds a checkable item with a fixed object name, leaving its connection to the caller. An empty
// key, as for Reading Column, means no shortcut and no place on the window.
QAction *toggle(QMenu *menu, QWidget *window, const char *name, const QString &title, const QKeySequence &key)
{
    QAction *a = menu->addAction(title);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        // On the window too: its keys must work with the menu bar hidden.
        window->addAction(a);
    }
    return a;
}

} // namespace

void add_writing_items(QMenu *view, WritingModes &modes, QWidget *window)
{
    view->addSeparator();
    QAction *full = toggle(view, window, "FullScreen", QCoreApplication::translate("WritingMenu", "Full Screen"), QKeySequence(Qt::Key_F11));
    QAction *focus = toggle(view, window, "Focus", QCoreApplication::translate("WritingMenu", "Focus"), QKeySequence(Qt::Key_F8));
    QMenu *units = view->addMenu(QCoreApplication::translate("WritingMenu", "Focus On"));
    units->setObjectName(QStringLiteral("FocusUnit"));
    // Exclusive by default, so checking one unit unchecks the others.
    auto *group = new QActionGroup(units);
    const std::pair<FocusUnit, const char *> choices[] = {
        {FocusUnit::Paragraph, QT_TRANSLATE_NOOP("WritingMenu", "Paragraph")},
        {FocusUnit::Sentence, QT_TRANSLATE_NOOP("WritingMenu", "Sentence")},
        {FocusUnit::Line, QT_TRANSLATE_NOOP("WritingMenu", "Line")},
    };
    for (const auto &[unit, title] : choices) {
        QAction *a = units->addAction(QCoreApplication::translate("WritingMenu", title));
        // Made from the untranslated title, so the name is the same in every language: "Sentence"
        // gives "FocusSentence".
        a->setObjectName(QStringLiteral("Focus%1").arg(QLatin1StringView(title)));
        a->setCheckable(true);
        a->setData(int(unit));
        group->addAction(a);
        const FocusUnit u = unit;
        QObject::connect(a, &QAction::triggered, &modes, [&modes, u] { modes.set_focus_unit(u); });
    }
    QAction *typewriter =
        toggle(view, window, "TypewriterScrolling", QCoreApplication::translate("WritingMenu", "Typewriter Scrolling"), QKeySequence(Qt::Key_F9));
    QAction *column = toggle(view, window, "ReadingColumn", QCoreApplication::translate("WritingMenu", "Reading Column"), QKeySequence());
    QAction *calm = toggle(view, window, "DistractionFree", QCoreApplication::translate("WritingMenu", "Distraction-Free"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));

    // Connected to triggered, not toggled: setChecked in `follow` can emit toggled but not
    // triggered, so refreshing the checks does not call the setters again.
    QObject::connect(full, &QAction::triggered, &modes, &WritingModes::set_full_screen);
    QObject::connect(focus, &QAction::triggered, &modes, &WritingModes::set_focus);
    QObject::connect(typewriter, &QAction::triggered, &modes, &WritingModes::set_typewriter);
    QObject::connect(column, &QAction::triggered, &modes, &WritingModes::set_reading_column);
    QObject::connect(calm, &QAction::triggered, &modes, &WritingModes::set_distraction_free);

    const auto follow = [&modes, full, focus, group, typewriter, column, calm] {
        full->setChecked(modes.full_screen());
        focus->setChecked(modes.focus());
        for (QAction *a : group->actions()) a->setChecked(a->data().toInt() == int(modes.focus_unit()));
        typewriter->setChecked(modes.typewriter());
        column->setChecked(modes.reading_column());
        calm->setChecked(modes.distraction_free());
    };
    QObject::connect(&modes, &WritingModes::changed, view, follow);
    // Nothing has signalled a change yet, so the first call sets the checks to the current modes.
    follow();
}

} // namespace lumen
