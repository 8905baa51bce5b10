// Modal editing in the whole window, offscreen: real key presses travel
// through the shortcut map, the application's interceptors and the editor
// widget, exactly as a user's would.
#include "app/lumen_app.h"
#include "support/app_window.h"
#include "core/vim/vim_test_support.h"
#include "editor/code_editor.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/status_bar.h"
#include "view/tab_bar.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// The whole window with the status line and tab label the modal tests read.
struct App : test::AppWindow {
    void toggle_vim() const { key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }

    // "NORMAL Ln 1, Col 1", or "hidden" without a status bar.
    QString status() const
    {
        window()->flush_updates();
        StatusBar *bar = status_bar_of(window());
        if (!bar->isVisible()) return QStringLiteral("hidden");
        return bar->mode_text() + u' ' + bar->position_text();
    }
    QString tab_label() const
    {
        window()->flush_updates();
        return tab_bar_of(window())->button(workspace().active_tab())->label();
    }
};

// The key a user presses for a name of the test notation.
Qt::Key qt_key(const QString &name)
{
    static const QHash<QString, Qt::Key> named = {
        {"escape", Qt::Key_Escape}, {"enter", Qt::Key_Return}, {"left", Qt::Key_Left},
        {"backspace", Qt::Key_Backspace}, {"shift", Qt::Key_Shift}, {"$", Qt::Key_Dollar},
        {"^", Qt::Key_AsciiCircum}};
    if (auto it = named.find(name); it != named.end()) return *it;
    if (name.size() == 1 && name[0] >= u'a' && name[0] <= u'z') return Qt::Key(Qt::Key_A + (name[0].unicode() - u'a'));
    if (name.size() == 1 && name[0].isDigit()) return Qt::Key(Qt::Key_0 + (name[0].unicode() - u'0'));
    return Qt::Key_unknown;
}

