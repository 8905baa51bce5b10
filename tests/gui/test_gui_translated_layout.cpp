// Each shipped language in the window at 1200 x 800, dark and light: the
// toolbar, the tab bar, the search bar, the status bar, a prompt, the
// outline popup and the About window show every text whole. Each text is
// measured against the room its widget has; a picture of every surface is
// written to $LUMEN_SCREENSHOT_DIR (or a folder in the temporary directory)
// for a translator to look over.
#include "app/interface_language.h"
#include "support/app_window.h"
#include "support/visible_windows.h"
#include "app/actions.h"
#include "editor/code_editor.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "view/tab_bar.h"
#include "view/text_counts_label.h"
#include "workspace/tab_document.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// What part of `w`'s text does not fit, or nothing.
std::optional<QString> cut_off(QWidget *w)
{
    // Builds one finding, such as: QLabel "some text" needs 120 px, has 100.
    const auto describe = [w](const QString &text, int needed, int room) {
        return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
            .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), text)
            .arg(needed)
            .arg(room);
    };
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty()) {
        // A wrapping label has no fixed width to compare. It is cut off when its lines, broken at
        // the present width, need more height than it has.
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height()) return describe(l->text(), needed, l->height()) + QStringLiteral(" (height)");
        } else if (l->sizeHint().width() > l->width()) {
            return describe(l->text(), l->sizeHint().width(), l->width());
        }
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty() && b->sizeHint().width() > b->width())
        return describe(b->text(), b->sizeHint().width(), b->width());
    // A placeholder shows only in an empty field, so a field with typed text is passed over. To
    // have it measured, the test must look while nothing has been typed.
    if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->placeholderText().isEmpty() && e->text().isEmpty()) {
        QStyleOptionFrame option;
        // Fills the option with the field's state and metrics, so that the style can work out the
        // text area as it does when painting. The frame width is not part of that and is set
        // below.
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QMargins margins = e->textMargins();
        // QLineEdit keeps 2 px free on either side of its text.
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e).width() - margins.left()
                         - margins.right() - 4;
        // With a contents width of 200 and no text margins the room is 196, so a placeholder 197
        // px wide is reported and one of 196 still fits.
        const int needed = e->fontMetrics().horizontalAdvance(e->placeholderText());
        if (needed > room) return describe(e->placeholderText(), needed, room);
    }
    if (auto *t = qobject_cast<TabButton *>(w); t && t->sizeHint().width() > t->width())
        return describe(t->label(), t->sizeHint().width(), t->width());
    return std::nullopt;
}

// Looks at the root as well, which findChildren() leaves out, and skips hidden widgets, whose size
// need not be their final one.
QStringList cut_off_texts(QWidget *root)
{
    QStringList out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets)
        if (w->isVisible())
            if (const auto what = cut_off(w)) out << *what;
    return out;
}

// Called again for each picture: mkpath() also succeeds when the folder exists already.
QString picture_dir()
{
    const QString dir = qEnvironmentVariableIsSet("LUMEN_SCREENSHOT_DIR")
                            ? qEnvironmentVariable("LUMEN_SCREENSHOT_DIR")
                            : QDir::temp().filePath(QStringLiteral("lumenpad-translated-layouts"));
    QDir().mkpath(dir);
    return dir;
}

// Renders the widget with its children into an image. The pictures are for people to look at, so
// the result of saving has no part in the verdict.
void picture(QWidget *w, const QString &name) { w->grab().save(QDir(picture_dir()).filePath(name + ".png")); }

// The prompt's Cancel, whatever it reads in the language at hand.
QAbstractButton *reject_button(QMessageBox *box)
{
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::RejectRole) return b;
    return nullptr;
}

} // namespace

class TestGuiTranslatedLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("pictures in %s", qPrintable(picture_dir())); }

    void every_text_is_whole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        // Taken from the program itself, so a newly shipped language gets its two rows without a
        // change here. Sorting keeps the rows in a fixed order.
        QStringList languages = InterfaceLanguage::shipped();
        languages.sort();
        QVERIFY(!languages.isEmpty());
        for (const QString &language : languages)
            for (const bool dark : {true, false})
                QTest::addRow("%s, %s", qPrintable(language), dark ? "dark" : "light") << language << dark;
    }
    void every_text_is_whole()
    {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        // Must be set before the window is built, so that the window's texts are made in this
        // language. Being declared first, it also outlives the window.
        const InterfaceLanguage interface{QLocale(language)};
        // Makes sure the language asked for was really loaded; otherwise the row would measure the
        // texts of another one.
        QCOMPARE(interface.language(), language);
        const QString name = language + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));

        AppWindow a;
        QVERIFY(a.wait_active());
        // Whether a text fits depends on the window's size, so the results mean something only at
        // exactly this one.
        QCOMPARE(a.window()->size(), QSize(1200, 800));
        // A new window is expected to be dark, so only the light rows press the switch; the next
        // line confirms both cases.
        if (!dark) a.key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(a.workspace().dark_mode(), dark);

        // The welcome document's counts, a second untitled tab, the search
        // bar with its replace row and the status bar of Vim mode.
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.type("Ein Satz, une phrase, una frase, uma frase, una frase.\n# Heading");
        a.key(Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(a.editor()->findChild<QWidget *>(QStringLiteral("search-replacement"))->isVisible());
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        a.window()->flush_updates();
        a.window()->preview()->flush();
        QCoreApplication::processEvents();
        text_counts_of(a.window())->flush();
        QVERIFY(text_counts_of(a.window())->isVisible());
        picture(a.window(), name + "-window-search-empty");
        // Measured before anything is typed into the search bar, as cut_off() looks at a
        // placeholder only while its field is empty.
        QStringList cut = cut_off_texts(a.window());
        // Occurs three times in the text typed above ("phrase" does not contain it), so the bar
        // shows a count; the "zzz" that follows leaves it without a match.
        a.type("frase");
        picture(a.window(), name + "-window");
        cut << cut_off_texts(a.window());
        a.type("zzz");
        cut << cut_off_texts(a.window());
        a.key(Qt::Key_Escape);
        // Ends Vim mode, so that the shortcuts for the prompt and the outline meet the ordinary
        // editor.
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        // The prompt for an unsaved tab.
        a.key(Qt::Key_W, Qt::ControlModifier);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = visible<QMessageBox>(a.window())));
        QTRY_VERIFY(box->isActiveWindow());
        picture(box, name + "-prompt");
        // Measured while the prompt is open but asserted only after it has closed, so a cut-off
        // text does not end the test with the prompt still up. The outline and the About window
        // are handled the same way.
        cut = cut_off_texts(box);
        a.click(reject_button(box));
        QTRY_VERIFY(!visible<QMessageBox>(a.window()));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        QVERIFY(a.window_manager_activates());

        // The outline popup, with headings and with none matching.
        a.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget *outline = nullptr;
        QTRY_VERIFY((outline = a.window()->findChild<QWidget *>(QStringLiteral("outline-popup"))) && outline->isVisible());
        picture(outline, name + "-outline");
        cut = cut_off_texts(outline);
        // Does not match the one heading, "Heading", so the popup shows its text for an empty
        // result.
        a.type("zzz");
        QTRY_VERIFY(outline->findChild<QLabel *>(QStringLiteral("outline-empty"))->isVisible());
        picture(outline, name + "-outline-none");
        cut << cut_off_texts(outline);
        a.key(Qt::Key_Escape);
        QTRY_VERIFY(!outline->isVisible());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        a.app().dispatch(ActionId::About);
        QWidget *about = nullptr;
        QTRY_VERIFY((about = QApplication::activeWindow()) && about != a.window());
        picture(about, name + "-about");
        cut = cut_off_texts(about);
        about->close();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Counts read as the desktop writes numbers, in its language's words.
    void counts_take_the_locales_forms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("selection");
        // A number above 999 shows the grouping: German writes 1234 as 1.234. The selection's text
        // may also inflect the word, as "Wörtern" does beside "Wörter".
        QTest::newRow("de") << "de" << "1.234 Wörter · 6 Min." << "1 von 1.234 Wörtern";
        QTest::newRow("fr") << "fr" << "1\u202f234 mots · 6 min" << "1 sur 1\u202f234 mots";
        // Spanish leaves numbers of four digits ungrouped, so no separator is expected here.
        QTest::newRow("es") << "es" << "1234 palabras · 6 min" << "1 de 1234 palabras";
        QTest::newRow("it") << "it" << "1.234 parole · 6 min" << "1 di 1.234 parole";
        QTest::newRow("pt_BR") << "pt_BR" << "1.234 palavras · 6 min" << "1 de 1.234 palavras";
    }
    void counts_take_the_locales_forms()
    {
        QFETCH(QString, language);
        // A default-constructed QLocale holds the current default, which is put back further down.
        const QLocale before;
        // Numbers follow the default locale and words the interface language. Both are set before
        // the window exists.
        QLocale::setDefault(QLocale(language));
        const InterfaceLanguage interface{QLocale(language)};
        AppWindow a;
        QVERIFY(a.wait_active());
        // Exactly 1234 words, the number in every row.
        a.doc().input->set_text(QString("word ").repeated(1234));
        // Brings the window, the preview and then the counts up to date before reading the label,
        // so the text belongs to the present document and selection.
        const auto shown = [&a] {
            a.window()->flush_updates();
            a.window()->preview()->flush();
            QCoreApplication::processEvents();
            text_counts_of(a.window())->flush();
            return text_counts_of(a.window())->text();
        };
        const QString counts = shown();
        a.key(Qt::Key_Home, Qt::ControlModifier);
        // From the start of the document this selects the first word, hence the 1 in every
        // expected selection.
        a.key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        const QString selection = shown();
        // Put back before the comparisons, because a failing QTEST returns at once and would leave
        // this row's locale to the following ones.
        QLocale::setDefault(before);
        QTEST(counts, "counts");
        QTEST(selection, "selection");
    }
};

QTEST_MAIN(TestGuiTranslatedLayout)
#include "test_gui_translated_layout.moc"
