// The menus that show every command: the Edit menu's keys and find items,
// the Help menu's two windows, the toolbar's tips and the export panels'
// titles, all reached through the window as a user reaches them.
#include "core/vim/vim_state.h"
#include "editor/code_editor.h"
#include "editor/search_bar.h"
#include "support/app_window.h"
#include "view/main_window.h"
#include "workspace/workspace.h"

#include <QDialog>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

QMenu *menu_of(MainWindow *w, const QString &title)
{
    for (QAction *m : w->menuBar()->actions())
        if (m->text() == title) return m->menu();
    return nullptr;
}

QAction *item_of(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Every "command: keys" row of the open Keyboard Shortcuts window.
QStringList listed_keys(QDialog *window)
{
    QStringList keys;
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("shortcut-list"));
    for (int s = 0; tree && s < tree->topLevelItemCount(); ++s)
        for (int r = 0; r < tree->topLevelItem(s)->childCount(); ++r)
            keys += tree->topLevelItem(s)->child(r)->text(1).split(QStringLiteral(", "));
    return keys;
}

} // namespace

class TestGuiHelp : public QObject {
    Q_OBJECT
private slots:
    void edit_menu_shows_keys_and_find()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        QMenu *edit = menu_of(a.window(), QStringLiteral("Edit"));
        QVERIFY(edit);
        const std::pair<const char *, QKeySequence::StandardKey> standard[] = {
            {"Undo", QKeySequence::Undo}, {"Redo", QKeySequence::Redo}, {"Cut", QKeySequence::Cut},
            {"Copy", QKeySequence::Copy}, {"Paste", QKeySequence::Paste}, {"Select All", QKeySequence::SelectAll}};
        for (const auto &[title, key] : standard) {
            QAction *item = item_of(edit, QString::fromLatin1(title));
            QVERIFY2(item, title);
            QCOMPARE(item->shortcut(), QKeySequence::keyBindings(key).value(0));
        }
        for (const char *title : {"Find\u2026", "Replace\u2026", "Find Next", "Find Previous"})
            QVERIFY2(item_of(edit, QString::fromUtf8(title)), title);
        QCOMPARE(item_of(edit, QStringLiteral("Find Next"))->shortcut(), QKeySequence(Qt::Key_F3));

        // Find from the menu opens the active editor's bar, with the replace field from Replace.
        QVERIFY(a.pick_menu_item(QStringLiteral("Edit"), QStringLiteral("Replace\u2026")));
        QTRY_VERIFY(a.editor()->search_bar()->isVisible());
    }

    void shortcuts_window_lists_every_binding()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        QVERIFY(a.pick_menu_item(QStringLiteral("Help"), QStringLiteral("Keyboard Shortcuts")));
        QDialog *window = nullptr;
        QTRY_VERIFY((window = a.window()->findChild<QDialog *>(QStringLiteral("KeyboardShortcuts"))));
        QTRY_VERIFY(window->isVisible());
        const QStringList keys = listed_keys(window);

        int bindings = 0;
        for (const QAction *action : a.window()->actions())
            for (const QKeySequence &k : action->shortcuts()) {
                ++bindings;
                QVERIFY2(keys.contains(k.toString(QKeySequence::NativeText)),
                         qPrintable(action->objectName() + u' ' + k.toString()));
            }
        QVERIFY(bindings > 0);
        for (const Workspace::TabShortcut &s : Workspace::tab_shortcuts()) {
            const QString first = QKeySequence(QStringLiteral("Ctrl+%1").arg(s.first)).toString(QKeySequence::NativeText);
            QVERIFY2(std::any_of(keys.begin(), keys.end(), [&](const QString &k) { return k.startsWith(first); }),
                     qPrintable(first));
        }
        for (const VimKey &k : vim_keys()) {
            if (k.alias) continue;
            const QString typed = k.shift && k.key.isLetter() ? QString(k.key.toUpper()) : QString(k.key);
            QVERIFY2(keys.contains(typed), qPrintable(typed));
        }
        for (const char *seq : {"dd", "yy", "cc", "gg"}) QVERIFY2(keys.contains(QLatin1StringView(seq)), seq);
        QVERIFY(keys.contains(QStringLiteral("Alt+F7")));
        QVERIFY(keys.contains(QStringLiteral("Ctrl+B")));
    }

    void markdown_reference_says_what_stays_literal()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        QVERIFY(a.pick_menu_item(QStringLiteral("Help"), QStringLiteral("Markdown Reference")));
        QDialog *window = nullptr;
        QTRY_VERIFY((window = a.window()->findChild<QDialog *>(QStringLiteral("MarkdownReference"))));
        const QString page = window->findChild<QTextBrowser *>()->toPlainText();
        QVERIFY(page.contains(QStringLiteral("Task boxes")));
        QVERIFY(page.contains(QStringLiteral("Footnotes")));
        QVERIFY(page.contains(QStringLiteral("description, not the picture")));
    }

    void toolbar_buttons_name_their_command_and_key()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        QCOMPARE(a.window()->theme_button()->toolTip(), QStringLiteral("Toggle Dark Mode (Ctrl+Shift+D)"));
        QCOMPARE(a.window()->copy_button()->toolTip(), QStringLiteral("Copy Preview (Ctrl+Shift+C)"));
    }

    void export_panels_are_titled_after_their_format_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("title");
        QTest::newRow("PDF") << "Ctrl+Shift+E" << "Export as PDF";
        QTest::newRow("HTML") << "Ctrl+Alt+E" << "Export as HTML";
    }
    void export_panels_are_titled_after_their_format()
    {
        QFETCH(QString, keys);
        QFETCH(QString, title);
        AppWindow a(AppWindow::AnswerDialogs);
        QVERIFY(a.wait_active());
        const QKeyCombination combo = QKeySequence(keys)[0];
        a.key(combo.key(), combo.keyboardModifiers());
        QTRY_VERIFY(a.dialogs()->has_request());
        QCOMPARE(a.dialogs()->front().title, title);
    }
};

QTEST_MAIN(TestGuiHelp)
#include "test_gui_help.moc"
