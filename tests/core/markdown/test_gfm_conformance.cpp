// The examples of the GFM spec (gfm-spec.txt, as shipped with cmark-gfm), run through
// both outputs:
// - the HTML body must equal the reference HTML (tables compared in our form);
// - the preview's text must equal the text a reader sees in the reference HTML,
//   for examples without raw HTML or images (which the preview hides or shows
//   differently by design).
// Every example goes through both renderers, so none may crash either.
// Examples of extensions that are off must differ from their reference.
#include "core/markdown/html_body.h"
#include "core/markdown/markdown_parser.h"
#include "core/markdown/blocks.h"
#include "core/markdown/gfm_examples.h"

#include <QtTest>
#include <cctype>
#include <map>

using namespace lumen;
using namespace lumen::test;

namespace {

// Extensions that are off in our dialect: their examples expect output we
// must not produce ("disabled" holds the task-list examples).
bool extension_is_off(const QByteArray &extension)
{
    return extension == "autolink" || extension == "tagfilter" || extension == "disabled";
}

// Examples whose reference HTML we knowingly do not reproduce, with the reason.
const std::map<int, const char *> html_expected_failures = {
};

const std::map<int, const char *> preview_expected_failures = {
};

class FeatureScan final : public markdown::Sink {
public:
    bool raw_html_or_image = false;
    void enter(const markdown::Node &n) override { raw_html_or_image |= n.element == markdown::Element::Image; }
    void exit(const markdown::Node &) override {}
    void text(std::string_view) override {}
    void inline_code(std::string_view) override {}
    void raw_html(std::string_view) override { raw_html_or_image = true; }
    void soft_break() override {}
    void hard_break() override {}
    void thematic_break(const markdown::Node &) override {}
};

bool has_raw_html_or_image(const QByteArray &markdown)
{
    FeatureScan scan;
    markdown::walk_markdown(std::string_view(markdown.constData(), std::size_t(markdown.size())), scan);
    return scan.raw_html_or_image;
}

// A block's text as a reader sees it: inline code without the padding spaces
// the preview draws around it.
QByteArray visible_text(const StyledText &t)
{
    QByteArray out;
    qsizetype pos = 0;
    for (const StyledSpan &span : t.spans) {
        if (!span.style.background) continue;
        out += t.text.mid(pos, span.start - pos);
        out += t.text.mid(span.start + 1, span.end - span.start - 2);
        pos = span.end;
    }
    return out + t.text.mid(pos);
}

QByteArray without_marker(QByteArray text)
{
    static const QByteArray bullet("\xE2\x80\xA2 ");
    if (text.startsWith(bullet)) return text.mid(bullet.size());
    qsizetype digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    if (digits > 0 && text.mid(digits, 2) == ". ") return text.mid(digits + 2);
    return text;
}

QByteArray preview_text(const std::vector<PreviewBlock> &blocks)
{
    QByteArray out;
    for (const PreviewBlock &b : blocks) {
        switch (b.kind) {
        case BlockKind::ListItem: out += without_marker(visible_text(b.content)); break;
        case BlockKind::CodeBlock: out += b.content.text; break;
        case BlockKind::Table:
            for (const TableRow &row : b.rows)
                for (const StyledText &cell : row.cells) out += visible_text(cell) + ' ';
            break;
        default: out += visible_text(b.content); break;
        }
        out += ' ';
    }
    return collapse_whitespace(out);
}

int html_compared = 0, html_matched = 0;
int preview_compared = 0, preview_matched = 0;

} // namespace

class TestGfmConformance : public QObject {
    Q_OBJECT
    std::vector<SpecExample> examples_;

private slots:
    void initTestCase()
    {
        examples_ = load_spec_examples(QStringLiteral(LUMEN_TEST_DATA "/markdown/gfm-spec.txt"));
        // The file holds 673 examples; a short read would silently shrink the check.
        QCOMPARE(int(examples_.size()), 673);
    }

    void html_matches_reference_data()
    {
        QTest::addColumn<int>("index");
        for (const SpecExample &e : examples_) {
            const QByteArray tag = e.extension.isEmpty() ? QByteArray() : " " + e.extension;
            QTest::addRow("example %d%s (line %d)", e.number, tag.constData(), e.line) << int(e.number - 1);
        }
    }
    void html_matches_reference()
    {
        QFETCH(int, index);
        const SpecExample &e = examples_[std::size_t(index)];
        const QByteArray body = markdown_to_html_body(e.markdown);
        const QByteArray expected = normalise_reference_tables(e.html);
        if (extension_is_off(e.extension)) {
            // The reference shows the extension at work; an extension switched
            // on by mistake would reproduce it.
            QVERIFY2(body != expected, "an extension that is off changed the output");
            return;
        }
        ++html_compared;
        html_matched += body == expected;
        if (auto it = html_expected_failures.find(e.number); it != html_expected_failures.end())
            QEXPECT_FAIL("", it->second, Continue);
        QCOMPARE(body, expected);
    }

    void preview_text_matches_reference_data() { html_matches_reference_data(); }
    void preview_text_matches_reference()
    {
        QFETCH(int, index);
        const SpecExample &e = examples_[std::size_t(index)];
        const auto blocks = render_preview(e.markdown);
        // Both outputs come from one parse: the HTML rows already prove an
        // extension that is off stays off, and a link's text reads the same
        // whether or not it became a link.
        if (extension_is_off(e.extension))
            QSKIP("extension off: its effect shows in the HTML rows, not in the visible text");
        if (has_raw_html_or_image(e.markdown))
            QSKIP("raw HTML is hidden and images show as their own block in the preview");
        const QByteArray text = preview_text(blocks);
        const QByteArray expected = html_text_content(e.html);
        ++preview_compared;
        preview_matched += text == expected;
        if (auto it = preview_expected_failures.find(e.number); it != preview_expected_failures.end())
            QEXPECT_FAIL("", it->second, Continue);
        QCOMPARE(text, expected);
    }

    void cleanupTestCase()
    {
        qInfo("HTML: %d of %d compared examples match; preview text: %d of %d", html_matched,
              html_compared, preview_matched, preview_compared);
    }
};

QTEST_GUILESS_MAIN(TestGfmConformance)
#include "test_gfm_conformance.moc"
