// Next Misspelling (Alt+F7) and several spelling languages, with the real
// Enchant and Hunspell in a throwaway HOME: its personal word list and a
// small second dictionary are the test's own.
#include "app/lumen_app.h"
#include "editor/code_editor.h"
#include "editor/misspelling_search.h"
#include "editor/spelling.h"
#include "support/app_window.h"
#include "workspace/tab_document.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Counts as written only when the file opens and every byte is taken, so a short write fails the
// caller's QVERIFY. WriteOnly empties an existing file first.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The selected text once `presses` Alt+F7 have each been answered.
QString walk(AppWindow &a, int presses)
{
    auto *search = a.app().misspelling_search();
    if (!search) return QStringLiteral("(no search)");
    for (int i = 0; i < presses; ++i) {
        // The spy is set up before the key press, so an answer that arrives while the key is still
        // being handled is recorded too. Each press gets a new spy, which keeps an earlier answer
        // from counting for a later press.
        QSignalSpy done(search, &MisspellingSearch::finished);
        a.key(Qt::Key_F7, Qt::AltModifier);
        // The answer comes from another thread; the suggestions open with it.
        if (done.isEmpty() && !done.wait(3000)) return QStringLiteral("(no answer)");
        // The popup is closed so that the next Alt+F7 meets the editor and not an open menu. There
        // may be none, as when no misspelling was found.
        if (QWidget *menu = QApplication::activePopupWidget()) menu->close();
    }
    // With nothing selected this is an empty string, which is what the row "none at all" expects.
    return a.editor()->textCursor().selectedText();
}

} // namespace

