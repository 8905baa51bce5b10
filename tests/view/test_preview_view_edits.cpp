// The preview widget offscreen across edits and scrolling: the piece cache,
// estimated heights of far pieces, scroll stability, and repaints that leave
// nothing stale.
#include "platform/fonts.h"
#include "preview_view_helpers.h"

#include <QScreen>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

class TestPreviewViewEdits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_bundled_fonts(); }

    void edit_relays_only_the_changed_piece()
    {
        Shown s(QSize(600, 2000));
        s.show("# Title\n\nfirst\n\nsecond **bold**\n\n- a\n- b");
        QList<const PieceModel *> before;
        for (int i = 0; i < s.view->piece_count(); ++i) before.append(&s.view->piece_model(i));
        // The edit brings in a style the document did not use before.
        const QString edited = "# Title\n\nfirst, ~~edited~~\n\nsecond **bold**\n\n- a\n- b";
        s.show(edited);
        QCOMPARE(s.view->piece_count(), before.size());
        for (int i = 0; i < s.view->piece_count(); ++i)
            if (i != 1) QCOMPARE(&s.view->piece_model(i), before[i]);
        QCOMPARE(s.view->piece_model(1).texts.front().layout->text(), QString("first, edited"));
        // The appearance is part of every layout's key.
        s.show(edited, false);
        QCOMPARE(s.view->piece_model(0).texts.front().colour, colour(Palette::for_mode(false).heading));
    }

    // The content names colour roles: the other appearance renders nothing,
    // keeps every height and the scroll position, and lays out what is in
    // view again in the new colours.
    void an_appearance_switch_renders_nothing()
    {
        Shown s;
        const QString text = "# Title\n\n" + paragraphs(400, "[link](u) word") + "## End\n";
        s.show(text);
        s.view->scroll_to_piece(200, 0);
        const int scroll = s.bar()->value();
        const PreviewDocument *dark = s.view->document();
        std::vector<double> heights;
        for (int i = 0; i < s.view->piece_count(); ++i) heights.push_back(s.view->piece_height(i));
        const quint64 serial = s.view->content_serial();
        int rendered = 0;
        connect(s.view, &PreviewView::rendered, this, [&] { ++rendered; });

        const Palette light = Palette::for_mode(false);
        s.view->show_document(text, light);
        QVERIFY(!s.view->feed().renderer().busy());
        QVERIFY(s.view->document()->palette() == light);
        QCOMPARE(s.view->document()->parts().front().content, dark->parts().front().content);
        QCOMPARE(s.view->content_serial(), serial);
        QCOMPARE(s.bar()->value(), scroll);
        for (int i = 0; i < s.view->piece_count(); ++i) QCOMPARE(s.view->piece_height(i), heights[size_t(i)]);
        const PieceText &shown = s.view->piece_model(200).texts.front();
        QCOMPARE(shown.colour, colour(light.body));
        QCOMPARE(shown.layout->formats().front().format.foreground().color(), colour(light.accent));
        QCOMPARE(s.view->piece_model(0).texts.front().colour, colour(light.heading));
        const QImage frame = s.view->grab(QRect(0, scroll, 4, 4)).toImage();
        QCOMPARE(frame.pixelColor(1, 1), colour(light.surface));
        s.view->flush();
        QCOMPARE(rendered, 0);
    }

    // A long document scrolled far down gives way to a short unrelated one
    // (another tab), and back: the column is read where it was before the
    // new pieces replace it, never past the end of the new one.
    void a_short_document_replaces_a_long_one_scrolled_down()
    {
        Shown s;
        const QString long_text = paragraphs(3000, "long");
        s.show(long_text);
        s.view->scroll_to_piece(2500, 0.5);
        QVERIFY(s.bar()->value() > 0);
        s.show("# Short\n\ntext");
        QCOMPARE(s.view->piece_count(), 2);
        QCOMPARE(s.bar()->value(), 0);
        QCOMPARE(piece_bytes(*s.view, 1), QByteArray("text"));
        s.show(long_text);
        QCOMPARE(s.view->piece_count(), 3000);
        QCOMPARE(piece_bytes(*s.view, 0), QByteArray("long 0"));
    }

    // A render asked for before the switch arrives after it: shown in the
    // colours switched to.
    void a_render_from_before_a_switch_takes_the_new_colours()
    {
        Shown s;
        s.show("first");
        const Palette light = Palette::for_mode(false);
        s.view->show_document(QStringLiteral("# Second"), Palette::for_mode(true));
        s.view->show_document(QStringLiteral("# Second"), light);
        s.view->flush();
        QCOMPARE(piece_bytes(*s.view, 0), QByteArray("Second"));
        QVERIFY(s.view->document()->palette() == light);
        QCOMPARE(s.view->piece_model(0).texts.front().colour, colour(light.heading));
    }

    void far_pieces_are_estimated_then_laid_out_in_view()
    {
        Shown s;
        s.show(paragraphs(3000, "word"));
        QVERIFY(s.view->piece_laid_out(0));
        QVERIFY(!s.view->piece_laid_out(2999));
        QCOMPARE(s.view->height(), int(std::ceil(64 + s.view->piece_top(2999) - 32 + s.view->piece_height(2999))));
        s.bar()->setValue(s.bar()->maximum());
        QVERIFY(s.view->piece_laid_out(2999));
        QCOMPARE(s.bar()->value(), s.bar()->maximum());
        QCOMPARE(s.view->piece_height(2999), 41.8);
    }

    void scroll_position_kept_across_edits()
    {
        Shown s;
        const QString doc = paragraphs(400, "para");
        s.show(doc);
        s.bar()->setValue(5000);
        const int shown = [&] {
            for (int i = 0; i < s.view->piece_count(); ++i)
                if (s.screen_top(i) >= 0) return i;
            return -1;
        }();
        QVERIFY(shown > 0);
        const QByteArray text = piece_bytes(*s.view, shown);
        const double top = s.screen_top(shown);

        // An edit above the view: what was on screen stays where it was.
        const QString longer =
            "# A new heading\n\n" + paragraphs(5, "long paragraph text that wraps over the line ") + doc;
        s.show(longer);
        const int moved = find_text_piece(*s.view, text);
        QVERIFY(moved > shown);
        QVERIFY(qAbs(s.screen_top(moved) - top) <= 0.5);

        // An edit in view keeps the scroll offset.
        const int value = s.bar()->value();
        QString edited = longer;
        edited.replace(QString::fromUtf8(text), QString::fromUtf8(text) + " and more words");
        s.show(edited);
        QCOMPARE(s.bar()->value(), value);
    }

    // A document that shares nothing with the one shown is estimated while
    // it renders, for the width and zoom asked for then; what changed before
    // it came in still decides. The heights and tops are those of a preview
    // that showed it at the final width and zoom from the start.
    void a_new_document_is_estimated_for_how_it_is_shown_data()
    {
        QTest::addColumn<bool>("replaces");
        QTest::addColumn<int>("width_after");
        QTest::addColumn<double>("zoom_after");
        QTest::newRow("first document") << false << 600 << 1.0;
        QTest::newRow("replaces another") << true << 600 << 1.0;
        QTest::newRow("narrowed while it rendered") << false << 420 << 1.0;
        QTest::newRow("replaces another, narrowed") << true << 420 << 1.0;
        QTest::newRow("zoomed while it rendered") << false << 600 << 1.5;
    }
    void a_new_document_is_estimated_for_how_it_is_shown()
    {
        QFETCH(bool, replaces);
        QFETCH(int, width_after);
        QFETCH(double, zoom_after);
        // Paragraphs that wrap to a different number of lines at each width.
        // More pieces than the view has rows: the scroll bar is foreseen.
        const QString doc = paragraphs(600, QString("words that wrap ").repeated(12));
        Shown s;
        if (replaces) s.show(paragraphs(50, "other"));
        s.view->show_document(doc, Palette::for_mode(true));
        s.area.resize(width_after, 400);
        s.view->set_zoom(zoom_after);
        s.view->flush();

        Shown expected(QSize(width_after, 400));
        expected.view->set_zoom(zoom_after);
        expected.show(doc);
        QCOMPARE(s.view->piece_count(), expected.view->piece_count());
        QVERIFY(!s.view->piece_laid_out(s.view->piece_count() - 1));
        for (int i = 0; i < s.view->piece_count(); ++i) {
            QCOMPARE(s.view->piece_height(i), expected.view->piece_height(i));
            QCOMPARE(s.view->piece_top(i), expected.view->piece_top(i));
        }
        QCOMPARE(s.view->height(), expected.view->height());
    }

    // Sections an edit did not touch keep their layouts, however far it
    // moved them, and the view stays on what it showed.
    void an_edit_keeps_the_layouts_of_untouched_sections()
    {
        Shown s;
        QString doc;
        for (int i = 0; i < 300; ++i) doc += QStringLiteral("# Section %1\n\nwords of section %1\n\n").arg(i);
        s.show(doc);
        QVERIFY(s.view->document()->parts().size() >= 300);
        const int last = s.view->piece_count() - 1;
        s.bar()->setValue(s.bar()->maximum());
        QVERIFY(s.view->piece_laid_out(last));
        s.bar()->setValue(s.bar()->maximum() / 2);
        const int shown = s.view->top_piece().first + 1;
        const QByteArray text = piece_bytes(*s.view, shown);
        const double top = s.screen_top(shown);
        const int line = s.view->document()->piece(shown).piece.first_line;
        QVERIFY(s.view->piece_laid_out(0) && s.view->piece_laid_out(shown));
        QVERIFY(!s.view->piece_laid_out(last - 100));

        // Two paragraphs, four lines, in the third section.
        QString edited = doc;
        edited.insert(edited.indexOf("# Section 3\n"), "an added paragraph\n\nand another\n\n");
        s.show(edited);
        const int moved = find_text_piece(*s.view, text);
        QCOMPARE(moved, shown + 2);
        QCOMPARE(s.view->document()->piece(moved).piece.first_line, line + 4);
        QVERIFY(qAbs(s.screen_top(moved) - top) <= 0.5);
        QVERIFY(s.view->piece_laid_out(0));
        QVERIFY(s.view->piece_laid_out(last + 2));
        QVERIFY(!s.view->piece_laid_out(last + 2 - 100));
        QCOMPARE(piece_bytes(*s.view, last + 2), QByteArray("words of section 299"));
    }

    // The layouts kept for pieces near the view follow their pieces through
    // an edit that adds or removes pieces before them: each shows its own
    // piece's text, not that of the piece now at its old place.
    void kept_layouts_follow_their_pieces_data()
    {
        QTest::addColumn<QString>("after");
        const QString doc = paragraphs(200, "para");
        QTest::newRow("pieces added above the view") << "# One\n\n# Two\n\n# Three\n\n" + doc;
        QTest::newRow("pieces removed above the view") << QString(doc).remove("para 1\n\npara 2\n\npara 3\n\n");
        QTest::newRow("pieces added in the view") << QString(doc).replace("para 101\n", "para 101\n\nnew a\n\nnew b\n");
        QTest::newRow("pieces removed in the view") << QString(doc).remove("para 101\n\npara 102\n\n");
        QTest::newRow("pieces added below the view") << doc + "new end\n\nand more\n";
    }

    void kept_layouts_follow_their_pieces()
    {
        QFETCH(QString, after);
        Shown s;
        s.show(paragraphs(200, "para"));
        s.bar()->setValue(s.bar()->maximum() / 2);
        QCoreApplication::processEvents();
        const int first = s.view->top_piece().first;
        QVERIFY(s.view->piece_laid_out(first) && s.view->piece_laid_out(first + 5));
        s.show(after);
        QCoreApplication::processEvents();
        const int top = s.view->top_piece().first;
        int checked = 0;
        for (int i = std::max(0, top - 20); i < std::min(s.view->piece_count(), top + 20); ++i) {
            if (s.view->document()->piece(i).piece.kind != PieceKind::Text || !s.view->piece_laid_out(i)) continue;
            const PieceModel &model = s.view->piece_model(i);
            QVERIFY(!model.texts.empty());
            QCOMPARE(model.texts.front().layout->text(), QString::fromUtf8(piece_bytes(*s.view, i)));
            ++checked;
        }
        QVERIFY(checked > 5);
    }

    // An edit that keeps the number of pieces starts from the old height of
    // the piece it changed; on screen, the layout corrects it, and what
    // follows moves by exactly the difference.
    void an_edit_in_place_moves_what_follows_by_its_new_height_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("taller") << QString("more words ").repeated(80);
        QTest::newRow("shorter") << QStringLiteral("x");
    }

    void an_edit_in_place_moves_what_follows_by_its_new_height()
    {
        QFETCH(QString, replacement);
        Shown s;
        const QString doc = paragraphs(40, "para").replace("para 1\n", QString("long words ").repeated(40) + "\n");
        s.show(doc);
        const int n = s.view->piece_count();
        const double old_height = s.view->piece_height(1);
        const double old_bottom = s.view->piece_top(n - 1) + s.view->piece_height(n - 1);
        s.show(QString(doc).replace(QString("long words ").repeated(40), replacement));
        QCOMPARE(s.view->piece_count(), n);
        QVERIFY(s.view->piece_laid_out(1));
        const double grown = s.view->piece_height(1) - old_height;
        QVERIFY(grown != 0);
        for (int i = 0; i + 1 < n; ++i)
            QVERIFY(qAbs(s.view->piece_top(i + 1) - (s.view->piece_top(i) + s.view->piece_height(i))) < 0.01);
        QVERIFY(qAbs(s.view->piece_top(n - 1) + s.view->piece_height(n - 1) - (old_bottom + grown)) < 0.01);
    }

    // What is on screen after edits matches a fresh paint of the whole view:
    // the partial repaints after a render leave nothing stale behind.
    void screen_matches_a_full_paint_after_edits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("scroll");
        const QString doc = paragraphs(60, "para");
        const QString words = QString("more words ").repeated(40);
        const QString grown = QString(doc).replace("para 3\n", "para 3 " + words + "\n");
        QTest::newRow("paragraph in view grows") << doc << grown << 0;
        QTest::newRow("paragraph in view shrinks") << grown << doc << 0;
        QTest::newRow("same height in view") << doc << QString(doc).replace("para 3\n", "para x\n") << 0;
        QTest::newRow("edit above the view") << doc << "# New\n\n" + doc << 900;
        QTest::newRow("edit below the view") << doc << doc + "\n\nnew end" << 0;
        QTest::newRow("appearance") << doc << doc << 300;
        // Shorter than the view: the widget keeps its size, nothing else repaints.
        const QString few = paragraphs(3, "para");
        const QString few_grown = QString(few).replace("para 0\n", "para 0 " + words + "\n");
        QTest::newRow("short document grows") << few << few_grown << 0;
    }
    void screen_matches_a_full_paint_after_edits()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, scroll);
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.area));
        s.show(before);
        s.bar()->setValue(scroll);
        QCoreApplication::processEvents();
        s.show(after, QTest::currentDataTag() != QByteArray("appearance"));
        QCoreApplication::processEvents();
        const QImage screen =
            s.area.screen()->grabWindow(s.area.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = s.area.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), fresh.size());
        QVERIFY(screen == fresh);
    }
};

QTEST_MAIN(TestPreviewViewEdits)
#include "test_preview_view_edits.moc"
