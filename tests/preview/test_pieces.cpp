// compile_preview: the source lines each piece carries, so that the editor
// and the preview can be scrolled together.
#include "preview/pieces.h"

#include <QtTest>

using namespace lumen;

// Compiles generated Markdown with render_preview() and compile_preview(), then checks the
// resulting pieces against the source text or a plain scan of the spans. Code runs must name the
// lines they show, while runs of a paragraph carry the lines of the whole block. The inputs are
// long so that blocks get cut into several runs, and counters at the end of each test keep a loop
// that met too few runs from passing.
class TestPreviewPieces : public QObject {
    Q_OBJECT
private slots:
    // Every code run's first and last text line are found on the source
    // lines it names, even where a run starts or ends inside a long line.
    void code_runs_name_their_own_lines_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QByteArray fenced = "intro\n\n```\n", indented = "intro\n\n", wide = "```\n";
        for (int i = 0; i < 3000; ++i) {
            fenced += "line " + QByteArray::number(i) + '\n';
            indented += "    line " + QByteArray::number(i) + '\n';
        }
        // Every third line is 20000 letters long, so a run can begin and end inside it. No two
        // long lines share a letter, so a fragment without the leading number still tells which
        // one it came from.
        for (int i = 0; i < 40; ++i) wide += QByteArray::number(i) + ':' + QByteArray(i % 3 ? 20 : 20000, 'a' + i % 26) + '\n';
        QTest::newRow("fenced") << fenced + "```\n\nafter\n";
        QTest::newRow("indented") << indented + "\nafter\n";
        // Without a closing fence the code block lasts to the end of the text.
        QTest::newRow("unclosed fence") << fenced;
        QTest::newRow("lines longer than a run") << wide + "```\n";
    }

    void code_runs_name_their_own_lines()
    {
        QFETCH(QByteArray, markdown);
        const QList<QByteArray> source = markdown.split('\n');
        const PreviewContent content = compile_preview(render_preview(markdown));
        int runs = 0, previous_last = 0;
        for (const Piece &p : content.pieces) {
            if (p.kind != PieceKind::Code) continue;
            ++runs;
            QByteArray text(content.bytes(p.begin, p.end).data(), qsizetype(p.end - p.begin));
            // A final newline would make split() return an extra empty entry and put the line
            // count below off by one.
            if (text.endsWith('\n')) text.chop(1);
            const QList<QByteArray> lines = text.split('\n');
            // Equality with the previous run's last line is allowed, because two runs share a line
            // that is cut between them.
            QVERIFY2(p.first_line >= previous_last && p.first_line <= p.last_line,
                     qPrintable(QStringLiteral("run %1: lines %2-%3").arg(runs).arg(p.first_line).arg(p.last_line)));
            QCOMPARE(p.last_line - p.first_line, int(lines.size()) - 1);
            // Line numbers start at 1 and the list at 0. The source line need only contain the
            // text, as a run may hold part of a line and an indented block loses its indent.
            QVERIFY(source.at(p.first_line - 1).contains(lines.front()));
            QVERIFY(source.at(p.last_line - 1).contains(lines.back()));
            previous_last = p.last_line;
        }
        QVERIFY(runs > 3);
    }

    void text_runs_and_rows_carry_their_block_lines()
    {
        QByteArray markdown = "# Head\n\n| a |\n|---|\n| 1 |\n| 2 |\n\n";
        for (int i = 0; i < 3000; ++i) markdown += "word" + QByteArray::number(i) + (i % 7 ? " " : "\n");
        // The blank line keeps the dashes a rule; directly under the paragraph they would turn it
        // into a heading.
        markdown += "\n\n---\n";
        const PreviewContent content = compile_preview(render_preview(markdown));
        QStringList got;
        int text_runs = 0;
        for (const Piece &p : content.pieces) {
            if (p.kind == PieceKind::Text && p.block == BlockKind::Paragraph) {
                ++text_runs;
                QCOMPARE(p.first_line, 8);
                QCOMPARE(p.last_line, 8 + 429); // a line break after every seventh word from the first
                continue;
            }
            got << QStringLiteral("%1-%2").arg(p.first_line).arg(p.last_line);
        }
        QVERIFY(text_runs > 3);
        QCOMPARE(got, QStringList({"1-1", "3-3", "5-5", "6-6", "439-439"}));
    }

    // A run's spans are looked up, not kept: they are every span that
    // overlaps its bytes and no other, also where a run is cut inside a
    // span, next to a table's cells and between blocks without markup.
    void a_run_finds_exactly_the_spans_over_its_bytes_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QByteArray emphasis = "Plain start ";
        for (int i = 0; i < 3000; ++i) emphasis += (i % 5 ? "word " : "*a long emphasis across words* ");
        QByteArray links = "| *a* | [b](x) |\n|---|---|\n| `c` | **d** |\n\n";
        for (int i = 0; i < 2000; ++i) links += "[link " + QByteArray::number(i) + "](https://e/" + QByteArray::number(i) + ") ";
        links += "\n\n| e | *f* |\n|---|---|\n\nplain after\n\n```\ncode *not* styled\n```\n";
        QTest::newRow("emphasis cut across runs") << emphasis + "\n\n# *Head* end\n";
        QTest::newRow("tables around a long paragraph of links") << links;
        QTest::newRow("no markup at all") << QByteArray("one\n\ntwo\n\n- three\n");
    }

    void a_run_finds_exactly_the_spans_over_its_bytes()
    {
        QFETCH(QByteArray, markdown);
        const PreviewContent content = compile_preview(render_preview(markdown));
        int runs = 0, with_spans = 0;
        for (const Piece &p : content.pieces) {
            if (p.kind != PieceKind::Text && p.kind != PieceKind::Code) continue;
            ++runs;
            std::vector<quint32> expected;
            for (quint32 i = 0; i < content.spans.size(); ++i)
                if (content.spans[i].end > p.begin && content.spans[i].start < p.end) expected.push_back(i);
            const auto [first, last] = spans_touching(content, p.begin, p.end);
            std::vector<quint32> found;
            for (quint32 i = first; i < last; ++i) found.push_back(i);
            QCOMPARE(found, expected);
            with_spans += !found.empty();
        }
        QVERIFY(runs > 1);
        if (QByteArray(QTest::currentDataTag()) != "no markup at all") QVERIFY(with_spans > 1);
    }
};

QTEST_GUILESS_MAIN(TestPreviewPieces)
#include "test_pieces.moc"
