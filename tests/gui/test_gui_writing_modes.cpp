// The writing modes in the whole window, keys and menu items sent to it as
// the platform sends them, checked on what is painted: the colour of known
// words with focus on and off (dark and light, with and without modal
// editing), whether the focus follows every way the caret moves, that the
// selection, search matches and spelling underlines keep their look in
// dimmed text, the caret line's distance from the editor's middle with the
// typewriter, the reading column's width in pixels, the window's state in
// full screen, and distraction-free giving back exactly what was on.
#include "editor/focus_dimmer.h"
#include "editor/theme_colors.h"
#include "support/sync_probe.h"
#include "support/window_parts.h"
#include "view/outline_popup.h"
#include "view/tab_bar.h"
#include "view/writing_modes.h"
#include "view/zoom.h"
#include "workspace/workspace.h"

#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Known words on known lines: a paragraph of two lines whose first holds
// two sentences, a paragraph of one, a heading and a paragraph under it.
const QString FOCUS_TEXT = QStringLiteral("Alpha one is here. Bravo two is here.\n"
                                          "Charlie three is here.\n"
                                          "\n"
                                          "Delta four is here.\n"
                                          "\n"
                                          "# Echo heading\n"
                                          "Foxtrot five is here.\n");

// Finds the first occurrence, so a word looked up here must not appear earlier in the text. The
// index doubles as a cursor position because a line break counts as one character in both. A word
// that is not in the text gives -1.
int position_of(CodeEditor *e, const QString &word)
{
    return int(e->document()->toPlainText().indexOf(word));
}

// Channel by channel, the largest difference.
int distance(const QColor &a, const QColor &b)
{
    // For example (10, 20, 30) against (40, 10, 30) differs by 30, 10 and 0, so the distance is
    // 30. The thresholds of 40 and 48 further down are in this unit.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The editor as painted now.
QImage painted(CodeEditor *e) { return e->viewport()->grab().toImage(); }

// The rectangle `word` is painted in, from its row's top to the baseline
// (spelling underlines lie below).
QRect word_rect(CodeEditor *e, const QString &word)
{
    QTextCursor c(e->document());
    const int at = position_of(e, word);
    c.setPosition(at);
    // The caret rectangles before the first letter and after the last give the sides, so the word
    // has to lie on a single row.
    const QRect start = e->cursorRect(c);
    c.setPosition(at + int(word.size()));
    const QRect end = e->cursorRect(c);
    return QRect(start.left(), start.top(), end.left() - start.left(), e->fontMetrics().ascent() + 1);
}

// The colour of the letters of `word`: of its pixels, the one farthest from
// the editor's background.
QColor ink(CodeEditor *e, const QImage &image, const QString &word)
{
    // Distance is taken from the background in use, not from black or white, so the same search
    // works in the dark and the light theme.
    const QColor background = theme::color(e->palette_in_use().background);
    // Clipping keeps pixelColor() inside the image. A word scrolled out of view leaves an empty
    // rectangle, the loops do not run, and the result is the background colour itself.
    const QRect r = word_rect(e, word).intersected(image.rect());
    QColor best = background;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothed letter edges are blends of text and background, so the pixel farthest from
            // the background is the nearest to the true text colour.
            if (distance(c, background) > distance(best, background)) best = c;
        }
    return best;
}

QColor body_ink(CodeEditor *e) { return theme::color(e->palette_in_use().body); }
QColor dim_ink(CodeEditor *e)
{
    // Uses the dimmer's own DIM constant, so the expected colour moves along when the strength of
    // the dimming is changed.
    return theme::mix(e->palette_in_use().body, e->palette_in_use().background, FocusDimmer::DIM);
}

// "Alpha:body Delta:dim": each word painted in the body colour or dimmed.
QString inks(CodeEditor *e, const QStringList &words)
{
    // One grab serves the whole list, so the words are compared in the same painted state.
    const QImage image = painted(e);
    QStringList out;
    for (const QString &w : words) {
        const QColor c = ink(e, image, w);
        // The nearer of the two reference colours wins, but if even that one is more than 48 away
        // the word is "other" with its colour. Distances 10 and 90 give "body", 60 and 70 give
        // "other"; a tie within the limit counts as "dim".
        const int to_body = distance(c, body_ink(e)), to_dim = distance(c, dim_ink(e));
        const QString look = std::min(to_body, to_dim) > 48 ? QStringLiteral("other(%1)").arg(c.name())
                             : to_body < to_dim             ? QStringLiteral("body")
                                                            : QStringLiteral("dim");
        out << w + u':' + look;
    }
    return out.join(u' ');
}

