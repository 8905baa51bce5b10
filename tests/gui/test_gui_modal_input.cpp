// The modal Normal mode against everything that is not a modal command:
// pastes, cuts, drops and editing chords must leave the text alone, and lone
// modifier and lock keys must leave a pending count or operator alone. All
// input goes to the main window as the platform hands it over.
#include "app/lumen_app.h"
#include "editor/code_editor.h"
#include "view/main_window.h"
#include "workspace/markdown_editor.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

namespace {

const QString TEXT = QStringLiteral("alpha\nbeta\ngamma\ndelta\nepsilon");

struct App {
    OpenUrlQueue queue;
    LumenApp app{queue};

    App() { app.setup(); }
    MainWindow *window() const { return app.main_window(); }
    MarkdownEditor &workspace() const { return *app.workspace(); }
    TabDocument &doc() const { return workspace().active_document(); }
    CodeEditor *editor() const { return qobject_cast<CodeEditor *>(doc().input->widget()); }

    void key(Qt::Key key, Qt::KeyboardModifiers mods = {}, const QString &text = {}) const
    {
        qt_handleKeyEvent(window()->windowHandle(), QEvent::KeyPress, key, mods, text, false, 1);
        qt_handleKeyEvent(window()->windowHandle(), QEvent::KeyRelease, key, mods, text, false, 1);
    }
    void letter(char c) const { key(Qt::Key(Qt::Key_A + (c - 'a')), {}, QString(QChar(c))); }
    // A key as the X server reports it: its keysym rides along, and keys Qt
    // has no code for arrive as code 0.
    void native_key(int key, quint32 keysym, Qt::KeyboardModifiers mods) const
    {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, mods, 0, keysym, 0, QString());
            QCoreApplication::sendEvent(window()->windowHandle(), &e);
        }
    }
    QPoint editor_point() const
    {
        QWidget *viewport = editor()->viewport();
        return viewport->mapTo(window(), QPoint(40, 10));
    }
    void start(bool normal_mode) const
    {
        doc().input->set_text(TEXT);
        window()->activateWindow(); // X servers without a window manager
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QCOMPARE(QApplication::focusWidget(), editor());
        if (normal_mode) key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        window()->flush_updates();
        QCOMPARE(doc().vim_state.enabled, normal_mode);
    }
};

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
        App a;
        a.start(normal);
        if (QTest::currentTestFailed()) return;
        if (path == "Ctrl+Z") {
            // One edit to undo, made the mode's own way.
            if (normal) a.letter('x');
            else a.key(Qt::Key_Delete);
            QCOMPARE(a.doc().content, TEXT.mid(1));
        }
        const QString before = a.doc().content;
        bool edited = false; // seen to change the text on the way
        clipboard->setText(QStringLiteral("EVIL"));
        if (clipboard->supportsSelection()) clipboard->setText(QStringLiteral("EVIL"), QClipboard::Selection);
        QTextCursor line(a.editor()->document()->findBlockByNumber(1));
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        a.editor()->setTextCursor(line); // "beta" selected, for the cuts

        if (path == "Ctrl+V") a.key(Qt::Key_V, Qt::ControlModifier);
        else if (path == "Ctrl+X") a.key(Qt::Key_X, Qt::ControlModifier);
        else if (path == "Ctrl+Z") a.key(Qt::Key_Z, Qt::ControlModifier);
        else if (path == "Ctrl+Backspace") a.key(Qt::Key_Backspace, Qt::ControlModifier);
        else if (path == "Ctrl+Delete") a.key(Qt::Key_Delete, Qt::ControlModifier);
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
            const QPointF at = a.editor_point();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &move);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &drop);
        } else if (path == "middle click") {
            QTest::mouseClick(a.window()->windowHandle(), Qt::MiddleButton, {}, a.editor_point());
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
        App a;
        a.start(true);
        if (QTest::currentTestFailed()) return;
        a.key(Qt::Key_3, {}, QStringLiteral("3"));
        a.native_key(key, keysym, Qt::KeyboardModifiers(mods));
        a.letter('j');
        QCOMPARE(a.doc().input->cursor().line, 3);
        a.letter('d');
        a.native_key(key, keysym, Qt::KeyboardModifiers(mods));
        a.letter('d');
        QCOMPARE(a.doc().content, QStringLiteral("alpha\nbeta\ngamma\nepsilon"));
    }
};

QTEST_MAIN(TestGuiModalInput)
#include "test_gui_modal_input.moc"
