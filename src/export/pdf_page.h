#pragma once
// How the export document is laid out on the PDF page, and the HTML the PDF
// renderer loads for it.
//
// CSS pixels print at 0.75 pt (96 px to the inch, as browsers print), so the
// stylesheet's 15 px body text comes out at 11.25 pt. The side margins put the
// text, inside the body's 52 px padding, in a 451 pt column one inch (72 pt)
// from either edge. The page is as tall as the laid-out document (its
// padding included) plus 96 pt: 48 pt above it and at least 48 pt below.
#include "export/pdf_renderer.h"

#include <QByteArray>
#include <QString>

namespace lumen {

struct PdfPageLayout {
    static constexpr double PT_PER_PX = 0.75;
    static constexpr double BODY_SIDE_PADDING_PX = 52; // from the export stylesheet
    static constexpr double SIDE_MARGIN = 33;
    static constexpr double TOP_MARGIN = PdfGeometry::BOTTOM_ALLOWANCE / 2;
    // Print lays the document out in a column of whole CSS pixels (705 for
    // the 529 pt between the margins, not 705.33) and scales that column to
    // fill the width between the margins, so a printed pixel is a little
    // more than PT_PER_PX.
    static constexpr double CONTENT_WIDTH_PT = PdfGeometry::PAGE_WIDTH - 2 * SIDE_MARGIN;
    static constexpr double CONTENT_WIDTH_PX = double(int(CONTENT_WIDTH_PT / PT_PER_PX));
    static constexpr double PRINTED_PT_PER_PX = CONTENT_WIDTH_PT / CONTENT_WIDTH_PX;
    // When the document cannot be measured by script, the renderer first
    // prints it onto a page this tall to measure it.
    // The engine hangs on pages past 2^24 of its 1/300-inch units (about
    // 4,000,000 pt).
    static constexpr double MEASURING_PAGE_HEIGHT = 3'200'000;
    // No page may be taller: room for about 1.4 MB of Markdown. The end
    // marker prints on pages whose media height reaches this; the engine
    // reports a page's media height at some fraction of the page (0.56 in
    // Qt 6.4), so a final page never qualifies and the measuring page does
    // for any fraction down to a half.
    static constexpr double MAX_PAGE_HEIGHT = 1'500'000;
};

static_assert(PdfPageLayout::MEASURING_PAGE_HEIGHT / 2 > PdfPageLayout::MAX_PAGE_HEIGHT);
static_assert(PdfGeometry::PAGE_WIDTH - 2 * PdfPageLayout::SIDE_MARGIN
                  - 2 * PdfPageLayout::BODY_SIDE_PADDING_PX * PdfPageLayout::PT_PER_PX
              == PdfGeometry::TEXT_WIDTH);

// The export document as the renderer loads it: the bundled fonts as
// @font-face rules, a <base> for the document's folder (when there is one), and
// an end marker, a 1 px link to `end_marker_uri` at the bottom of the body
// that prints only on the measuring page, where its link rectangle in the PDF
// tells where the document ends. It sits right after <body>, so that
// unclosed raw HTML in the document cannot swallow it.
QByteArray pdf_page_html(const QByteArray &document, const QString &source_dir,
                         const QByteArray &end_marker_uri);

} // namespace lumen