// Runs "F8;Ctrl+Shift+V;type:words;menu:View>Focus;submenu:View>Focus On>Line".
void act(AppWindow &a, const QString &steps)
{
    // Empty parts are skipped, so an empty string runs nothing, which the "off" rows rely on. A
    // semicolon cannot be part of typed text, since the split comes first.
    for (const QString &step : steps.split(u';', Qt::SkipEmptyParts)) {
        if (step.startsWith(u"type:")) {
            a.keys(step.mid(5));
        } else if (step.startsWith(u"menu:")) {
            // Two parts name a menu and its item, three a menu, a submenu and an item; both forms
            // take the same "menu:" prefix.
            const QStringList path = step.mid(5).split(u'>');
            QVERIFY2(path.size() == 3 ? a.pick_menu_item(path[0], path[1], path[2]) : a.pick_menu_item(path[0], path[1]),
                     qPrintable(step));
        } else if (step.startsWith(u"click:")) {
            CodeEditor *e = a.editor();
            QTextCursor c(e->document());
            // One past the word's start puts the click between its first two letters, clearly
            // inside the word. Nothing scrolls here, so the word must already be on screen.
            c.setPosition(position_of(e, step.mid(6)) + 1);
            a.click(e->viewport(), e->cursorRect(c).center());
        } else {
            // Whatever has no known prefix is read as a key chord. Just the first chord of the
            // sequence is sent, so "F9;Down" has to be two steps, not one.
            const QKeySequence chord = QKeySequence::fromString(step, QKeySequence::PortableText);
            QVERIFY2(!chord.isEmpty(), qPrintable(step));
            a.key(chord[0].key(), chord[0].keyboardModifiers());
        }
        // Settling after each step matters because a later click is aimed with the layout that the
        // earlier steps produced.
        settle(a);
    }
}

// The caret row's middle, less the middle of the editor's text area (the
// room above the text included), in pixels.
int off_middle(CodeEditor *e)
{
    // The caret rectangle is in viewport coordinates while the two edges below are in the
    // editor's, so it is mapped first. The result is positive below the middle: with edges 0 and
    // 600 and the caret's centre at 312 it is 12.
    const QPoint caret = e->viewport()->mapTo(e, e->cursorRect().center());
    const int top = e->contentsRect().top(), bottom = e->viewport()->geometry().bottom();
    return caret.y() - (top + bottom) / 2;
}

// Leftmost and rightmost columns of `image` in which any pixel differs from
// its top-left corner (the background), within the rows [top, bottom).
std::pair<int, int> ink_columns(const QImage &image, int top, int bottom)
{
    // The reference colour comes from the rightmost pixel of the first row examined, so that pixel
    // must be free of text and scroll bar, or the comparison below turns upside down.
    const QColor background = image.pixelColor(image.width() - 1, std::max(0, top));
    // These starting values survive when no pixel differs: the pair is then {width, -1}, and right
    // minus left is negative, which fails the callers' width checks.
    int left = image.width(), right = -1;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixelColor(x, y), background) > 40) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Each sentence has 54 characters with its final space, so a paragraph has 432. That wraps over
// several rows both in a column of some 70 characters and in a pane of over 100, so the rows show
// how wide the text may run.
QString long_paragraphs()
{
    QString out;
    for (int p = 0; p < 30; ++p) {
        for (int s = 0; s < 8; ++s) out += QStringLiteral("Words of a long paragraph fill the width of the pane. ");
        out += QStringLiteral("\n\n");
    }
    return out;
}

} // namespace

