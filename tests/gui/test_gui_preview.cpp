// The live preview in the whole window, offscreen: typing, switching tabs and
// the appearance each bring the preview up to date.
#include "app/lumen_app.h"
#include "support/app_window.h"
#include "editor/code_editor.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <cmath>
#include <QToolButton>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;

namespace {

// The texts the preview shows once the window has caught up with the workspace.
QList<QByteArray> shown_texts(AppWindow &a)
{
    // The window is flushed before the preview, so that the preview's own flush covers whatever
    // the window has just handed it.
    a.window()->flush_updates();
    PreviewView *preview = a.window()->preview();
    preview->flush();
    QList<QByteArray> out;
    for (const PreviewPart &part : preview->document()->parts()) {
        const PreviewContent &c = *part.content;
        for (const Piece &p : c.pieces) {
            const std::string_view bytes = c.bytes(p.begin, p.end);
            // The view points into the content's own bytes. QByteArray copies them, so the
            // returned list stays valid after later renders.
            if (p.kind == PieceKind::Text) out.append(QByteArray(bytes.data(), qsizetype(bytes.size())));
        }
    }
    return out;
}

QImage preview_pixels(AppWindow &a) { return preview_area_of(a.window())->grab().toImage(); }

// WCAG 2 contrast ratio of two opaque colours.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        // Undoes the sRGB curve for a channel in 0 to 1: linear near black, a power above that.
        // For example, 0.5 becomes about 0.214.
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Each test starts its own window and reads the preview through shown_texts(), which also brings
// it up to date, so pixels are grabbed only after that call.
class TestGuiPreview : public QObject {
    Q_OBJECT
private slots:
    // The preview's scroll bar as painted: its handle against the groove
    // beside it, in both appearances.
    void scroll_bar_stands_out_data()
    {
        QTest::addColumn<bool>("light");
        QTest::newRow("dark") << false;
        QTest::newRow("light") << true;
    }
    void scroll_bar_stands_out()
    {
        QFETCH(bool, light);
        AppWindow a;
        QVERIFY(a.wait_active());
        // The window starts dark, so only the light row has to switch.
        if (light) a.key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        // Long enough to overflow the preview; without a scroll range there would be no handle to
        // measure.
        a.doc().input->set_text(QStringLiteral("A paragraph of the preview.\n\n").repeated(400));
        shown_texts(a);
        QScrollBar *bar = preview_area_of(a.window())->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible() && bar->maximum() > 0);
        // The bar's own initStyleOption() is protected, so the option is filled by hand. The style
        // works out the handle's place and length from the range, value and page step.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QVERIFY(handle.height() > 8);
        const QImage shot = bar->grab().toImage();
        // The grab can have more pixels than the widget has units. If a bar 12 wide is grabbed 24
        // wide, the ratio is 2 and the point (6, 40) is read at (12, 80).
        const qreal ratio = shot.width() / qreal(bar->width());
        const QColor on = shot.pixelColor(QPointF(handle.center()).toPoint() * ratio);
        // Near the bottom end of the bar, in the handle's column. This is groove as long as the
        // handle ends higher up, which the long text sees to.
        const QColor beside = shot.pixelColor(QPoint(handle.center().x(), bar->height() - 3) * ratio);
        // WCAG asks for at least 3:1 for the parts of a control.
        QVERIFY2(contrast(on, beside) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(on.name(), beside.name()).arg(contrast(on, beside))));
    }

    void typing_updates_the_preview()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.editor()->setFocus();
        a.key(Qt::Key_A, Qt::ControlModifier);
        // Clears whatever text the new window opened with, so the empty image is a true baseline.
        a.key(Qt::Key_Delete);
        QCOMPARE(shown_texts(a), QList<QByteArray>{});
        const QImage empty = preview_pixels(a);

        a.keys("# Hello");
        QCOMPARE(shown_texts(a), QList<QByteArray>{"Hello"});
        QCOMPARE(a.window()->preview()->document()->piece(0).piece.block, BlockKind::Heading);
        const QImage heading = preview_pixels(a);
        QVERIFY(heading != empty);

        a.key(Qt::Key_Return);
        a.key(Qt::Key_Return);
        a.keys("some *words*");
        // The emphasis marks are gone, and the styled word stays in the same piece as the text
        // before it.
        QCOMPARE(shown_texts(a), (QList<QByteArray>{"Hello", "some words"}));
        QVERIFY(preview_pixels(a) != heading);
    }

    void tabs_and_appearance_render_the_new_state()
    {
        AppWindow a;
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        a.workspace().active_document().input->set_text("first tab");
        QCOMPARE(shown_texts(a), QList<QByteArray>{"first tab"});

        a.key(Qt::Key_N, Qt::ControlModifier);
        // The new tab is empty, so any text left here would be the first tab's.
        QCOMPARE(shown_texts(a), QList<QByteArray>{});
        a.keys("second tab");
        QCOMPARE(shown_texts(a), QList<QByteArray>{"second tab"});
        a.key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shown_texts(a), QList<QByteArray>{"first tab"});

        // Taken after returning to the first tab, so that the appearance is all that differs
        // between the two images.
        const QImage dark = preview_pixels(a);
        a.click(win->theme_button());
        QCOMPARE(shown_texts(a), QList<QByteArray>{"first tab"});
        QCOMPARE(win->preview()->document()->palette(), Palette::for_mode(false));
        QVERIFY(preview_pixels(a) != dark);
    }
};

QTEST_MAIN(TestGuiPreview)
#include "test_gui_preview.moc"
