// Spelling as you type, with the real Enchant and the en_US Hunspell
// dictionary, in a throwaway HOME whose personal word list the test owns.
#include "app/lumen_app.h"
#include "editor/code_editor.h"
#include "editor/spell_overlay.h"
#include "support/app_window.h"
#include "support/underline_pixels.h"
#include "workspace/tab_document.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Every word the editor marks, in order, joined by "|".
QString marked(CodeEditor *editor)
{
    // Walks the document block by block and cuts each word out of its own block's text, since the
    // overlay's ranges count from the start of the block. With nothing marked the result is an
    // empty string, which compares equal to QString().
    QStringList words;
    for (QTextBlock b = editor->document()->firstBlock(); b.isValid(); b = b.next())
        for (const writing::WordRange &w : editor->spell_overlay()->misspelt(b)) words << b.text().mid(w.start, w.length);
    return words.join(u'|');
}

// Right-clicks the middle of the word at `position` and returns the menu
// that opens, or null.
QMenu *context_menu(AppWindow &a, int position)
{
    CodeEditor *e = a.editor();
    // A cursor of its own on the same document, so finding the spot does not move the editor's
    // cursor.
    QTextCursor c(e->document());
    c.setPosition(position);
    const QRect r = e->cursorRect(c);
    // cursorRect is in viewport coordinates, so the click goes to the viewport. The three pixels
    // to the right move it off the boundary between two letters and into the one after `position`.
    a.click(e->viewport(), r.center() + QPoint(3, 0), Qt::RightButton);
    QMenu *menu = nullptr;
    // The predicate stores the popup in `menu` as it polls. Callers close the menu before asking
    // for another, or the popup found here could still be the old one.
    return QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; })
               ? menu
               : nullptr;
}

