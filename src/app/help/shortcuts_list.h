#pragma once
// The rows of the Keyboard Shortcuts window, made from what the keys are
// installed from: the main window's actions with their shortcuts (the
// bindings of app/actions.h, the Edit menu's standard keys, the spelling
// keys), the tab shortcuts and the modal mode's key tables. A key added to
// any of them shows up here by itself.
#include <QList>

#include <QString>
#include <QStringList>
#include <vector>

class QAction;

namespace lumen {

struct ShortcutRow {
    QString section; // "Commands", "Editing", "Tabs", "Modal mode"
    QString command;
    QStringList keys; // as the platform writes them ("Ctrl+Shift+S")
};

// `installed`: the actions whose shortcuts the window holds, in order.
std::vector<ShortcutRow> shortcut_rows(const QList<QAction *> &installed);

} // namespace lumen
