/*
 * Builds a complete HTML page by placing the rendered Markdown in a fixed frame, with the
 * stylesheet written into the page itself, so no separate style file is needed. The parts go out
 * in one order: head, stylesheet, body opening, rendered body, close. The stylesheet carries no
 * tags of its own, so the frame parts on either side of it have to supply them.
 */
#include "core/markdown/html_document.h"

#include "core/markdown/html_body.h"

namespace lumen {

// Fonts: the PDF export registers Geist and Geist Mono; a browser uses them
// only where installed and falls back to the families listed after them.
const std::string_view EXPORT_STYLESHEET = R"css(
* { box-sizing: border-box; margin: 0; padding: 0; }

body {
    font-family: 'Geist', 'Helvetica Neue', Helvetica, Arial, sans-serif;
    font-size: 15px;
    line-height: 1.75;
    color: #1a1a1a;
    background: #ffffff;
    padding: 40px 52px;
}

h1 {
    font-size: 26px;
    font-weight: 700;
    color: #0d0d0d;
    margin: 0 0 14px;
    padding-bottom: 10px;
    border-bottom: 2px solid #cecece;
    line-height: 1.25;
}
h2 {
    font-size: 20px;
    font-weight: 600;
    color: #111111;
    margin: 28px 0 10px;
    padding-bottom: 6px;
    border-bottom: 1px solid #e3e3e3;
    line-height: 1.3;
}
h3 { font-size: 17px; font-weight: 600; color: #111111; margin: 22px 0 8px; line-height: 1.35; }
h4 { font-size: 15px; font-weight: 600; color: #222222; margin: 18px 0 6px; }
h5 { font-size: 14px; font-weight: 600; color: #333333; margin: 14px 0 4px; }
h6 { font-size: 13px; font-weight: 600; color: #666666; margin: 12px 0 4px; }

p { margin-bottom: 12px; }

a { color: #1a56db; text-decoration: underline; }
strong { font-weight: 700; }
em { font-style: italic; }
del { text-decoration: line-through; color: #888888; }

code {
    font-family: 'Geist Mono', 'Menlo', 'Monaco', monospace;
    font-size: 12.5px;
    background: #f0f0f0;
    padding: 1px 5px;
}

pre {
    font-family: 'Geist Mono', 'Menlo', 'Monaco', monospace;
    font-size: 12.5px;
    line-height: 1.55;
    background: #f6f6f6;
    border-left: 3px solid #c8c8c8;
    padding: 14px 18px;
    margin: 0 0 16px;
    word-break: break-all;
    overflow-wrap: break-word;
}
pre code { background: none; padding: 0; font-size: inherit; }

blockquote {
    border-left: 4px solid #c8c8c8;
    margin: 0 0 14px;
    padding: 4px 0 4px 16px;
    color: #666666;
    font-style: italic;
}

ul, ol { padding-left: 22px; margin-bottom: 12px; }
li { margin-bottom: 4px; line-height: 1.7; }
li > ul, li > ol { margin-top: 4px; margin-bottom: 0; }

hr { border: none; border-top: 1px solid #e0e0e0; margin: 20px 0; }

table {
    border-collapse: collapse;
    width: 100%;
    margin-bottom: 14px;
    font-size: 13px;
}
th, td { border: 1px solid #d8d8d8; padding: 7px 12px; text-align: left; }
th { background: #f2f2f2; font-weight: 600; color: #111111; }

img { max-width: 100%; height: auto; }
)css";

// The body goes in as it is, because it is already HTML; escaping it here would show its tags as
// text. An empty body still gives a whole page with its styles.
QByteArray markdown_to_html_doc(const QByteArray &markdown)
{
    // Rendered first, so that its size can be counted in the reservation below.
    const QByteArray body = markdown_to_html_body(markdown);
    const HtmlDocumentTemplate &frame = HTML_DOCUMENT_TEMPLATE;
    QByteArray doc;
    // The sum covers all five parts, so the appends that follow fit without reallocating. Keep it
    // in step when a part is added.
    doc.reserve(qsizetype(frame.head.size() + EXPORT_STYLESHEET.size() + frame.body_open.size()
                          + frame.close.size()) + body.size());
    // Each view carries its own length, so the appends do not depend on a terminating null.
    for (std::string_view part : {frame.head, EXPORT_STYLESHEET, frame.body_open})
        doc.append(part.data(), qsizetype(part.size()));
    doc.append(body);
    doc.append(frame.close.data(), qsizetype(frame.close.size()));
    return doc;
}

} // namespace lumen