class TestGuiSpellingWalk : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        // Before any Enchant broker exists: it reads where the personal
        // word lists and the user's dictionaries are when it starts.
        QVERIFY(home_.isValid());
        // qputenv changes the environment of this process only, so the lists and settings under
        // the real home directory stay out of the test.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        // QFile creates no folders. This one call makes config, config/enchant and
        // config/enchant/hunspell, which the writes below need.
        QVERIFY(QDir().mkpath(home_.filePath("config/enchant/hunspell")));
        QVERIFY(write(home_.filePath("config/enchant/en_US.dic"), "Lumenpad\n"));
        // A second language of three words, where Enchant looks for the user's own.
        QVERIFY(write(home_.filePath("config/enchant/hunspell/de_DE.aff"), "SET UTF-8\n"));
        // The first line of a .dic file is its word count, here 3. The two escaped bytes are the
        // UTF-8 form of ß, and the literal is split after them because a hex escape would
        // otherwise take the following "e" as one more digit.
        QVERIFY(write(home_.filePath("config/enchant/hunspell/de_DE.dic"), "3\nStra\xc3\x9f" "e\nund\nHaus\n"));
    }

    void next_misspelling_data()
    {
        QTest::addColumn<QString>("text"); // the caret at "|"
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("selected");
        // "wrng" is also misspelt but lies before the caret, so one press has to pass it over and
        // select "anothr".
        QTest::newRow("after the caret") << "wrng one | and anothr one" << 1 << "anothr";
        QTest::newRow("the next one") << "|frist and secnd" << 2 << "secnd";
        // The first press selects "secnd"; the second finds nothing more below it and starts again
        // at the top, where "frist" is.
        QTest::newRow("wraps at the end") << "frist and| secnd" << 2 << "frist";
        QTest::newRow("on the next line") << "fine |line\nfine\nlast wrng" << 1 << "wrng";
        // Both an inline code span and a fenced block hold a misspelt word, and neither may stop
        // the walk.
        QTest::newRow("skips code") << "|`codde` and\n```\nblokc\n```\nthen wrng" << 1 << "wrng";
        QTest::newRow("capitals are no misspelling") << "|GPX and iPhone and NASA but wrng" << 1 << "wrng";
        QTest::newRow("personal word list") << "|Lumenpad and wrng" << 1 << "wrng";
        QTest::newRow("none at all") << "all |fine here" << 1 << "";
    }
    void next_misspelling()
    {
        QFETCH(QString, text);
        QFETCH(int, presses);
        QFETCH(QString, selected);
        AppWindow a;
        QVERIFY(a.wait_active());
        // The rows call words right or wrong by English spelling, so they mean something only
        // while en_US is the language in use.
        QCOMPARE(a.app().spelling()->speller().language(), QStringLiteral("en_US"));
        // The caret position must be read before the next line removes the mark from the same
        // string. In "fine |line" it is 5, and once the mark is gone, position 5 is just before
        // "line".
        const int caret = int(text.indexOf(u'|'));
        a.doc().input->set_text(text.remove(caret, 1));
        QTextCursor c = a.editor()->textCursor();
        c.setPosition(caret);
        a.editor()->setTextCursor(c);
        a.editor()->setFocus();
        QCOMPARE(walk(a, presses), selected);
    }

    void suggestions_open_at_the_word()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        // The one misspelt word is "sentense", so the popup can only belong to that word.
        a.doc().input->set_text(QStringLiteral("a sentense here"));
        a.editor()->setFocus();
        a.key(Qt::Key_F7, Qt::AltModifier);
        QMenu *menu = nullptr;
        // The popup opens once the search has answered, so this polls while events run. The cast
        // gives null for a popup that is not a QMenu, and the inner parentheses keep the
        // assignment one expression inside the macro.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QStringList items;
        for (const QAction *i : menu->actions()) items << i->text();
        QVERIFY2(items.contains(QStringLiteral("sentence")), qPrintable(items.join(u',')));
        QVERIFY(items.contains(QStringLiteral("Add to Dictionary")));
        // Picking a suggestion replaces the word.
        for (QAction *i : menu->actions())
            if (i->text() == u"sentence") i->trigger();
        // The document's content is polled, as it may follow the edit in the editor with a delay.
        QTRY_COMPARE(a.doc().content, QStringLiteral("a sentence here"));
    }

    void from_the_edit_menu()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("fine wrng"));
        a.editor()->setFocus();
        // The menu entry must start the same search as Alt+F7. There is no spy here, so the
        // selection itself is polled below.
        QVERIFY(a.pick_menu_item(QStringLiteral("Edit"), QStringLiteral("Next Misspelling")));
        QTRY_COMPARE(a.editor()->textCursor().selectedText(), QStringLiteral("wrng"));
    }

    void the_walk_also_in_modal_normal_mode()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("fine wrng"));
        a.editor()->setFocus();
        // Switches modal editing on. Plain keys are commands there, and Alt+F7 has to work all the
        // same.
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(walk(a, 1), QStringLiteral("wrng"));
    }

    // Smart punctuation types the quotation marks of the spelling language.
    void quotes_follow_the_spelling_language()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        // German becomes the only active language, in place of en_US. It is available because
        // initTestCase wrote its dictionary.
        QVERIFY(a.app().spelling()->set_languages({QStringLiteral("de_DE")}));
        a.doc().input->set_text(QString());
        a.editor()->setFocus();
        QVERIFY(a.pick_menu_item(QStringLiteral("Edit"), QStringLiteral("Smart Punctuation")));
        a.keys(QStringLiteral("\"Haus\""));
        // The straight quotes typed above become the German pair, low U+201E to open and high
        // U+201C to close. In English U+201C is the opening mark.
        QCOMPARE(a.doc().content, QStringLiteral("\u201EHaus\u201C"));
    }

    void several_languages_at_once()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        Spelling *spelling = a.app().spelling();
        // languages() is checked here for what can be chosen, while active_languages() below tells
        // what is switched on. German has to be in the first list before its menu entry can exist.
        QVERIFY2(spelling->speller().languages().contains(QStringLiteral("de_DE")),
                 qPrintable(spelling->speller().languages().join(u',')));
        a.doc().input->set_text(QStringLiteral("Haus und house"));
        a.editor()->setFocus();
        // Only en_US is active in a new window, so "Haus" is a misspelling at this point.
        QCOMPARE(walk(a, 1), QStringLiteral("Haus"));

        // The submenu takes a second language beside the first.
        QMenu *view = nullptr;
        for (QAction *m : a.window()->menuBar()->actions())
            if (m->text() == u"View") view = m->menu();
        QVERIFY(view);
        // The submenu is found by its object name, and its entries below by the language code in
        // their data, so neither lookup depends on the wording shown.
        QMenu *languages = view->findChild<QMenu *>(QStringLiteral("SpellingLanguage"));
        QVERIFY(languages);
        QAction *german = nullptr;
        for (QAction *l : languages->actions())
            if (l->data().toString() == u"de_DE") german = l;
        QVERIFY(german);
        german->trigger();
        QCOMPARE(spelling->speller().active_languages(), (QStringList{"en_US", "de_DE"}));
        QTextCursor c = a.editor()->textCursor();
        // Moving the caret also drops the selection of "Haus" left by the first walk. Without
        // that, the old selection would still be read when the next walk finds nothing, and the
        // empty result could not be told apart.
        c.setPosition(0);
        a.editor()->setTextCursor(c);
        QCOMPARE(walk(a, 1), QString()); // each word is right in one of them

        // Unchecking one leaves the other; the last one stays checked.
        german->trigger();
        QCOMPARE(spelling->speller().active_languages(), QStringList{"en_US"});
        QAction *english = nullptr;
        for (QAction *l : languages->actions())
            if (l->data().toString() == u"en_US") english = l;
        // Triggering a checkable action flips its check mark before anything reacts. Refusing to
        // drop the last language therefore also means setting the mark again, which is why
        // isChecked() is tested besides the active list.
        english->trigger();
        QCOMPARE(spelling->speller().active_languages(), QStringList{"en_US"});
        QVERIFY(english->isChecked());
    }
};

QTEST_MAIN(TestGuiSpellingWalk)
#include "test_gui_spelling_walk.moc"
