/*
 * Builds the HTML to load by inserting text at the document's first matching tags: the end link,
 * then fonts and print rules, then the base address. A missing tag skips its insertion. Each
 * position is looked up just before use, so earlier insertions cannot shift it.
 */
#include "export/pdf_page.h"

#include "export/export_fonts.h"

#include <QUrl>

namespace lumen {

namespace {

QByteArray attribute_escaped(QByteArray text)
{
    // Ampersands go first, or those added by the later replacements would be escaped again.
    return text.replace('&', "&amp;").replace('"', "&quot;").replace('<', "&lt;").replace('>', "&gt;");
}

QByteArray pt(double value) { return QByteArray::number(value, 'f', 0) + "pt"; }

QByteArray page_rules()
{
    // Hiding by visibility keeps each element's space, so the body's height is unchanged; the
    // relative body makes the link's bottom: 0 mean the body's end.
    return "body { position: relative; }\n"
           "a.lumen-page-end { display: none; position: absolute; left: 0; bottom: 0; "
           "width: 1px; height: 1px; }\n"
           "@media print and (min-height: "
        + pt(PdfPageLayout::MAX_PAGE_HEIGHT)
        + ") {\n"
          "  body * { visibility: hidden !important; }\n"
          "  a.lumen-page-end { display: block; visibility: visible !important; }\n"
          "}\n";
}

} // namespace

QByteArray pdf_page_html(const QByteArray &document, const QString &source_dir,
                         const QByteArray &end_marker_uri)
{
    // The document's frame is fixed, so its first <style>, </style> and <body>
    // are the frame's own: the Markdown comes after them.
    QByteArray page = document;
    const qsizetype body = page.indexOf("<body>\n");
    if (body >= 0)
        page.insert(body + 7, "<a class=\"lumen-page-end\" href=\"" + attribute_escaped(end_marker_uri) + "\"></a>");
    const qsizetype style_end = page.indexOf("</style>");
    if (style_end >= 0) page.insert(style_end, export_font_faces() + page_rules());
    if (!source_dir.isEmpty()) {
        const qsizetype style = page.indexOf("<style>");
        // The closing slash matters: against /docs/notes, pic.png would resolve to /docs/pic.png,
        // not /docs/notes/pic.png.
        const QByteArray base = QUrl::fromLocalFile(source_dir.endsWith(u'/') ? source_dir : source_dir + u'/').toEncoded();
        if (style >= 0) page.insert(style, "<base href=\"" + attribute_escaped(base) + "\">\n");
    }
    return page;
}

} // namespace lumen
