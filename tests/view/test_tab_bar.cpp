// The tab's close button: a 12 x 12 px icon, 6 px after the label, centred
// on the tab's height.
#include "view/tab_bar.h"

#include <QtTest>

using namespace lumen;

// Shows a bar with one tab and compares the close button's geometry with the label width measured
// through QFontMetrics, so the gap is checked for labels of different lengths and with a non-ASCII
// mark.
class TestTabBar : public QObject {
    Q_OBJECT

private slots:
    void close_button_size_and_gap_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("short") << "a.md";
        QTest::newRow("marked") << QStringLiteral("\u25CF Untitled");
        QTest::newRow("long") << "a rather long file name for a tab.md";
    }
    void close_button_size_and_gap()
    {
        QFETCH(QString, label);
        TabBar bar;
        bar.resize(1200, TabBar::HEIGHT);
        bar.set_items({{7, label, true}}, Palette::for_mode(true));
        bar.show();
        TabButton *tab = bar.button(7);
        QVERIFY(tab);
        TabCloseButton *close = tab->close_button();
        QCOMPARE(close->size(), QSize(12, 12));
        QFont font = tab->font();
        font.setPixelSize(12);
        // The label starts 12 px in; it is measured at 12 px to match the tab's text.
        const int label_end = 12 + QFontMetrics(font).horizontalAdvance(label);
        QCOMPARE(close->x() - label_end, 6);
        // QRect::right() is x + width - 1, hence the extra 1.
        QCOMPARE(tab->width() - close->geometry().right() - 1, 12);
        QCOMPARE(close->y() + 6, tab->height() / 2);
    }
};

QTEST_MAIN(TestTabBar)
#include "test_tab_bar.moc"
