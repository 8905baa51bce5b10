// SectionedRender against a whole compile: the content it joins from the
// sections' own must be the very content compile_preview() gives for the
// whole text, field for field, after every edit.
#include "core/markdown/gfm_examples.h"
#include "view/preview_renderer_sections.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace lumen;

namespace {

// Writes the content as text, one record a line, so that a failed QCOMPARE can show where two
// contents part. The text appears only as a hash and a size, and the styles only as a count, so
// the caller has to compare those two, and the palette, directly.
QByteArray describe(const PreviewContent &c)
{
    QByteArray out = "text " + QByteArray::number(qHash(c.text)) + ' ' + QByteArray::number(c.text.size()) + '\n';
    for (const ContentSpan &s : c.spans)
        out += "span " + QByteArray::number(s.start) + ' ' + QByteArray::number(s.end) + ' ' + QByteArray::number(s.style) + '\n';
    out += "styles " + QByteArray::number(qsizetype(c.styles.size())) + '\n';
    for (const ContentCell &cell : c.cells)
        out += "cell " + QByteArray::number(cell.begin) + ' ' + QByteArray::number(cell.end) + ' '
            + QByteArray::number(cell.span_begin) + ' ' + QByteArray::number(cell.span_end) + '\n';
    for (const ContentTable &t : c.tables)
        out += "table " + QByteArray::number(t.first_alignment) + ' ' + QByteArray::number(t.alignment_count) + ' '
            + QByteArray::number(t.columns) + '\n';
    for (TableAlignment a : c.alignments) out += "align " + QByteArray::number(int(a)) + '\n';
    for (const Piece &p : c.pieces)
        out += "piece " + QByteArray::number(int(p.kind)) + ' ' + QByteArray::number(int(p.block)) + ' '
            + QByteArray::number(p.begin) + '-' + QByteArray::number(p.end) + " spans " + QByteArray::number(p.span_begin)
            + '-' + QByteArray::number(p.span_end) + " table " + QByteArray::number(p.table) + " lines "
            + QByteArray::number(p.first_line) + '-' + QByteArray::number(p.last_line) + " key "
            + QByteArray::number(p.key) + (p.first ? " first" : "") + (p.last ? " last" : "") + '\n';
    return out;
}

} // namespace

class TestPreviewRendererSections : public QObject {
    Q_OBJECT
private slots:
    void joined_content_equals_a_whole_compile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("seed");
        QByteArray examples;
        // Examples with "]:" stay out, since that is how a link reference definition is written,
        // and one definition can change links anywhere in the document.
        for (const test::SpecExample &e : test::load_spec_examples(QStringLiteral(LUMEN_TEST_DATA "/markdown/gfm-spec.txt")))
            if (!e.markdown.contains("]:")) examples += e.markdown + '\n';
        // Guards against a spec file that failed to load, which would leave nothing to test.
        QVERIFY(examples.size() > 10000);
        QTest::newRow("every example") << examples << 7u;
        // Long blocks are cut into several pieces; styles first used late.
        QByteArray wide = "# One\n\n";
        // A line break follows words 0, 50, 100 and so on, never a blank line, so the 2000 words
        // stay one paragraph of many lines.
        for (int i = 0; i < 2000; ++i) wide += "word" + QByteArray::number(i) + (i % 50 ? " " : "\n");
        wide += "\n\n## Two\n\n```\n" + QByteArray("code line\n").repeated(3000) + "```\n\n# Three\n\n~~late~~ *style*\n";
        wide += "\n| a | b |\n|:-|-:|\n| 1 | **2** |\n";
        QTest::newRow("long blocks and tables") << wide << 8u;
    }

    void joined_content_equals_a_whole_compile()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, seed);
        // Most of these change structure beyond the place they land in: a fence, for instance, can
        // turn the text after it into code.
        static const char *const inserts[] = {"x", "\n# h\n", "\n\n---\n", "```\n", "*", "| c |\n", "\n", "- item\n"};
        QRandomGenerator rng(seed);
        const Palette palette = Palette::for_mode(true);
        // Lives across the steps on purpose, so that each render after the first can build on what
        // the one before it left.
        SectionedRender render;
        PreviewContent shown; // handed back as the widget's renderer does, to build the next one in
        for (int step = 0; step < 40; ++step) {
            // Odd steps hand the last result back and even steps do not, so both ways of building
            // the next one are covered. The moved-from value is assigned again at the end of the
            // step.
            if (step % 2) render.recycle(std::move(shown));
            if (step > 0) {
                // The bound is exclusive, so the extra one lets an edit land at the very end.
                const qsizetype at = qsizetype(rng.bounded(quint32(text.size() + 1)));
                // About one edit in three removes up to 29 bytes; QByteArray stops at the end of
                // the text when fewer are left.
                if (rng.bounded(3) == 0) text.remove(at, qsizetype(rng.bounded(30)));
                else text.insert(at, inserts[rng.bounded(int(std::size(inserts)))]);
            }
            const PreviewContent got = *render.render({0, QString::fromUtf8(text), std::nullopt}, palette);
            // Edits work on bytes and can split a UTF-8 sequence. The trip through QString puts
            // replacement characters there, and the whole compile must start from those same
            // bytes.
            const QByteArray utf8 = QString::fromUtf8(text).toUtf8(); // as the renderer sees it
            const PreviewContent want = compile_preview(render_preview(utf8, palette), palette);
            QCOMPARE(describe(got), describe(want));
            QVERIFY(got.text == want.text);
            QVERIFY(got.styles == want.styles);
            QVERIFY(got.palette == palette);
            shown = got;
        }
        // If the text had stayed one section, the comparisons above would have said nothing about
        // joining.
        QVERIFY(render.sections().sections().size() > 2);
    }
};

// Nothing here opens a window, so a core application is enough.
QTEST_GUILESS_MAIN(TestPreviewRendererSections)
#include "test_preview_renderer_sections.moc"
