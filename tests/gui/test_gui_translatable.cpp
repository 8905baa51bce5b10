// Every text the window shows goes through the translation system: under a
// pseudo-translation that wraps whatever it is asked for, each menu, prompt,
// toast, popup, tooltip and label of the running window reads "[ȽȺ …]".
// A text built without tr() shows up here unwrapped, with where it was seen.
#include "support/app_window.h"
#include "support/pseudo_translator.h"
#include "support/visible_windows.h"
#include "app/actions.h"
#include "editor/code_editor.h"
#include "support/window_parts.h"
#include "updater/update_message.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "view/tab_bar.h"
#include "view/text_counts_label.h"
#include "workspace/services.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Texts that are no sentence in any language: the program's name and mark,
// the maker's credit line, and the search bar's glyph buttons.
const QStringList NOT_WORDS = {QStringLiteral("Lumenpad"), QStringLiteral("{M}"), QStringLiteral("Aa"),
                               QStringLiteral("\u2191"), QStringLiteral("\u2193"), QStringLiteral("\u00D7")};

// Gathers every unwrapped text with the place it was seen instead of stopping at the first, so one
// failing run lists all that is left to translate. A test fills it step by step and asks clean()
// and report() at the end.
class Findings {
public:
    void check(const QString &where, const QString &text)
    {
        // Empty texts and the exceptions leave before the counter, so checked() counts only texts
        // that were really tested. An exception must match whole: "Aa" is passed over, "Aa here"
        // is not.
        if (text.isEmpty() || NOT_WORDS.contains(text) || text.startsWith(u'\u00A9')) return;
        ++checked_;
        // Both strings go into one arg() call, so a "%1" or "%2" inside a shown text is kept as it
        // is and not filled in a second time.
        if (!PseudoTranslator::is_wrapped(text)) unwrapped_ << QStringLiteral("%1: \"%2\"").arg(where, text);
    }
    // Each visible label, button, field and tooltip under `root`.
    void check_widgets(const QString &where, QWidget *root)
    {
        // findChildren() below returns descendants only, so the root's own tooltip needs this
        // separate check.
        if (root->isVisible()) check(where + QStringLiteral(" tooltip"), root->toolTip());
        for (QWidget *w : root->findChildren<QWidget *>()) {
            // A widget inside a hidden parent counts as hidden too. Texts of a closed bar are
            // therefore not seen, and a test has to open each surface before it calls this.
            if (!w->isVisible()) continue;
            // Widgets without an object name are reported by their class name, so a finding can
            // still be traced.
            const QString name = where + u'/' + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                          : w->objectName());
            if (auto *l = qobject_cast<QLabel *>(w)) check(name, l->text());
            if (auto *b = qobject_cast<QAbstractButton *>(w)) check(name, b->text());
            // The placeholder is tested even while something is typed over it. The typed text is
            // the user's and is left alone.
            if (auto *e = qobject_cast<QLineEdit *>(w)) check(name + QStringLiteral(" placeholder"), e->placeholderText());
            check(name + QStringLiteral(" tooltip"), w->toolTip());
            check(name + QStringLiteral(" accessible name"), w->accessibleName());
        }
    }
    // Walks the actions and not the widgets on screen, so a menu need not be open. Submenus are
    // followed by recursion, and the path grows with each level, as in "View > entry > entry".
    void check_menu(const QString &where, QMenu *menu)
    {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator()) continue;
            const QString name = where + QStringLiteral(" > ") + a->text();
            check(name, a->text());
            // An action without a tooltip of its own reports one made from its text, so this holds
            // for plain entries too.
            check(name + QStringLiteral(" tooltip"), a->toolTip());
            // Its entries are dictionary names from QLocale, not texts of ours.
            if (a->menu() && a->menu()->objectName() != u"SpellingLanguage") check_menu(name, a->menu());
        }
    }

    // Lets a test make sure that texts were looked at; clean() alone is also true when nothing was
    // checked.
    int checked() const { return checked_; }
    QString report() const { return unwrapped_.join(u'\n'); }
    bool clean() const { return unwrapped_.isEmpty(); }

private:
    QStringList unwrapped_;
    int checked_ = 0;
};

