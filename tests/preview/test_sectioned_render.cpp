// SectionedRender against a whole compile: the document it hands the widget,
// read piece by piece through each piece's own part, must show exactly what
// compile_preview() gives for the whole text, after every edit; and an edit
// must leave the parts of the sections it did not touch as they were.
#include "core/markdown/gfm_examples.h"
#include "preview/sectioned_render.h"
#include "preview/plain_text.h"
#include "support/preview_describe.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace lumen;

namespace {

// Both sides read piece by piece through each piece's own content.
QByteArray describe(const PreviewDocument &d, std::vector<RunStyle> &styles)
{
    return test::describe_document(d, styles);
}
QByteArray describe(const PreviewContent &c, std::vector<RunStyle> &styles)
{
    return test::describe_content(c, styles);
}

} // namespace

class TestPreviewRendererSections : public QObject {
    Q_OBJECT
private slots:
    void document_equals_a_whole_compile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("seed");
        QByteArray examples;
        for (const test::SpecExample &e : test::load_spec_examples(QStringLiteral(LUMEN_TEST_DATA "/markdown/gfm-spec.txt")))
            if (!e.markdown.contains("]:")) examples += e.markdown + '\n';
        QVERIFY(examples.size() > 10000);
        QTest::newRow("every example") << examples << 7u;
        // Long blocks are cut into several pieces; styles first used late.
        QByteArray wide = "# One\n\n";
        for (int i = 0; i < 2000; ++i) wide += "word" + QByteArray::number(i) + (i % 50 ? " " : "\n");
        wide += "\n\n## Two\n\n```\n" + QByteArray("code line\n").repeated(3000) + "```\n\n# Three\n\n~~late~~ *style*\n";
        wide += "\n| a | b |\n|:-|-:|\n| 1 | **2** |\n";
        QTest::newRow("long blocks and tables") << wide << 8u;
    }

    void document_equals_a_whole_compile()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, seed);
        static const char *const inserts[] = {"x", "\n# h\n", "\n\n---\n", "```\n", "*", "| c |\n", "\n", "- item\n"};
        QRandomGenerator rng(seed);
        const Palette palette = Palette::for_mode(true);
        SectionedRender render;
        for (int step = 0; step < 40; ++step) {
            if (step > 0) {
                const qsizetype at = qsizetype(rng.bounded(quint32(text.size() + 1)));
                if (rng.bounded(3) == 0) text.remove(at, qsizetype(rng.bounded(30)));
                else text.insert(at, inserts[rng.bounded(int(std::size(inserts)))]);
            }
            const PreviewDocument got = *render.render({0, QString::fromUtf8(text), std::nullopt}, palette);
            const QByteArray utf8 = QString::fromUtf8(text).toUtf8(); // as the renderer sees it
            const PreviewContent want = compile_preview(render_preview(utf8));
            std::vector<RunStyle> got_styles, want_styles;
            QCOMPARE(describe(got, got_styles), describe(want, want_styles));
            QCOMPARE(got.piece_count(), int(want.pieces.size()));
            QVERIFY(got_styles == want_styles);
            QVERIFY(got.palette() == palette);
            QVERIFY(got.parts().size() > 1 || step < 2);
            if (step % 8 == 0) {
                // What reads across pieces: a block's pieces, the end, the
                // plain text with its separators and where each part starts.
                const PreviewDocument whole = PreviewDocument::whole(want, palette);
                for (int i = 0; i < got.piece_count(); ++i) QCOMPARE(block_of_piece(got, i), block_of_piece(whole, i));
                QCOMPARE(content_end(got), content_end(whole));
                const PlainTextIndex got_text(got), want_text(whole);
                QCOMPARE(got_text.text(), want_text.text());
                for (int offset = 0; offset < want_text.text().size(); offset += 97)
                    QCOMPARE(got_text.position_at(offset), want_text.position_at(offset));
            }
        }
        QVERIFY(render.sections().sections().size() > 2);
    }

    // The widget tells unchanged sections apart by their contents' address.
    void an_edit_keeps_the_contents_of_the_sections_it_did_not_touch()
    {
        QByteArray text;
        for (int i = 0; i < 6; ++i) text += "# Part " + QByteArray::number(i) + "\n\nSome *words* here.\n\n";
        const Palette palette = Palette::for_mode(false);
        SectionedRender render;
        const PreviewDocument before = *render.render({0, QString::fromUtf8(text), std::nullopt}, palette);
        QCOMPARE(before.parts().size(), size_t(6));
        text.insert(text.indexOf("words", text.indexOf("# Part 2")), "new ");
        const PreviewDocument after = *render.render({0, QString::fromUtf8(text), std::nullopt}, palette);
        QCOMPARE(after.parts().size(), size_t(6));
        for (size_t i = 0; i < 6; ++i)
            QCOMPARE(after.parts()[i].content == before.parts()[i].content, i != 2);
        // A line added above moves the sections below without compiling them again.
        text.insert(0, "intro\n\n");
        const PreviewDocument moved = *render.render({0, QString::fromUtf8(text), std::nullopt}, palette);
        QCOMPARE(moved.parts().back().content, after.parts().back().content);
        QCOMPARE(moved.parts().back().line_shift, after.parts().back().line_shift + 2);
        QCOMPARE(moved.piece(moved.piece_count() - 1).piece.first_line, 25);
    }

    // Colours are roles resolved where the document is drawn: the same text
    // in the other appearance parses nothing and shares every part.
    void another_palette_parses_nothing()
    {
        QByteArray text;
        for (int i = 0; i < 6; ++i) text += "# Part " + QByteArray::number(i) + "\n\n**Bold** [link](u).\n\n";
        SectionedRender render;
        const PreviewDocument dark = *render.render({1, QString::fromUtf8(text), std::nullopt}, Palette::for_mode(true));
        const std::optional<PreviewDocument> light = render.render({1, {}, std::vector<TextEdit>{}}, Palette::for_mode(false));
        QVERIFY(light);
        QCOMPARE(render.sections().parses(), 0);
        QVERIFY(light->palette() == Palette::for_mode(false));
        QCOMPARE(light->parts().size(), dark.parts().size());
        for (size_t i = 0; i < dark.parts().size(); ++i) QCOMPARE(light->parts()[i].content, dark.parts()[i].content);
        // The shown document takes the other palette the same way.
        const PreviewDocument switched = dark.in_palette(Palette::for_mode(false));
        QVERIFY(switched.palette() == Palette::for_mode(false));
        QCOMPARE(switched.piece_count(), dark.piece_count());
        QCOMPARE(switched.parts().front().content, dark.parts().front().content);
    }
};

QTEST_GUILESS_MAIN(TestPreviewRendererSections)
#include "test_sectioned_render.moc"
