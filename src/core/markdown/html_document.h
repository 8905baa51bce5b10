#pragma once
// The standalone HTML document of the exports: a fixed frame with an embedded,
// light-only stylesheet around the rendered body. The PDF export renders this
// same document, so these bytes decide the look of both.
#include <QByteArray>
#include <string_view>

namespace lumen {

// The frame, concatenated with nothing added:
// head + EXPORT_STYLESHEET + body_open + <body> + close.
struct HtmlDocumentTemplate {
    std::string_view head;      // doctype to the opening <style> tag; no <title>
    std::string_view body_open; // closes the style and head, opens <body>
    std::string_view close;     // no line feed after the last tag
};

inline constexpr HtmlDocumentTemplate HTML_DOCUMENT_TEMPLATE{
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n<style>",
    "</style>\n</head>\n<body>\n",
    "\n</body>\n</html>",
};

// ASCII, a leading line feed, then 85 lines each ending in a line feed.
extern const std::string_view EXPORT_STYLESHEET;

// Markdown to the whole document (UTF-8, line feeds, no byte-order mark).
QByteArray markdown_to_html_doc(const QByteArray &markdown);

} // namespace lumen
