// PreviewSections against render_preview: after every edit of a random
// sequence the sectioned blocks must equal a whole render, block for block,
// span for span and line for line. Each row has a fixed seed, so a failure
// repeats; the failing step prints the text that broke.
#include "core/markdown/gfm_examples.h"
#include "preview/sections.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace lumen;
using lumen::test::SpecExample;

Q_DECLARE_METATYPE(lumen::TextEdit)

namespace {

// Fragments that open, close or break what sections depend on.
const char *const TRICKY[] = {
    "```\n", "~~~~\n", "```", "# ", "#", "\n", "\n\n", "---\n", "***\n", "- ", "1. ", "> ", "    ",
    "[a]: /u\n", "]:", "[a]\n", "<!--\n", "-->\n", "<div>\n", "</div>\n", "<pre>\n", "</pre>\n", "|a|b|\n|-|-|\n",
    "===\n", "*", "_", "`", "\\", "\r", "\t", "\xC3\xA9", "## x\n", "\n---\n", "\n# h\n", "</script>\n", "<script>\n",
    "\xF0\x9F\x98\x80", "\xE2\x80\xA8",
};

QByteArray prose(QRandomGenerator &rng)
{
    static const char *const words[] = {"alpha", "beta", "*gamma*", "**delta**", "`eps`", "[zeta](u)", "eta", "~~th~~"};
    QByteArray out;
    const int n = 1 + int(rng.bounded(12));
    for (int i = 0; i < n; ++i) {
        if (i) out += rng.bounded(6) == 0 ? "\n" : " ";
        out += words[rng.bounded(int(std::size(words)))];
    }
    return out + '\n';
}

QByteArray random_block(QRandomGenerator &rng, const std::vector<SpecExample> &examples)
{
    switch (rng.bounded(8)) {
    case 0: return QByteArray(1 + int(rng.bounded(3)), '#') + ' ' + prose(rng);
    case 1: return "---\n";
    case 2: return "- " + prose(rng) + "- " + prose(rng);
    case 3: return "```\n" + prose(rng) + "```\n";
    case 4: return "> " + prose(rng);
    case 5: return "| a | b |\n|---|---|\n| " + prose(rng).trimmed() + " | x |\n";
    case 6:
    case 7: return examples[rng.bounded(int(examples.size()))].markdown;
    }
    return prose(rng);
}

QByteArray random_document(QRandomGenerator &rng, const std::vector<SpecExample> &examples, int blocks)
{
    QByteArray doc;
    for (int i = 0; i < blocks; ++i) {
        doc += random_block(rng, examples);
        doc += rng.bounded(4) == 0 ? "" : "\n";
    }
    return doc;
}

// One step of editing: insert a fragment, delete a range, paste a block,
// or undo the last step.
QByteArray edit(QRandomGenerator &rng, const QByteArray &text, std::vector<QByteArray> &history,
                const std::vector<SpecExample> &examples)
{
    const int op = int(rng.bounded(10));
    if (op == 0 && !history.empty()) {
        QByteArray previous = history.back();
        history.pop_back();
        return previous;
    }
    history.push_back(text);
    const qsizetype at = text.isEmpty() ? 0 : qsizetype(rng.bounded(quint32(text.size() + 1)));
    QByteArray out = text;
    if (op <= 4) {
        out.insert(at, TRICKY[rng.bounded(int(std::size(TRICKY)))]);
    } else if (op <= 7) {
        const qsizetype length = std::min<qsizetype>(text.size() - at, qsizetype(rng.bounded(40)));
        out.remove(at, length);
    } else {
        out.insert(at, random_block(rng, examples));
    }
    // Editing inside a multi-byte character leaves invalid UTF-8, as a
    // broken file would; both renders must agree on it too.
    return out;
}

// The edit that takes `before` to `after`: what lies between their common
// start and end, never cutting a surrogate pair, as the editor reports it.
TextEdit edit_between(const QString &before, const QString &after)
{
    const qsizetype limit = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < limit && before[prefix] == after[prefix]) ++prefix;
    if (prefix > 0 && before[prefix - 1].isHighSurrogate()) --prefix;
    qsizetype suffix = 0;
    while (suffix < limit - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) --suffix;
    return {prefix, before.size() - prefix - suffix, after.mid(prefix, after.size() - prefix - suffix)};
}

