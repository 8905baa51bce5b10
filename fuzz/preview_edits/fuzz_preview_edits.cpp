// A document and a sequence of edits, both from the input. After each batch
// of edits the sectioned render, handed the edits as the render thread is,
// must show exactly what a whole render of the new text shows: every
// piece's kind, text, spans, styles and source lines, and the plain text.
#include "core/markdown/blocks.h"
#include "fuzz_check.h"
#include "preview/sectioned_render.h"
#include "preview/plain_text.h"
#include "support/preview_describe.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace lumen;

namespace {

// Text that opens and closes sections and blocks, so that short inputs reach
// the joins between sections.
const char *const TOKENS[] = {"\n", "\n\n", "# h\n", "## ", "---\n", "```\n", "~~~", "    ", "- ", "1. ", "> ",
                              "[x]: /u\n", "[x]", "| a | b |\n|---|:-:|\n", "| c |", "*", "**", "`", "<div>\n",
                              "\r\n", "\xF0\x9F\x98\x80", "\t", "===\n", "-->\n"};

QString added_text(FuzzedDataProvider &in)
{
    if (in.ConsumeBool()) return QString::fromUtf8(TOKENS[in.ConsumeIntegralInRange<size_t>(0, std::size(TOKENS) - 1)]);
    return QString::fromUtf8(in.ConsumeRandomLengthString(48));
}

void check_same(const PreviewDocument &got, const QString &text, const Palette &palette)
{
    const PreviewContent want = compile_preview(render_preview(text.toUtf8()));
    std::vector<RunStyle> got_styles, want_styles;
    FUZZ_CHECK(test::describe_document(got, got_styles) == test::describe_content(want, want_styles));
    FUZZ_CHECK(got_styles == want_styles);
    const PreviewDocument whole = PreviewDocument::whole(want, palette);
    FUZZ_CHECK(PlainTextIndex(got).text() == PlainTextIndex(whole).text());
    FUZZ_CHECK(content_end(got) == content_end(whole));
    for (int i = 0; i < got.piece_count(); ++i) FUZZ_CHECK(block_of_piece(got, i) == block_of_piece(whole, i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Palette palette = Palette::for_mode(false);
    FuzzedDataProvider in(data, size);
    QString text = QString::fromUtf8(in.ConsumeRandomLengthString(4096));
    SectionedRender render;
    FUZZ_CHECK(render.render({1, text, std::nullopt}, palette));
    for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
        std::vector<TextEdit> edits;
        bool whole = false;
        const int batch = in.ConsumeIntegralInRange(1, 4);
        for (int e = 0; e < batch && in.remaining_bytes() > 0; ++e) {
            TextEdit edit;
            edit.from = in.ConsumeIntegralInRange<qsizetype>(0, text.size());
            edit.removed = in.ConsumeIntegralInRange<qsizetype>(0, std::min<qsizetype>(text.size() - edit.from, 80));
            edit.added = added_text(in);
            text.replace(edit.from, edit.removed, edit.added);
            // What the tabs do: an edit beside half a surrogate pair goes as the whole text.
            whole = whole || edit.touches_surrogate(text);
            edits.push_back(std::move(edit));
        }
        std::optional<PreviewDocument> got;
        if (!whole) got = render.render({0, {}, std::move(edits)}, palette);
        if (!got) got = render.render({0, text, std::nullopt}, palette);
        FUZZ_CHECK(got);
        check_same(*got, text, palette);
        render.recycle(std::move(*got));
    }
    return 0;
}