// Each test function takes its rows from the function of the same name ending in _data, and most
// rows carry step strings for act(). Every row starts a new AppWindow, so modes switched on in one
// do not carry over to the next; what the rows share is home_ and the environment that points to
// it.
class TestGuiWritingModes : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    // Qt Test runs this once before the other slots, so the environment is in place before the
    // first window is created.
    void initTestCase()
    {
        // The spelling check reads the personal word list of this HOME.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        // A value of XDG_CONFIG_HOME inherited from the shell would take precedence over the
        // .config directory under HOME, so setting HOME alone would not be enough.
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    }

    void focus_colours_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("painted");
        // The caret sits in "Bravo two is here.", and the four words tell the units apart: Alpha
        // shares its line but not its sentence, Charlie its paragraph but not its line, and Delta
        // is in another paragraph. Sentence focus therefore keeps just "two", line focus adds
        // Alpha, and paragraph focus adds Charlie.
        const std::tuple<const char *, const char *, const char *> units[] = {
            {"off", "", "Alpha:body two:body Charlie:body Delta:body"},
            {"paragraph (F8)", "F8", "Alpha:body two:body Charlie:body Delta:dim"},
            {"sentence", "menu:View>Focus On>Sentence", "Alpha:dim two:body Charlie:dim Delta:dim"},
            {"line", "menu:View>Focus On>Line", "Alpha:body two:body Charlie:dim Delta:dim"},
            {"paragraph (menu)", "menu:View>Focus", "Alpha:body two:body Charlie:body Delta:dim"},
            {"left with F8", "F8;F8", "Alpha:body two:body Charlie:body Delta:body"},
            {"left with the menu", "F8;menu:View>Focus", "Alpha:body two:body Charlie:body Delta:body"},
        };
        // Seven units, two themes and two editing modes make 28 rows, with names such as
        // "sentence, light, modal". The expected looks are the same in all four combinations of a
        // unit.
        for (const auto &[name, steps, expected] : units)
            for (const bool dark : {true, false})
                for (const bool modal : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2%3").arg(QLatin1String(name), dark ? "dark" : "light",
                                                                          modal ? ", modal" : "")))
                        << QString::fromLatin1(steps) << dark << modal << QString::fromLatin1(expected);
    }
    void focus_colours()
    {
        QFETCH(QString, steps);
        QFETCH(bool, dark);
        QFETCH(bool, modal);
        // This name hides the helper painted() inside the function, so the image cannot be grabbed
        // here directly; inks() does it.
        QFETCH(QString, painted);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(FOCUS_TEXT);
        settle(a);
        act(a, QStringLiteral("click:Bravo"));
        // The window is expected to open in the dark theme, so the light rows press the theme
        // toggle once.
        if (!dark) act(a, QStringLiteral("Ctrl+Shift+D"));
        // Modal editing goes on before the row's own steps, so that F8 and the menu items are
        // tried while it is handling the keys.
        if (modal) act(a, QStringLiteral("Ctrl+Shift+V"));
        act(a, steps);
        // The caret's own word is left out: a modal block caret covers a letter.
        QCOMPARE(inks(a.editor(), {"Alpha", "two", "Charlie", "Delta"}), painted);
    }

    void focus_follows_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("painted");
        // The rows start in paragraph focus on the first line. Three steps down pass Charlie's
        // line and the empty one and stop on Delta's.
        QTest::newRow("caret keys") << "Down;Down;Down" << "Alpha:dim Delta:body Foxtrot:dim";
        // The second Return leaves an empty line between Alpha's and the new one, which makes Golf
        // a separate paragraph from Alpha's.
        QTest::newRow("typing a new paragraph") << "End;Return;Return;type:Golf is new" << "Alpha:dim Golf:body Delta:dim";
        // Selected text has colours of its own; the words left out of it dim.
        QTest::newRow("selection") << "Shift+Down;Shift+Down;Shift+Down" << "Alpha:dim Foxtrot:dim";
        // The edit is made on Foxtrot's line and the caret sent back to the top, so undo itself
        // has to bring both caret and focus down again.
        QTest::newRow("undo") << "Ctrl+End;Up;End;type:z;Ctrl+Home;Ctrl+Z" << "Alpha:dim Delta:dim Foxtrot:body";
        // Closing the search bar leaves the caret at the match, and the focus has to be there too.
        QTest::newRow("find") << "Ctrl+F;type:Delta;Escape" << "Alpha:dim Delta:body Foxtrot:dim";
        // A heading is a paragraph of its own, in the heading's colour.
        QTest::newRow("go to heading") << "Ctrl+Shift+O;type:Echo;Return" << "Alpha:dim Echo:other Foxtrot:dim";
        QTest::newRow("modal motion") << "Ctrl+Shift+V;j;j;j" << "Alpha:dim Delta:body Foxtrot:dim";
    }
    void focus_follows()
    {
        QFETCH(QString, steps);
        QFETCH(QString, painted);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(FOCUS_TEXT);
        settle(a);
        act(a, QStringLiteral("click:Bravo;F8"));
        act(a, steps);
        QStringList words;
        // The words to look at come from the expected string, "Alpha:dim" giving "Alpha", so a row
        // names them just once.
        for (const QString &w : painted.split(u' ')) words << w.section(u':', 0, 0);
        QString shown = inks(a.editor(), words);
        // The heading's exact colour belongs to the theme, so it is cut out and "other(#rrggbb)"
        // becomes "other" before the comparison.
        shown.replace(QRegularExpression("other\\([^)]*\\)"), "other");
        QCOMPARE(shown, painted);
    }

    // What stays as readable as without focus: the part of the selection,
    // the search match and the spelling underline that lie in dimmed text
    // are painted exactly as with focus off.
    void kept_readable_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("underline");
        // Selecting upwards from the end of Delta's line leaves the caret in the first paragraph.
        // The focus is then there, while Delta is selected and outside it.
        QTest::newRow("selection") << "click:Delta;End;Shift+Up;Shift+Up;Shift+Up" << "Delta" << false;
        // The click moves the caret away but does not close the search bar, so the match stays
        // marked in text that F8 will dim.
        QTest::newRow("search match") << "Ctrl+F;type:four;click:Bravo" << "four" << false;
        // Zorbax is an invented word, there to be marked as misspelled. Its letters do dim, so
        // this row compares just the strip under the baseline.
        QTest::newRow("spelling underline") << "click:Bravo" << "Zorbax" << true;
    }
    void kept_readable()
    {
        QFETCH(QString, steps);
        QFETCH(QString, word);
        QFETCH(bool, underline);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QString(FOCUS_TEXT).replace("Delta four", "Delta four Zorbax"));
        settle(a);
        act(a, steps);
        CodeEditor *e = a.editor();
        QRect r = word_rect(e, word);
        // Below the baseline: where the underline is drawn.
        if (underline) r = QRect(r.left(), r.bottom() + 1, r.width(), e->fontMetrics().descent() + 2);
        // The same rectangle is cut from both images, which works because F8 changes colours and
        // must not move the text.
        const QImage without = painted(e).copy(r);
        act(a, QStringLiteral("F8"));
        QVERIFY(a.window()->writing_modes().focus());
        // The word's line is out of focus.
        QVERIFY(!a.editor()->focus_dimmer()->focus_range().second
                || a.editor()->focus_dimmer()->focus_range().second < position_of(e, word));
        const QImage with = painted(e).copy(r);
        if (underline) {
            // Two strips without an underline would also be equal, so its presence is proved
            // first: more than three pixels must have a red value over 60 above their green one.
            int red = 0;
            for (int y = 0; y < without.height(); ++y)
                for (int x = 0; x < without.width(); ++x) red += without.pixelColor(x, y).red() > without.pixelColor(x, y).green() + 60;
            QVERIFY2(red > 3, "no underline painted");
        }
        QCOMPARE(with, without);
    }

    void typewriter_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("held"); // at the middle
        // The rows marked true end with the caret placed in different ways; those marked false
        // show that without the mode the caret ends well away from the middle, so the measurement
        // can tell the two apart.
        QTest::newRow("caret keys") << "F9;Down;Down;Down" << true;
        QTest::newRow("page down") << "F9;PgDown;PgDown" << true;
        QTest::newRow("a click") << "F9;click:Line 25 " << true;
        QTest::newRow("typing lines") << "F9;Return;Return;type:more;Return" << true;
        QTest::newRow("the last line") << "F9;Ctrl+End" << true;
        QTest::newRow("the first line") << "F9;Ctrl+End;Ctrl+Home" << true;
        QTest::newRow("find") << "F9;Ctrl+F;type:Line 150;Escape" << true;
        QTest::newRow("go to heading") << "F9;Ctrl+Shift+O;type:Part three;Return" << true;
        QTest::newRow("modal motions") << "Ctrl+Shift+V;F9;j;j;j;j;G" << true;
        QTest::newRow("menu") << "menu:View>Typewriter Scrolling;Ctrl+End" << true;
        QTest::newRow("off") << "Ctrl+End" << false;
        QTest::newRow("left with F9") << "F9;F9;Ctrl+End" << false;
        QTest::newRow("left with the menu") << "F9;menu:View>Typewriter Scrolling;Ctrl+End" << false;
        QTest::newRow("in full screen") << "F11;F9;Ctrl+End;Up;Up" << true;
    }
    void typewriter()
    {
        QFETCH(QString, steps);
        QFETCH(bool, held);
        AppWindow a;
        QVERIFY(a.wait_active());
        QString text;
        for (int i = 0; i < 300; ++i) {
            if (i % 100 == 50) text += QStringLiteral("# Part %1\n").arg(i == 50 ? "one" : i == 150 ? "two" : "three");
            text += QStringLiteral("Line %1 of the draft.\n").arg(i);
        }
        a.doc().input->set_text(text);
        settle(a);
        act(a, QStringLiteral("click:Line 20 "));
        act(a, steps);
        CodeEditor *e = a.editor();
        const int off = off_middle(e);
        const int row = e->fontMetrics().lineSpacing();
        if (held) {
            // Scrolling goes by whole rows, so up to half a row is allowed, plus one pixel for
            // rounding: 11 px at a row height of 20.
            QVERIFY2(std::abs(off) <= row / 2 + 1, qPrintable(QString("%1 px from the middle").arg(off)));
            // Past the end by no more than half a screen.
            QScrollBar *bar = e->verticalScrollBar();
            // The scroll range is compared in lines. With 304 lines, rows of 20 px and a viewport
            // of 600 px the limit is 304 - 15 + 1 = 290, which leaves room to bring the last line
            // to the middle but not to scroll it away.
            QVERIFY(bar->maximum() <= e->document()->lineCount() - e->viewport()->height() / 2 / row + 1);
        } else {
            QVERIFY2(std::abs(off) > 3 * row, qPrintable(QString("%1 px from the middle").arg(off)));
        }
    }

    void reading_column_data()
    {
        QTest::addColumn<QString>("pane"); // editor, preview, preview-only
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("column");
        for (const char *pane : {"editor", "preview", "preview-only"}) {
            const QString p = QString::fromLatin1(pane);
            QTest::newRow(qPrintable(p + ", on")) << p << "menu:View>Reading Column" << true;
            // The column is checked in characters, so at a larger zoom it must grow in pixels to
            // stay within the same limits.
            QTest::newRow(qPrintable(p + ", on at 150 %")) << p << "Ctrl+=;Ctrl+=;Ctrl+=;Ctrl+=;Ctrl+=;menu:View>Reading Column" << true;
            QTest::newRow(qPrintable(p + ", off")) << p << "" << false;
            QTest::newRow(qPrintable(p + ", left with the menu")) << p << "menu:View>Reading Column;menu:View>Reading Column" << false;
        }
        // Distraction-free has to bring the column with it, without the column's own menu item
        // being picked.
        QTest::newRow("preview-only, distraction-free") << "preview-only" << "Ctrl+Shift+F" << true;
    }
    void reading_column()
    {
        QFETCH(QString, pane);
        QFETCH(QString, steps);
        QFETCH(bool, column);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.window()->resize(1400, 800);
        a.doc().input->set_text(long_paragraphs());
        // Preview-only is entered before the pane sizes are set, and the row's steps run last, on
        // the final layout.
        if (pane == "preview-only") act(a, QStringLiteral("Ctrl+/"));
        // Each pane wider than the column.
        split_of(a.window())->setSizes(pane == "editor" ? QList<int>{1100, 300} : QList<int>{300, 1100});
        settle(a);
        act(a, steps);
        double char_px;
        int top, bottom;
        if (pane == "editor") {
            CodeEditor *e = a.editor();
            // The whole editor is grabbed, not its viewport, because the rows and margins below
            // are given in the editor's coordinates.
            const QImage image = e->grab().toImage();
            char_px = e->fontMetrics().averageCharWidth();
            // The text's rows, right of the gutter's numbers.
            top = e->viewport()->geometry().top() + 20;
            bottom = e->viewport()->geometry().bottom() - 20;
            const QRect area = e->viewport()->geometry();
            // The copy starts at the viewport's left edge to drop the gutter and ends 20 px early
            // to keep the right border out. The columns found are therefore relative to
            // area.left(), which is added back for the centring check.
            const auto [left, right] = ink_columns(image.copy(area.left(), 0, image.width() - area.left() - 20, image.height()), top, bottom);
            // For example, ink from column 300 to 960 with characters averaging 10 px is 66
            // characters wide.
            const double chars = (right - left) / char_px;
            if (column) {
                QVERIFY2(chars >= 60 && chars <= 72, qPrintable(QString("%1 characters wide").arg(chars)));
                // Centred in the pane: as much room on either side.
                const int room_left = area.left() + left, room_right = e->width() - (area.left() + right);
                // Rows break at words and so end short of the column's edge, and the room on the
                // right includes the scroll bar; the tolerance covers both.
                QVERIFY2(std::abs(room_left - room_right) < 4 * char_px + e->verticalScrollBar()->width(),
                         qPrintable(QString("%1 px left, %2 px right").arg(room_left).arg(room_right)));
            } else {
                QVERIFY2(chars > 100, qPrintable(QString("%1 characters wide").arg(chars)));
            }
        } else {
            PreviewView *p = a.window()->preview();
            const QImage image = preview_area_of(a.window())->viewport()->grab().toImage();
            QFont body = p->font();
            // The body text is taken as 16 px times the zoom factor, so 24 px at 150 %, and the
            // character width is measured at that size.
            body.setPixelSize(int(std::lround(16 * a.window()->zoom().factor())));
            char_px = QFontMetricsF(body).averageCharWidth();
            top = 60;
            bottom = std::min(image.height(), 700);
            const auto [left, right] = ink_columns(image, top, bottom);
            const double chars = (right - left) / char_px;
            if (column) {
                QVERIFY2(chars >= 60 && chars <= 72, qPrintable(QString("%1 characters wide").arg(chars)));
                // Text 660 px wide in a preview of 1100 should start near (1100 - 660) / 2 = 220.
                // The tolerance of six characters allows for the uneven right edge.
                QVERIFY2(std::abs(left - (p->width() - (right - left)) / 2) < 6 * char_px,
                         qPrintable(QString("starts at %1 of %2").arg(left).arg(p->width())));
            } else {
                QVERIFY2(chars > 100, qPrintable(QString("%1 characters wide").arg(chars)));
            }
        }
    }

    void full_screen_data()
    {
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("leave");
        QTest::newRow("F11, F11") << "F11" << "F11";
        QTest::newRow("menu, menu") << "menu:View>Full Screen" << "menu:View>Full Screen";
        QTest::newRow("F11, menu") << "F11" << "menu:View>Full Screen";
        QTest::newRow("modal mode, F11") << "Ctrl+Shift+V;F11" << "F11";
        // Distraction-free also takes the window to full screen, so leaving it must restore the
        // geometry just as F11 does.
        QTest::newRow("distraction-free, Ctrl+Shift+F") << "Ctrl+Shift+F" << "Ctrl+Shift+F";
        QTest::newRow("distraction-free, menu") << "Ctrl+Shift+F" << "menu:View>Distraction-Free";
    }
    void full_screen()
    {
        QFETCH(QString, enter);
        QFETCH(QString, leave);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.window()->setGeometry(40, 50, 700, 500);
        // The window system may apply a geometry late, so the test waits for it; otherwise a
        // different one could be remembered as the place to return to.
        QTRY_COMPARE(a.window()->geometry(), QRect(40, 50, 700, 500));
        a.doc().input->set_text(FOCUS_TEXT);
        settle(a);
        act(a, enter);
        QTRY_VERIFY(a.window()->isFullScreen());
        QTRY_COMPARE(a.window()->geometry(), a.window()->screen()->geometry());
        // Esc belongs to modal editing and the search bar.
        act(a, QStringLiteral("Escape;Ctrl+F;Escape"));
        // Escape has been pressed twice by now, once in the editor and once to close the search
        // bar, and neither may end full screen.
        QVERIFY(a.window()->isFullScreen());
        // The tabs stay reachable.
        act(a, QStringLiteral("Ctrl+N"));
        QTRY_VERIFY(tab_bar_of(a.window())->isVisible());
        QCOMPARE(a.tab_labels().size(), 2);
        act(a, leave);
        QTRY_VERIFY(!a.window()->isFullScreen());
        QTRY_COMPARE(a.window()->geometry(), QRect(40, 50, 700, 500));
    }

    // Distraction-free switches everything on, and the second time gives
    // back what was on before, whatever that was.
    void distraction_free_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("painted"); // after leaving
        QTest::newRow("nothing on") << "" << "Ctrl+Shift+F" << "Alpha:body Charlie:body Delta:body";
        QTest::newRow("nothing on, menu") << "" << "menu:View>Distraction-Free" << "Alpha:body Charlie:body Delta:body";
        // The sentence unit must come back after the paragraph unit that distraction-free uses, so
        // Alpha is dim again on leaving.
        QTest::newRow("sentence focus") << "menu:View>Focus On>Sentence" << "Ctrl+Shift+F" << "Alpha:dim Charlie:dim Delta:dim";
        // Choosing a unit also switches focus on, and F8 switches it off again, so leaving must
        // not bring focus back.
        QTest::newRow("line unit, focus off") << "menu:View>Focus On>Line;F8" << "Ctrl+Shift+F" << "Alpha:body Charlie:body Delta:body";
        QTest::newRow("typewriter and column") << "F9;menu:View>Reading Column" << "Ctrl+Shift+F" << "Alpha:body Charlie:body Delta:body";
        QTest::newRow("full screen") << "F11" << "Ctrl+Shift+F" << "Alpha:body Charlie:body Delta:body";
    }
    void distraction_free()
    {
        QFETCH(QString, before);
        QFETCH(QString, leave);
        QFETCH(QString, painted);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(FOCUS_TEXT);
        settle(a);
        act(a, QStringLiteral("click:Bravo"));
        act(a, before);
        WritingModes &m = a.window()->writing_modes();
        // Recorded after the row's own steps and before distraction-free, so these are the values
        // that leaving has to give back.
        const bool full = m.full_screen(), typewriter = m.typewriter(), column = m.reading_column();
        const double preview_width = a.window()->preview()->content_width();
        CodeEditor *e = a.editor();

        act(a, QStringLiteral("Ctrl+Shift+F"));
        QTRY_VERIFY(a.window()->isFullScreen());
        // The same looks are expected in every row: distraction-free focuses the paragraph even
        // when the sentence or line unit was chosen before.
        QCOMPARE(inks(e, {"Alpha", "Charlie", "Delta"}), QString("Alpha:body Charlie:body Delta:dim"));
        QVERIFY(std::abs(off_middle(e)) <= e->fontMetrics().lineSpacing() / 2 + 1);
        QVERIFY(a.window()->preview()->reading_column());

        act(a, leave);
        // Compared with the recorded state, not with false, because a window that was already in
        // full screen has to stay there.
        QTRY_COMPARE(a.window()->isFullScreen(), full);
        QCOMPARE(inks(e, {"Alpha", "Charlie", "Delta"}), painted);
        QCOMPARE(m.typewriter(), typewriter);
        QCOMPARE(m.reading_column(), column);
        QCOMPARE(m.distraction_free(), false);
        // The preview is laid out again once the window has its old size, so its width is waited
        // for.
        QTRY_COMPARE(a.window()->preview()->content_width(), preview_width);
    }
};

// Supplies main() with a QApplication and runs the slots. The include after it is needed because a
// Q_OBJECT class defined in a .cpp file gets its meta-object code from there.
QTEST_MAIN(TestGuiWritingModes)
#include "test_gui_writing_modes.moc"