QByteArray describe(const std::vector<PreviewBlock> &blocks)
{
    QByteArray out;
    for (const PreviewBlock &b : blocks) {
        out += QByteArray::number(int(b.kind)) + ' ' + QByteArray::number(b.first_line) + '-'
            + QByteArray::number(b.last_line) + " \"" + b.content.text + "\" spans "
            + QByteArray::number(qsizetype(b.content.spans.size()));
        for (const TableRow &row : b.rows) out += " row@" + QByteArray::number(row.line);
        out += '\n';
    }
    return out;
}

} // namespace

class TestPreviewSections : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        examples_ = test::load_spec_examples(QStringLiteral(LUMEN_TEST_DATA "/markdown/gfm-spec.txt"));
        QVERIFY(examples_.size() > 600);
    }

    void random_edits_match_a_whole_render_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("all_examples"); // the document: every example, concatenated
        // Whole new texts to update(), or the edits between them to apply(),
        // one to three at a time, as keystrokes pile up during a render.
        QTest::addColumn<bool>("by_edits");
        for (const bool by_edits : {false, true}) {
            const char *how = by_edits ? "edits" : "texts";
            for (quint32 seed = 1; seed <= 12; ++seed)
                QTest::addRow("%s, random document, seed %u", how, seed) << seed << 30 << 150 << false << by_edits;
            QTest::addRow("%s, every example concatenated, seed 100", how) << 100u << 0 << 150 << true << by_edits;
            QTest::addRow("%s, every example concatenated, seed 101", how) << 101u << 0 << 150 << true << by_edits;
        }
    }

    void random_edits_match_a_whole_render()
    {
        QFETCH(quint32, seed);
        QFETCH(int, blocks);
        QFETCH(int, steps);
        QFETCH(bool, all_examples);
        QFETCH(bool, by_edits);
        QRandomGenerator rng(seed);
        QByteArray text;
        if (all_examples) {
            // Examples that define link references would make every step a
            // whole render; they are edited in by the random documents.
            for (const SpecExample &e : examples_)
                if (!e.markdown.contains("]:")) text += e.markdown + '\n';
        } else {
            text = random_document(rng, examples_, blocks);
        }
        PreviewSections sections;
        std::vector<QByteArray> history;
        QString shown = QString::fromUtf8(text); // what the sections hold, by_edits
        if (by_edits) text = shown.toUtf8();
        for (int step = 0; step <= steps; ++step) {
            if (!by_edits) {
                if (step > 0) text = edit(rng, text, history, examples_);
                sections.update(text);
            } else if (step == 0) {
                sections.update(text);
            } else {
                std::vector<TextEdit> edits;
                for (int n = 1 + int(rng.bounded(3)); n > 0; --n) {
                    const QString next = QString::fromUtf8(edit(rng, text, history, examples_));
                    edits.push_back(edit_between(shown, next));
                    shown = next;
                    text = shown.toUtf8();
                }
                QVERIFY(sections.apply(edits));
                QCOMPARE(sections.text(), text);
            }
            const std::vector<PreviewBlock> want = render_preview(text);
            const std::vector<PreviewBlock> got = sections.blocks();
            if (got != want) {
                qWarning().noquote() << "step" << step << "text:\n" << QString::fromUtf8(text.left(4000));
                QCOMPARE(describe(got), describe(want));
                QFAIL("blocks differ in their spans or looks");
            }
        }
    }

    // The point of sections: an edit parses what it touched, wherever the
    // other sections moved.
    void an_edit_parses_only_its_section_data()
    {
        QTest::addColumn<QByteArray>("insert");
        QTest::addColumn<int>("section"); // where: the start of this section's paragraph
        QTest::addColumn<int>("parses");
        QTest::newRow("a word") << QByteArray("word ") << 20 << 1;
        QTest::newRow("lines that move every later section") << QByteArray("a\n\nb\n\n") << 1 << 1;
        QTest::newRow("a new heading splits its section") << QByteArray("# new\n\n") << 20 << 2;
        QTest::newRow("an open fence swallows the rest") << QByteArray("```\n") << 20 << 2;
    }

    void an_edit_parses_only_its_section()
    {
        QFETCH(QByteArray, insert);
        QFETCH(int, section);
        QFETCH(int, parses);
        QByteArray text;
        for (int i = 0; i < 40; ++i) text += "# Part " + QByteArray::number(i) + "\n\nSome *text* here.\n\n";
        PreviewSections sections;
        sections.update(text);
        QCOMPARE(sections.sections().size(), size_t(40));
        text.insert(text.indexOf("Some", text.indexOf("# Part " + QByteArray::number(section) + '\n')), insert);
        sections.update(text);
        QCOMPARE(sections.parses(), parses);
        QVERIFY(sections.blocks() == render_preview(text));
    }

    // Definitions apply across sections; a lone carriage return ends a line
    // for the parser but not for the line count of sections.
    void texts_that_render_whole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("first_line");
        QTest::addColumn<int>("spans");
        QTest::newRow("a definition two sections later") << QByteArray("# A\n\n[x]\n\n# B\n\n[x]: /there\n") << 1 << 3 << 1;
        QTest::newRow("lone carriage return") << QByteArray("# A\ra\n\n# B\n\nb\n") << 2 << 4 << 0;
    }

    void texts_that_render_whole()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, block);
        QFETCH(int, first_line);
        QFETCH(int, spans);
        PreviewSections sections;
        sections.update(text);
        QCOMPARE(sections.sections().size(), size_t(1));
        const std::vector<PreviewBlock> blocks = sections.blocks();
        QCOMPARE(describe(blocks), describe(render_preview(text)));
        QVERIFY(blocks == render_preview(text));
        QCOMPARE(blocks.at(size_t(block)).first_line, first_line);
        QCOMPARE(blocks.at(size_t(block)).content.spans.size(), size_t(spans));
    }

    // Edits that do not fit the text make the sections forget it, rather
    // than render something else.
    void edits_that_do_not_fit_data()
    {
        QTest::addColumn<TextEdit>("edit");
        QTest::newRow("past the end") << TextEdit{20, 1, QString()};
        QTest::newRow("removing past the end") << TextEdit{5, 10, QString()};
        QTest::newRow("inside a surrogate pair") << TextEdit{4, 0, QStringLiteral("x")};
        QTest::newRow("removing half a surrogate pair") << TextEdit{3, 1, QString()};
        QTest::newRow("negative") << TextEdit{-1, 0, QStringLiteral("x")};
    }

    void edits_that_do_not_fit()
    {
        QFETCH(TextEdit, edit);
        const QString text = QStringLiteral("# a\U0001F600\n\nb\n"); // 9 units, the pair at 3
        PreviewSections sections;
        sections.update(text.toUtf8());
        QVERIFY(sections.apply({TextEdit{0, 0, QString()}}));
        QVERIFY(!sections.apply({edit}));
        QVERIFY(sections.sections().empty());
        QVERIFY(sections.text().isEmpty());
        // A whole text starts it over.
        sections.update(text.toUtf8());
        QVERIFY(sections.blocks() == render_preview(text.toUtf8()));
    }

private:
    std::vector<SpecExample> examples_;
};

QTEST_GUILESS_MAIN(TestPreviewSections)
#include "test_sections.moc"