QStringList texts(const QMenu *menu)
{
    QStringList out;
    // Separators become "--" so that a test can check the grouping of the items by index.
    for (const QAction *a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return out;
}

// The match is exact and case-sensitive, so "Receive" and "receive" are different items. The
// result is null when no item has the text.
QAction *find(const QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// A speller with no dictionary installed.
class NoDictionary : public Speller {
public:
    QStringList languages() const override { return {}; }
    QString language() const override { return {}; }
    bool set_language(const QString &) override { return false; }
    // Accepts every word, so nothing would be marked even if the speller were asked.
    bool check(QStringView) override { return true; }
    QStringList suggest(QStringView, int) override { return {}; }
    bool add(const QString &) override { return false; }
    void ignore(const QString &) override {}
};

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one HOME and one personal
// word list. A word added by one test is therefore still known to those after it.
class TestGuiSpelling : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString personal_;

private slots:
    void initTestCase()
    {
        // Before any Enchant broker exists: it reads where the personal
        // word lists are when it starts.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        // QFile creates the file but not its folders, so the path has to exist before the list is
        // opened.
        QVERIFY(QDir().mkpath(home_.filePath("config/enchant")));
        personal_ = home_.filePath("config/enchant/en_US.dic");
        QFile list(personal_);
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The one word the list starts with; the "personal word list" row of marks() relies on it.
        list.write("Lumenpad\n");
    }

    void marks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked");
        QTest::newRow("prose") << "This sentense has one mistake." << "sentense";
        QTest::newRow("heading") << "## Heading wiht typo" << "wiht";
        // The marks of both blocks come out in document order, joined as "wiht|anothr".
        QTest::newRow("list item and task") << "- item wiht typo\n- [ ] anothr" << "wiht|anothr";
        QTest::newRow("quote") << "> quote wiht typo" << "wiht";
        QTest::newRow("table cells") << "| Nmae | Age |\n|---|---|\n| Bbo | 3 |" << "Nmae|Bbo";
        QTest::newRow("link text, not its target") << "[lnik text](https://exmaple.com/nowhre)" << "lnik";
        QTest::newRow("reference definition") << "[refrence]: https://exmaple.com/nowhre" << "";
        QTest::newRow("emphasis") << "*emphasiss* and __strnog__" << "emphasiss|strnog";
        QTest::newRow("code span") << "a `codde` span" << "";
        // The same "blokc" stands inside and after the fence, and only the second is expected:
        // checking must resume once the fence closes.
        QTest::newRow("fenced code") << "```\ncodde blokc\n```\nafter blokc" << "blokc";
        QTest::newRow("html tags, not their text") << "<span class=\"hilight\">wrold</span>" << "wrold";
        QTest::newRow("urls, addresses, paths, digits") << "see www.exmaple.com, jon@exmaple.com, src/mian.cpp, mp3z" << "";
        QTest::newRow("personal word list") << "Lumenpad is fine" << "";
    }
    void marks()
    {
        QFETCH(QString, text);
        QFETCH(QString, marked);
        AppWindow a;
        QVERIFY(a.wait_active());
        // The expected words hold for this dictionary only, so another language fails here and not
        // as a puzzling difference in marks.
        QCOMPARE(a.app().spelling()->speller().language(), QString("en_US"));
        a.doc().input->set_text(text);
        // The fetched column hides the helper of the same name, hence the leading `::`.
        QCOMPARE(::marked(a.editor()), marked);
    }

    void underline_is_painted_and_toggles()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("wrng word"));
        CodeEditor *e = a.editor();
        // Binds the editor, leaving a range of text positions to pass: 0 to 4 is "wrng", 5 to 9 is
        // "word".
        const auto red_under = [&](int from, int to) { return lumen::red_under(e, from, to); };
        QVERIFY(red_under(0, 4) > 3);
        QCOMPARE(red_under(5, 9), 0);
        // The language menu lists Enchant's dictionaries, the one in use checked.
        auto *languages = a.window()->findChild<QMenu *>("SpellingLanguage");
        QVERIFY(languages && languages->isEnabled());
        QStringList checked;
        for (const QAction *l : languages->actions())
            if (l->isChecked()) checked << l->data().toString();
        QCOMPARE(checked, QStringList{"en_US"});
        // F7 turns it off and on again.
        auto *check = a.window()->findChild<QAction *>("CheckSpelling");
        QVERIFY(check && check->isChecked());
        a.key(Qt::Key_F7);
        QVERIFY(!check->isChecked());
        QCOMPARE(red_under(0, 4), 0);
        a.key(Qt::Key_F7);
        // The text has not changed since F7 turned the marks off, so turning them on must mark
        // existing text again.
        QVERIFY(red_under(0, 4) > 3);
    }

    void context_menu_corrects_adds_and_ignores()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("Recieve the parcel, then recieve more. Zorblax and Quuxel."));
        a.editor()->setFocus();

        // Positions in this text: 3 is in "Recieve", 28 in "recieve", 42 in "Zorblax" and 54 in
        // "Quuxel". Each correction is undone before the next step, which keeps them valid.
        QMenu *menu = context_menu(a, 3);
        QVERIFY(menu);
        const QStringList items = texts(menu);
        // Suggestions first (at most six), then the dictionary items, then editing.
        const qsizetype add = items.indexOf("Add to Dictionary");
        // One suggestion and a separator put the item at index 2; six suggestions at 0 to 5 and a
        // separator at 6 put it at 7.
        QVERIFY2(add >= 2 && add <= 7, qPrintable(items.join(", ")));
        QVERIFY2(items.indexOf("Receive") >= 0 && items.indexOf("Receive") < add, qPrintable(items.join(", ")));
        QCOMPARE(items[add - 1], QString("--"));
        QCOMPARE(items[add + 1], QString("Ignore"));
        QCOMPARE(items[add + 2], QString("--"));
        QVERIFY(items.mid(add + 3).join(u' ').contains("Copy"));
        // trigger() runs the action without a click, so the menu stays open until it is closed by
        // hand.
        find(menu, "Receive")->trigger();
        menu->close();
        QCOMPARE(a.doc().content, QString("Receive the parcel, then recieve more. Zorblax and Quuxel."));
        // One undo step takes the whole replacement back.
        a.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(a.doc().content, QString("Recieve the parcel, then recieve more. Zorblax and Quuxel."));

        // In modal Normal mode the menu still corrects, as a command.
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        menu = context_menu(a, 28);
        QVERIFY(menu);
        QVERIFY(find(menu, "receive"));
        find(menu, "receive")->trigger();
        menu->close();
        QCOMPARE(a.doc().content, QString("Recieve the parcel, then receive more. Zorblax and Quuxel."));
        // In Normal mode this is the undo command; the content check below would also catch it
        // being typed as a letter.
        a.keys("u");
        QCOMPARE(a.doc().content, QString("Recieve the parcel, then recieve more. Zorblax and Quuxel."));
        // The same chord leaves modal mode again.
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

        menu = context_menu(a, 42);
        QVERIFY(menu);
        find(menu, "Add to Dictionary")->trigger();
        menu->close();
        menu = context_menu(a, 54);
        QVERIFY(menu);
        find(menu, "Ignore")->trigger();
        menu->close();
        // Both new words are gone from the marks, while the two misspellings put back by undo
        // remain.
        QCOMPARE(marked(a.editor()), QString("Recieve|recieve"));
        // Only the added word went to the personal word list.
        QFile list(personal_);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray words = list.readAll();
        QVERIFY(words.contains("Zorblax"));
        QVERIFY(!words.contains("Quuxel"));

        // A correct word offers no spelling items.
        menu = context_menu(a, 12);
        QVERIFY(menu);
        QVERIFY(!texts(menu).contains("Add to Dictionary"));
        menu->close();
    }

    void unwritable_word_list_says_so_and_ignores_the_word()
    {
        // A folder where the list should be: Enchant cannot write it.
        const QString kept = personal_ + ".kept";
        QVERIFY(QFile::rename(personal_, kept));
        QVERIFY(QDir().mkpath(personal_));
        // A failed QVERIFY returns from the function at once, so the list is put back by a guard.
        // Being declared before the window, it runs after the window is destroyed.
        auto restore = qScopeGuard([&] {
            // The folder has to go first, because QFile::rename does not replace an existing
            // target.
            QDir(personal_).removeRecursively();
            QFile::rename(kept, personal_);
        });
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("Snorfle the parcel."));
        a.editor()->setFocus();
        QCOMPARE(marked(a.editor()), QString("Snorfle"));
        QMenu *menu = context_menu(a, 2);
        QVERIFY(menu);
        find(menu, "Add to Dictionary")->trigger();
        menu->close();
        QVERIFY2(a.toast().contains(QStringLiteral("Could not add \u201CSnorfle\u201D")), qPrintable(a.toast()));
        // Ignored for the session all the same.
        QCOMPARE(marked(a.editor()), QString());
    }

    void dictionaries_come_after_the_first_frame()
    {
        // Built by hand so that the state right after setup() can be seen, before the event loop
        // has run in this test.
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        // Nothing opened yet: the first frame does not wait for Enchant.
        QVERIFY(!app.spelling()->ready());
        auto *languages = app.main_window()->findChild<QMenu *>("SpellingLanguage");
        QVERIFY(languages && !languages->isEnabled());
        auto *editor = app.main_window()->findChild<CodeEditor *>();
        QVERIFY(editor);
        editor->setPlainText(QStringLiteral("Teh cat"));
        QCOMPARE(marked(editor), QString());
        // Waiting runs the event loop, which gives the loading its chance to happen.
        QVERIFY(QTest::qWaitFor([&] { return app.spelling()->ready(); }));
        // What was typed meanwhile is checked once they are in.
        QCOMPARE(marked(editor), QString("Teh"));
        QVERIFY(languages->isEnabled());
        QStringList tags;
        for (const QAction *l : languages->actions()) tags << l->data().toString();
        QVERIFY2(tags.contains("en_US"), qPrintable(tags.join(", ")));
    }

    void no_dictionary_disables_the_item()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        // Set before setup(), so the window's spelling items are built with this speller in place.
        app.set_speller(std::make_unique<NoDictionary>());
        app.setup();
        QVERIFY(QTest::qWaitForWindowActive(app.main_window()));
        auto *check = app.main_window()->findChild<QAction *>("CheckSpelling");
        QVERIFY(check);
        QVERIFY(!check->isEnabled());
        QVERIFY(check->text().contains("no dictionary"));
        auto *editor = app.main_window()->findChild<CodeEditor *>();
        QVERIFY(editor);
        editor->setPlainText(QStringLiteral("Teh cat"));
        // The shortcut of a disabled action must do nothing, so "Teh" stays unmarked.
        QTest::keyClick(app.main_window()->windowHandle(), Qt::Key_F7);
        QCOMPARE(marked(editor), QString());
        editor->viewport()->grab(); // paints without a dictionary
    }
};

QTEST_MAIN(TestGuiSpelling)
#include "test_gui_spelling.moc"