// Until the window shows what its document holds now, counts included.
void settle(const AppWindow &a)
{
    a.window()->flush_updates();
    a.window()->preview()->flush();
    // Handles what the two flushes have queued before the counts are brought up to date.
    QCoreApplication::processEvents();
    text_counts_of(a.window())->flush();
}

// The prompt's Cancel, whatever it reads in the language at hand.
QAbstractButton *reject_button(QMessageBox *box)
{
    // The role is the same in every language, unlike the button's text. The result is null when
    // the box has no such button.
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::RejectRole) return b;
    return nullptr;
}

} // namespace

class TestGuiTranslatable : public QObject {
    Q_OBJECT

    PseudoTranslator pseudo_;
    // Shared by all tests of the class: it also holds the file that changes on disk and the path
    // into a folder that does not exist.
    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        // The spelling menu needs Enchant's personal lists somewhere harmless.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        // Must come before the first AppWindow: a text is translated at the moment tr() runs, so a
        // window built earlier would keep its plain texts. The application does not take
        // ownership, hence the member.
        QVERIFY(QCoreApplication::installTranslator(&pseudo_));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&pseudo_); }

    void menus_and_main_window()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        Findings f;
        for (QAction *top : a.window()->menuBar()->actions()) {
            f.check(QStringLiteral("menu bar"), top->text());
            if (top->menu()) f.check_menu(top->text(), top->menu());
        }
        // value(0) gives an empty string when there is no tab, instead of failing an assertion.
        f.check(QStringLiteral("tab"), a.tab_labels().value(0));

        // A tab of its own: the welcome document would hide the texts for
        // a short one. Counts, the status bar of Vim mode, the search bar
        // with its replace row and a count of matches.
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.type("Some words here\nand words there");
        settle(a);
        f.check_widgets(QStringLiteral("counts"), a.window());
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        a.key(Qt::Key_H, Qt::ControlModifier);
        // "words" occurs twice in the text typed above, so the search bar has a match count to
        // show.
        a.type("words");
        settle(a);
        f.check_widgets(QStringLiteral("main window"), a.window());
        // The dot that marks unsaved changes stands outside the translated name, so it is taken
        // off before the label is tested.
        f.check(QStringLiteral("dirty tab"), a.tab_labels().value(0).remove(QStringLiteral("\u25CF ")));
        a.key(Qt::Key_Return);
        f.check_widgets(QStringLiteral("after a match"), a.window());
        // "zzz" occurs nowhere in the document, so the search bar changes to its text for no
        // match.
        a.type("zzz");
        f.check_widgets(QStringLiteral("no match"), a.window());
        // Leaves the search bar, so that the next keys go to the editor.
        a.key(Qt::Key_Escape);

        // A selection's share of the counts.
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // The second Ctrl+Shift+V has switched the modal mode off again, so Ctrl+A selects the
        // whole text here.
        a.key(Qt::Key_A, Qt::ControlModifier);
        settle(a);
        // check_widgets() passes over hidden widgets without a word, so a hidden counts label
        // would go untested if this were not asserted first.
        QVERIFY(text_counts_of(a.window())->isVisible());
        f.check_widgets(QStringLiteral("with a selection"), a.window());

        QVERIFY2(f.clean(), qPrintable(f.report()));
        // A lower bound that fails the test if the walk reaches too few texts, for example because
        // the menus or bars were not found.
        QVERIFY(f.checked() > 60);
    }

    void toasts_and_prompts()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        Findings f;
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.type("# Title\n\ntext");
        a.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // The wait matters for more than timing: check() ignores an empty text, so a toast read
        // too early would pass untested.
        QTRY_VERIFY(!a.toast().isEmpty());
        f.check(QStringLiteral("copy toast"), a.toast());

        a.key(Qt::Key_W, Qt::ControlModifier);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = visible<QMessageBox>(a.window())));
        f.check(QStringLiteral("close prompt"), box->text());
        f.check(QStringLiteral("close prompt detail"), box->informativeText());
        for (QAbstractButton *b : box->buttons()) f.check(QStringLiteral("close prompt button"), b->text());
        // Cancelling keeps the tab and its unsaved text, which the quit question further down
        // needs.
        a.click(reject_button(box));
        // The old box has to be gone first, or the next search for a visible box could find this
        // one again.
        QTRY_VERIFY(!visible<QMessageBox>(a.window()));

        // Quitting asks with the tab's name in the question.
        a.app().dispatch(ActionId::Quit);
        QTRY_VERIFY((box = visible<QMessageBox>(a.window())));
        f.check(QStringLiteral("quit prompt"), box->text());
        a.click(reject_button(box));
        QTRY_VERIFY(!visible<QMessageBox>(a.window()));

        // The update checker's three answers.
        const UpdateOutcome outcomes[] = {
            {UpdateOutcome::Kind::UpToDate, "1.2.0", "1.2.0", {}, {}},
            {UpdateOutcome::Kind::UpdateAvailable, "1.2.0", "1.3.0", QUrl("https://lumenpad.app/download"), {}},
            failed_check("1.2.0", QCoreApplication::translate("lumen::Updater", "The update feed is empty."))};
        for (const UpdateOutcome &outcome : outcomes) {
            // The last argument is called with an address to open; here it does nothing, so the
            // test never starts a browser. The box comes back at once without waiting for an
            // answer, which lets its texts be read.
            QMessageBox *update = show_update_message(a.window(), outcome, [](const QUrl &) {});
            f.check(QStringLiteral("update title"), update->windowTitle());
            f.check(QStringLiteral("update text"), update->text());
            f.check(QStringLiteral("update detail"), update->informativeText());
            for (QAbstractButton *b : update->buttons()) f.check(QStringLiteral("update button"), b->text());
            update->close();
        }
        QVERIFY2(f.clean(), qPrintable(f.report()));
    }

    // Failures name their reason, which is a text of its own: both wrapped.
    void failure_messages_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("open") << "open";
        QTest::newRow("save") << "save";
        QTest::newRow("export HTML") << "export HTML";
        QTest::newRow("export PDF") << "export PDF";
    }
    void failure_messages()
    {
        QFETCH(QString, what);
        // In this mode file dialogs become requests that the test answers through a.dialogs(), so
        // no real dialog opens.
        AppWindow a(AppWindow::AnswerDialogs);
        QVERIFY(a.wait_active());
        // The parent folder is missing, so the path can neither be read nor created, and one path
        // serves all four rows.
        const QString nowhere = home_.filePath(QStringLiteral("no such folder/file"));
        if (what == u"open") {
            // Opening takes the path directly; the other rows have to answer a file dialog first.
            a.hand_over({nowhere});
        } else {
            a.type("text");
            if (what == u"save") a.key(Qt::Key_S, Qt::ControlModifier);
            else if (what == u"export HTML") a.key(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
            else a.key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
            QTRY_VERIFY(a.dialogs()->has_request());
            a.dialogs()->answer_path(nowhere);
        }
        QTRY_VERIFY(!a.toast().isEmpty());
        QVERIFY2(PseudoTranslator::is_wrapped(a.toast()), qPrintable(a.toast()));
        // The opening mark has to appear twice, once for the message and once for the reason put
        // into it, as in "[ȽȺ message [ȽȺ reason]]". The line above would also accept a plain
        // reason inside a wrapped message, which contains the mark only once.
        QVERIFY2(a.toast().count(QStringLiteral("[ȽȺ ")) >= 2, qPrintable(a.toast() + " has an untranslated reason"));
    }

    // The question when another program changed the file, then the save.
    void changed_on_disk_and_saved()
    {
        const QString path = home_.filePath(QStringLiteral("notes.md"));
        const auto write = [&path](const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("# Notes\n"));
        AppWindow a(AppWindow::AnswerDialogs);
        QVERIFY(a.wait_active());
        a.open_into_new_tab(path);
        // An edit of our own makes the tab differ from the file, so both sides have changed by the
        // time it is saved.
        a.type("mine ");
        // The file grows from 8 to 23 bytes, so the change shows in its size even if both writes
        // fall within the same timestamp.
        QVERIFY(write("# Notes\ntheirs, longer\n"));
        a.key(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(a.dialogs()->has_request());
        Findings f;
        // Takes a copy of the prompt, so its texts do not depend on the request, which is answered
        // below.
        const Prompt prompt = a.dialogs()->front().prompt;
        f.check(QStringLiteral("changed-on-disk prompt"), prompt.message);
        f.check(QStringLiteral("changed-on-disk detail"), prompt.detail);
        for (const QString &button : prompt.buttons) f.check(QStringLiteral("changed-on-disk button"), button);
        // Picks the first button. The wait for a save toast after it shows that this is the answer
        // that goes on with saving.
        a.dialogs()->answer(0);
        QTRY_VERIFY(!a.toast().isEmpty());
        f.check(QStringLiteral("save toast"), a.toast());
        QVERIFY2(f.clean(), qPrintable(f.report()));
    }

    void popups_and_about_window()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        Findings f;
        a.key(Qt::Key_N, Qt::ControlModifier);
        // One line without a heading gives an empty outline, and the misspelt word in it serves
        // the context menu later.
        a.type("no heading yet, and a speling mistake");
        a.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget *outline = nullptr;
        // The popup may not exist yet, and the && keeps isVisible() from being called on null
        // while polling.
        QTRY_VERIFY((outline = a.window()->findChild<QWidget *>(QStringLiteral("outline-popup"))) && outline->isVisible());
        QTRY_VERIFY(outline->findChild<QLabel *>(QStringLiteral("outline-empty"))->isVisible());
        f.check_widgets(QStringLiteral("outline popup"), outline);
        a.key(Qt::Key_Escape);
        QTRY_VERIFY(!outline->isVisible());

        // The heading goes in at the very start and ends its line, which moves the sentence down
        // to the second line. The lookup of block 1 below depends on that.
        a.key(Qt::Key_Home, Qt::ControlModifier);
        a.type("# Heading\n");
        a.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        // Uses the pointer found earlier: closing the popup only hides it, and the same widget is
        // shown again.
        QTRY_VERIFY(outline->isVisible());
        a.type("qqq");
        f.check_widgets(QStringLiteral("outline popup, nothing matching"), outline);
        a.key(Qt::Key_Escape);
        QTRY_VERIFY(!outline->isVisible());

        // The editor's context menu on a misspelt word: our items and Qt's.
        CodeEditor *e = a.editor();
        const QTextBlock line = e->document()->findBlockByNumber(1);
        QTextCursor c(line);
        // "speling" starts at column 22, so the cursor goes to 24, inside the word. The click has
        // to land on the misspelt word for the menu to get its spelling entries.
        c.setPosition(line.position() + int(line.text().indexOf(QStringLiteral("speling"))) + 2);
        // cursorRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the editor around it.
        a.click(e->viewport(), e->cursorRect(c).center(), Qt::RightButton);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        const QList<QAction *> items = menu->actions();
        // Stays at -1 when neither entry is found in its wrapped form, which covers both a missing
        // entry and an untranslated one.
        qsizetype ours = -1;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i]->text() == PseudoTranslator::wrapped(QStringLiteral("Add to Dictionary"))
                || items[i]->text() == PseudoTranslator::wrapped(QStringLiteral("No Suggestions")))
                ours = i;
        QVERIFY2(ours >= 0, "the spelling items are missing or not translatable");
        // What comes before them are the dictionary's suggestions.
        for (qsizetype i = ours; i < items.size(); ++i)
            // Qt's own items carry their shortcut after a tab.
            if (!items[i]->isSeparator()) f.check(QStringLiteral("context menu"), items[i]->text().section(u'\t', 0, 0));
        menu->close();

        a.app().dispatch(ActionId::About);
        QWidget *about = nullptr;
        // The active window can be null or still the main one at first, so this waits until it is
        // another.
        QTRY_VERIFY((about = QApplication::activeWindow()) && about != a.window());
        f.check(QStringLiteral("About window title"), about->windowTitle());
        f.check_widgets(QStringLiteral("About window"), about);
        about->close();

        QVERIFY2(f.clean(), qPrintable(f.report()));
    }
};

QTEST_MAIN(TestGuiTranslatable)
#include "test_gui_translatable.moc"
