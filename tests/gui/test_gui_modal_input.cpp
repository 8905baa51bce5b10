// The modal Normal mode against everything that is not a modal command:
// pastes, cuts, drops and editing chords must leave the text alone, and lone
// modifier and lock keys must leave a pending count or operator alone. All
// input goes to the main window as the platform hands it over.
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "view/main_window.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;

namespace {

const QString TEXT = QStringLiteral("alpha\nbeta\ngamma\ndelta\nepsilon");

// A point inside the editor's text, in the main window's coordinates.
QPoint editor_point(const AppWindow &a)
{
    QWidget *viewport = a.editor()->viewport();
    return viewport->mapTo(a.window(), QPoint(40, 10));
}

// The editor holds TEXT, has the keys, and the modal mode is on or off.
void start(const AppWindow &a, bool normal_mode)
{
    a.doc().input->set_text(TEXT);
    QVERIFY(a.window_manager_activates()); // X servers without a window manager
    QCOMPARE(QApplication::focusWidget(), a.editor());
    if (normal_mode) a.queue_key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    a.window()->flush_updates();
    QCOMPARE(a.doc().vim_state.enabled, normal_mode);
}

QAction *edit_menu_action(MainWindow *w, const char *slot)
{
    return w->findChild<QAction *>(QStringLiteral("NoOp-%1").arg(QLatin1StringView(slot)));
}

} // namespace

class TestGuiModalInput : public QObject {
    Q_OBJECT

private slots:
    // Each path first with the modal mode off, where it must change the text
    // (so the row shows a real path), then in Normal mode, where it must not.
    void normal_mode_text_stays_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("normal");
        for (const char *path : {"Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+Backspace", "Ctrl+Delete", "Edit menu Paste",
                                 "Edit menu Cut", "context menu", "text drop", "middle click", "input method"}) {
            QTest::addRow("%s, mode off", path) << QString(path) << false;
            QTest::addRow("%s, Normal mode", path) << QString(path) << true;
        }
    }
    void normal_mode_text_stays()
    {
        QFETCH(QString, path);
        QFETCH(bool, normal);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (path == "middle click" && !clipboard->supportsSelection())
            QSKIP("this platform has no selection to paste (run under X11 to cover it)");
        AppWindow a;
        start(a, normal);
        if (QTest::currentTestFailed()) return;
        if (path == "Ctrl+Z") {
            // One edit to undo, made the mode's own way.
            if (normal) a.queue_keys("x");
            else a.queue_key(Qt::Key_Delete);
            QCOMPARE(a.doc().content, TEXT.mid(1));
        }
        const QString before = a.doc().content;
        bool edited = false; // seen to change the text on the way
        clipboard->setText(QStringLiteral("EVIL"));
        if (clipboard->supportsSelection()) clipboard->setText(QStringLiteral("EVIL"), QClipboard::Selection);
        QTextCursor line(a.editor()->document()->findBlockByNumber(1));
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        a.editor()->setTextCursor(line); // "beta" selected, for the cuts

        if (path == "Ctrl+V") a.queue_key(Qt::Key_V, Qt::ControlModifier);
        else if (path == "Ctrl+X") a.queue_key(Qt::Key_X, Qt::ControlModifier);
        else if (path == "Ctrl+Z") a.queue_key(Qt::Key_Z, Qt::ControlModifier);
        else if (path == "Ctrl+Backspace") a.queue_key(Qt::Key_Backspace, Qt::ControlModifier);
        else if (path == "Ctrl+Delete") a.queue_key(Qt::Key_Delete, Qt::ControlModifier);
        else if (path == "Edit menu Paste") edit_menu_action(a.window(), "paste")->trigger();
        else if (path == "Edit menu Cut") edit_menu_action(a.window(), "cut")->trigger();
        else if (path == "context menu") {
            // Each item the editor offers on a right click, from a fresh
            // menu each time (a cut and a paste together undo each other).
            const qsizetype items = std::unique_ptr<QMenu>(a.editor()->createStandardContextMenu())->actions().size();
            for (qsizetype i = 0; i < items; ++i) {
                std::unique_ptr<QMenu> menu(a.editor()->createStandardContextMenu());
                QAction *action = menu->actions().value(i);
                if (!action || !action->isEnabled() || action->isSeparator()) continue;
                const QString text = a.doc().input->text();
                action->trigger();
                QCoreApplication::processEvents();
                if (a.doc().input->text() != text) edited = true;
            }
        } else if (path == "text drop") {
            QMimeData mime;
            mime.setText(QStringLiteral("EVIL"));
            QWindow *w = a.window()->windowHandle();
            const QPointF at = editor_point(a);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &move);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &drop);
        } else if (path == "middle click") {
            a.click(a.editor()->viewport(), QPoint(40, 10), Qt::MiddleButton);
        } else if (path == "input method") {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("EVIL"));
            QCoreApplication::sendEvent(a.window()->windowHandle()->focusObject(), &commit);
        }
        QCoreApplication::processEvents();
        a.window()->flush_updates();

        if (normal) {
            QVERIFY(!edited);
            QCOMPARE(a.doc().content, before);
            QCOMPARE(a.doc().input->text(), before);
        } else {
            QVERIFY(edited || a.doc().content != before);
        }
    }

    // "3", the key, "j" moves three lines; "d", the key, "d" deletes a line.
    void lone_modifier_keys_keep_the_pending_command_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("mods"); // as held while the key is down
        QTest::newRow("Shift") << int(Qt::Key_Shift) << 0xffe1u << int(Qt::ShiftModifier);
        QTest::newRow("Alt") << int(Qt::Key_Alt) << 0xffe9u << int(Qt::AltModifier);
        QTest::newRow("AltGr") << int(Qt::Key_AltGr) << 0xfe03u << int(Qt::GroupSwitchModifier);
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0xffe5u << 0;
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0xff7fu << 0;
        QTest::newRow("Scroll Lock") << int(Qt::Key_ScrollLock) << 0xff14u << 0;
        QTest::newRow("Super") << int(Qt::Key_Super_L) << 0xffebu << int(Qt::MetaModifier);
        QTest::newRow("Meta") << int(Qt::Key_Meta) << 0xffe7u << int(Qt::MetaModifier);
        QTest::newRow("Hyper") << int(Qt::Key_Hyper_L) << 0xffedu << 0;
        QTest::newRow("Mode_switch") << int(Qt::Key_Mode_switch) << 0xff7eu << int(Qt::GroupSwitchModifier);
        QTest::newRow("ISO_Level5_Shift (no Qt code)") << 0 << 0xfe11u << 0;
        QTest::newRow("ISO_Level3_Lock (no Qt code)") << 0 << 0xfe05u << 0;
    }
    void lone_modifier_keys_keep_the_pending_command()
    {
        QFETCH(int, key);
        QFETCH(quint32, keysym);
        QFETCH(int, mods);
        AppWindow a;
        start(a, true);
        if (QTest::currentTestFailed()) return;
        a.queue_key(Qt::Key_3, {}, QStringLiteral("3"));
        a.native_key(key, keysym, Qt::KeyboardModifiers(mods));
        a.queue_keys("j");
        QCOMPARE(a.doc().input->cursor().line, 3);
        a.queue_keys("d");
        a.native_key(key, keysym, Qt::KeyboardModifiers(mods));
        a.queue_keys("d");
        QCOMPARE(a.doc().content, QStringLiteral("alpha\nbeta\ngamma\nepsilon"));
    }
};

QTEST_MAIN(TestGuiModalInput)
#include "test_gui_modal_input.moc"