QString write_file(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return path;
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestGuiVim : public QObject {
    Q_OBJECT

private slots:
    void normal_mode_swallows_keys_and_insert_mode_types()
    {
        App a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("alpha\nbeta\ngamma"));
        QCOMPARE(a.status(), QString("hidden"));

        a.toggle_vim();
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 1"));
        a.keys("jjl");
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 2"));
        a.keys("zqrm"); // letters with no command ("v" starts a Visual selection)
        a.key(Qt::Key_Backspace);
        a.key(Qt::Key_Return);
        a.key(Qt::Key_Tab);
        a.key(Qt::Key_Left);
        QCOMPARE(a.doc().input->text(), QString("alpha\nbeta\ngamma"));
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 2"));

        // Shift+4 may arrive as "$" or as "4"; QTest presses Shift on its own
        // first, which must not cancel the pending "g" or count.
        a.key(Qt::Key_Dollar, Qt::ShiftModifier);
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 5"));
        a.key(Qt::Key_0);
        a.key(Qt::Key_4, Qt::ShiftModifier);
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 5"));
        a.keys("gg");
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 1"));
        a.key(Qt::Key_G, Qt::ShiftModifier);
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 1"));
        // The operator completes with its own letter, Shift or not; had the
        // lone Shift cancelled it, Shift+D would have cleared the line instead.
        a.key(Qt::Key_D);
        a.key(Qt::Key_D, Qt::ShiftModifier);
        QCOMPARE(a.doc().input->text(), QString("alpha\nbeta"));
        a.key(Qt::Key_U);
        QCOMPARE(a.doc().input->text(), QString("alpha\nbeta\ngamma"));
        a.key(Qt::Key_G, Qt::ShiftModifier);
        a.key(Qt::Key_4, Qt::ShiftModifier);

        a.keys("ixy");
        QCOMPARE(a.status(), QString("INSERT Ln 3, Col 7"));
        QCOMPARE(a.doc().content, QString("alpha\nbeta\ngammxya"));
        a.key(Qt::Key_Escape);
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 6"));
        a.key(Qt::Key_Escape); // in Normal mode only clears what is pending
        QCOMPARE(a.status(), QString("NORMAL Ln 3, Col 6"));

        a.toggle_vim();
        QCOMPARE(a.status(), QString("hidden"));
        a.keys("q");
        QCOMPARE(a.doc().content, QString("alpha\nbeta\ngammxqya"));
    }

    // Compose keys, dead keys and IMEs deliver text through the input
    // method, not as key presses, so the modal interceptor never sees it:
    // in Normal mode the editor takes none, in Insert mode and with the
    // mode off it does.
    void input_methods_are_off_in_normal_mode()
    {
        App a;
        QVERIFY(a.wait_active());
        auto takes_composed_text = [&] {
            a.window()->flush_updates();
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(a.editor(), &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        QVERIFY(takes_composed_text());
        a.toggle_vim();
        QVERIFY(!takes_composed_text());
        a.keys("i");
        QVERIFY(takes_composed_text());
        a.key(Qt::Key_Escape);
        QVERIFY(!takes_composed_text());
        // Another tab has its own mode.
        a.key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(takes_composed_text());
        a.key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(!takes_composed_text());
        a.toggle_vim();
        QVERIFY(takes_composed_text());
        // Should a platform deliver composed text anyway, it is dropped.
        a.toggle_vim();
        QVERIFY(!takes_composed_text());
        const QString before = a.doc().content;
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("é"));
        QCoreApplication::sendEvent(a.editor(), &commit);
        QCOMPARE(a.doc().content, before);
    }

    void ctrl_shortcuts_pass_in_both_modes()
    {
        QTemporaryDir dir;
        const QString path = write_file(dir, "notes.md", "one\ntwo\n");
        QVERIFY(!path.isEmpty());
        App a;
        QVERIFY(a.wait_active());
        QVERIFY(a.workspace().load_path(path));
        auto *save = a.window()->findChild<QAction *>("SaveFile");
        QVERIFY(save);
        QSignalSpy saved(save, &QAction::triggered);

        a.toggle_vim();
        a.keys("dd");
        QCOMPARE(a.tab_label(), QString("\u25CF notes.md"));
        a.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(read_file(path), QByteArray("two\n"));
        QCOMPARE(a.tab_label(), QString("notes.md"));
        QCOMPARE(a.doc().input->text(), QString("two\n")); // Ctrl+S typed no "s"

        a.keys("iz");
        a.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved.count(), 2);
        QCOMPARE(read_file(path), QByteArray("ztwo\n"));
        QCOMPARE(a.status(), QString("INSERT Ln 1, Col 2"));
    }

    void undo_and_redo_are_one_editor_step_per_command()
    {
        QTemporaryDir dir;
        const QString path = write_file(dir, "list.md", "one\ntwo\nthree");
        App a;
        QVERIFY(a.wait_active());
        QVERIFY(a.workspace().load_path(path));
        // The editor shows the file (the load hands over the tab's own content).
        QCOMPARE(a.doc().input->text(), QString("one\ntwo\nthree"));
        a.toggle_vim();

        a.keys("jdd");
        QCOMPARE(a.doc().content, QString("one\nthree"));
        QCOMPARE(a.tab_label(), QString("\u25CF list.md"));
        a.keys("u");
        QCOMPARE(a.doc().content, QString("one\ntwo\nthree"));
        QCOMPARE(a.doc().input->text(), a.doc().content);
        QCOMPARE(a.tab_label(), QString("list.md"));
        a.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(a.doc().content, QString("one\nthree"));
        QCOMPARE(a.tab_label(), QString("\u25CF list.md"));

        // Two x in a row stay two steps, and u takes back one at a time.
        a.keys("uggxx");
        QCOMPARE(a.doc().content, QString("e\ntwo\nthree"));
        a.keys("u");
        QCOMPARE(a.doc().content, QString("ne\ntwo\nthree"));
        a.keys("u");
        QCOMPARE(a.doc().content, QString("one\ntwo\nthree"));
        QCOMPARE(a.tab_label(), QString("list.md"));
        a.keys("9u"); // the count stops at the bottom of the history
        QCOMPARE(a.doc().content, QString("one\ntwo\nthree"));
        a.keys("2");
        a.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(a.doc().content, QString("e\ntwo\nthree"));
    }

    void text_outside_ascii_survives_commands()
    {
        App a;
        QVERIFY(a.wait_active());
        const QString text = QStringLiteral("a\u00a0b 😀x\nline");
        a.doc().input->set_text(text);
        a.toggle_vim();
        a.key(Qt::Key_Dollar, Qt::ShiftModifier);
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 7")); // the emoji counts two columns
        a.keys("x");
        QCOMPARE(a.doc().content, QStringLiteral("a\u00a0b 😀\nline"));
        QCOMPARE(a.doc().input->text(), a.doc().content);
        a.keys("x");
        QCOMPARE(a.doc().content, QStringLiteral("a\u00a0b \nline"));
        a.keys("uu");
        QCOMPARE(a.doc().content, text);
    }

    void tabs_keep_separate_modes()
    {
        App a;
        QVERIFY(a.wait_active());
        a.toggle_vim();
        const QString welcome = a.doc().content;
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 1"));

        a.key(Qt::Key_N, Qt::ControlModifier); // Ctrl+N passes in Normal mode
        QCOMPARE(a.workspace().tabs().size(), size_t(2));
        QTRY_VERIFY(a.editor()->hasFocus());
        QCOMPARE(a.status(), QString("hidden"));
        a.keys("jk");
        QCOMPARE(a.doc().content, QString("jk"));
        a.toggle_vim();
        a.keys("0i");
        QCOMPARE(a.status(), QString("INSERT Ln 1, Col 1"));

        a.key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(a.workspace().active_tab(), TabId(0));
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 1"));
        a.keys("jq");
        QCOMPARE(a.doc().content, welcome);
        QCOMPARE(a.status(), QString("NORMAL Ln 2, Col 1"));

        a.key(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(a.status(), QString("INSERT Ln 1, Col 1"));
        a.keys("z");
        QCOMPARE(a.doc().content, QString("zjk"));
    }

    // Only the main window's keys are the modal mode's: a text field in
    // another window types normally while the tab is in Normal mode.
    void other_windows_keep_their_keys()
    {
        App a;
        QVERIFY(a.wait_active());
        a.toggle_vim();
        const QString before = a.doc().content;
        QLineEdit field;
        field.show();
        field.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        a.keys("hjkl"); // to the window that has the keyboard now
        QCOMPARE(field.text(), QString("hjkl"));
        QCOMPARE(a.doc().content, before);
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 1"));
    }

    void status_bar_look()
    {
        App a;
        QVERIFY(a.wait_active());
        a.toggle_vim();
        QCOMPARE(a.status(), QString("NORMAL Ln 1, Col 1"));
        StatusBar *bar = status_bar_of(a.window());
        QCOMPARE(bar->height(), 24);
        const QList<QLabel *> labels = bar->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        for (QLabel *label : labels) {
            label->ensurePolished();
            const QFontInfo info(label->font());
            QCOMPARE(info.family(), QString("Geist Mono"));
            QCOMPARE(info.pixelSize(), 11);
            QCOMPARE(label->palette().color(label->foregroundRole()).name(), QString("#737373"));
        }
        QLabel *mode = labels.at(0)->text() == u"NORMAL" ? labels.at(0) : labels.at(1);
        QCOMPARE(mode->font().weight(), QFont::Bold);
    }

    // Random keys through the real editor: the tab's content always equals the
    // editor's text and the cursor stays on a real position.
    void random_keys_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 4; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void random_keys()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        App a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("# Title\n\nsome words 😀 and\u00a0more\n\tindented\n"));
        a.toggle_vim();
        QStringList typed;
        for (int i = 0; i < 300; ++i) {
            const QString entry = random_key_pool()[rng.bounded(int(random_key_pool().size()))];
            typed << entry;
            if (entry == u"<toggle>") a.toggle_vim();
            for (const test::Key &k : entry == u"<toggle>" ? QList<test::Key>{} : parse_keys(entry)) {
                const Qt::Key key = qt_key(k.name);
                QVERIFY2(key != Qt::Key_unknown, qPrintable(k.name));
                a.key(key, (k.shift ? Qt::ShiftModifier : Qt::NoModifier) | (k.control ? Qt::ControlModifier : Qt::NoModifier));
            }
            const TabDocument &doc = a.doc();
            const QString problem = lumen::test::position_problem(doc.input->text(), doc.input->cursor());
            if (!problem.isEmpty() || doc.content != doc.input->text()) {
                qWarning() << "keys" << typed.join(u' ');
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
                QCOMPARE(doc.content, doc.input->text());
            }
        }
    }
};

QTEST_MAIN(TestGuiVim)
#include "test_gui_vim.moc"
