/*
 * Renders Markdown as HTML in one pass: the parser walks the document and calls a sink, which
 * appends to a single byte buffer as nodes are entered and left. An opening tag is written on
 * enter, the content by the calls in between, and the closing tag on exit. The state carried
 * between calls is the image depth, which suppresses tags while alt text is gathered, and the
 * current table's section, column and alignments. The buffer is moved out once the walk has ended.
 */
#include "core/markdown/html_body.h"

#include "core/markdown/markdown_parser.h"

#include <array>
#include <charconv>
#include <vector>

namespace lumen {

namespace {

using markdown::Element;
using markdown::Node;

// Built at compile time and indexed by byte value. Bytes from 0x80 up stay false, so UTF-8
// sequences pass through escaping unchanged.
constexpr std::array<bool, 256> html_special = [] {
    std::array<bool, 256> t{};
    t['"'] = t['&'] = t['<'] = t['>'] = true;
    return t;
}();

// Characters a link destination keeps as they are: letters, digits and
// -_.+!*(),%#@?=;:/$~ . '&' and '\'' become entities, all others %XX.
constexpr std::array<bool, 256> href_safe = [] {
    // '%' is in the set, so a destination that is already encoded is not encoded twice: "a%20b"
    // stays as it is, while "a b" becomes "a%20b".
    std::array<bool, 256> t{};
    for (int c = '0'; c <= '9'; ++c) t[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
    for (unsigned char c : std::string_view("-_.+!*(),%#@?=;:/$~")) t[c] = true;
    return t;
}();

// Plain comparisons do not depend on the C locale and are well defined for negative char values,
// unlike std::isspace.
bool is_cmark_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Relies on balanced enter and exit calls: the image depth and the table flags are set in one and
// undone or read in the other.
class HtmlSink final : public markdown::Sink {
public:
    // Reserves a quarter more than the source plus 64 bytes for tags, so 1000 bytes of Markdown
    // reserve 1314. It is only a hint; the buffer grows past it when needed.
    explicit HtmlSink(qsizetype size_hint) { out_.reserve(size_hint + size_hint / 4 + 64); }

    // Empties the sink, so call it once, after the walk.
    QByteArray take() { return std::move(out_); }

    void enter(const Node &node) override
    {
        // Inside alt text no tags may appear, so other nodes are skipped here and only their text
        // arrives through text(). Nested images are counted so that the matching exit can be
        // found.
        if (image_depth_ > 0) {
            if (node.element == Element::Image) ++image_depth_;
            return;
        }
        switch (node.element) {
        case Element::Paragraph: cr(); put("<p>"); break;
        case Element::Heading:
            cr();
            put("<h");
            // Adding to '0' gives one digit, which holds for Markdown's heading levels 1 to 6.
            put_char(char('0' + node.heading_level));
            put_char('>');
            break;
        case Element::BlockQuote: cr(); put("<blockquote>\n"); break;
        case Element::CodeBlock: {
            cr();
            const std::string_view info = node.info;
            if (info.empty()) {
                put("<pre><code>");
                break;
            }
            // Stops at the first white space: "cpp numbered" gives the class language-cpp.
            std::size_t word = 0;
            while (word < info.size() && !is_cmark_space(info[word])) ++word;
            put("<pre><code class=\"language-");
            escape(info.substr(0, word));
            put("\">");
            break;
        }
        case Element::HtmlBlock: cr(); break;
        case Element::List:
            cr();
            if (!node.ordered) {
                put("<ul>\n");
            } else if (node.list_start == 1) {
                put("<ol>\n");
            } else {
                put("<ol start=\"");
                put_number(node.list_start);
                put("\">\n");
            }
            break;
        case Element::ListItem: cr(); put("<li>"); break;
        case Element::Table:
            cr();
            put("<table>");
            body_open_ = false;
            // Kept for the cells, which look up their alignment by column in later calls.
            alignments_.assign(node.alignments.begin(), node.alignments.end());
            break;
        case Element::TableHead:
            put("<thead><tr>");
            in_head_ = true;
            column_ = 0;
            break;
        case Element::TableRow:
            open_body();
            put("<tr>");
            column_ = 0;
            break;
        case Element::TableCell: {
            put(in_head_ ? "<th" : "<td");
            // A cell beyond the known columns gets no alignment instead of reading past the
            // vector's end.
            const TableAlignment a = column_ < alignments_.size() ? alignments_[column_] : TableAlignment::None;
            ++column_;
            switch (a) {
            case TableAlignment::Left: put(" style=\"text-align: left\""); break;
            case TableAlignment::Center: put(" style=\"text-align: center\""); break;
            case TableAlignment::Right: put(" style=\"text-align: right\""); break;
            case TableAlignment::None: break;
            }
            put_char('>');
            break;
        }
        case Element::Emphasis: put("<em>"); break;
        case Element::Strong: put("<strong>"); break;
        case Element::Strikethrough: put("<del>"); break;
        case Element::Link:
            put("<a href=\"");
            escape_href(node.url);
            if (!node.title.empty()) {
                put("\" title=\"");
                escape(node.title);
            }
            put("\">");
            break;
        case Element::Image:
            put("<img src=\"");
            escape_href(node.url);
            put("\" alt=\"");
            // The alt attribute is left open here; everything up to the matching exit is written
            // into it.
            image_depth_ = 1;
            break;
        default: break;
        }
    }

    void exit(const Node &node) override
    {
        // For an image b inside the alt text of an image a, the depth goes 1, 2, 1, 0. The inner
        // exit returns at 1, and only the outer one reaches the switch and closes the tag.
        if (image_depth_ > 0) {
            if (node.element != Element::Image) return;
            if (--image_depth_ > 0) return;
        }
        switch (node.element) {
        case Element::Paragraph: put("</p>\n"); break;
        case Element::Heading:
            put("</h");
            put_char(char('0' + node.heading_level));
            put(">\n");
            break;
        case Element::BlockQuote: cr(); put("</blockquote>\n"); break;
        case Element::CodeBlock: put("</code></pre>\n"); break;
        case Element::HtmlBlock: cr(); break;
        case Element::List: put(node.ordered ? "</ol>\n" : "</ul>\n"); break;
        case Element::ListItem: put("</li>\n"); break;
        case Element::Table:
            open_body();
            put("</tbody></table>\n");
            break;
        case Element::TableHead:
            put("</tr></thead>");
            in_head_ = false;
            open_body();
            break;
        case Element::TableRow: put("</tr>\n"); break;
        case Element::TableCell: put(in_head_ ? "</th>" : "</td>"); break;
        case Element::Emphasis: put("</em>"); break;
        case Element::Strong: put("</strong>"); break;
        case Element::Strikethrough: put("</del>"); break;
        case Element::Link: put("</a>"); break;
        case Element::Image:
            // The title can only be written now, since the alt text came between enter and exit.
            // The first quote ends the alt attribute.
            if (!node.title.empty()) {
                put("\" title=\"");
                escape(node.title);
            }
            put("\" />");
            break;
        default: break;
        }
    }

    void text(std::string_view text) override { escape(text); }

    void inline_code(std::string_view code) override
    {
        if (image_depth_ > 0) return escape(code);
        put("<code>");
        escape(code);
        put("</code>");
    }

    // An image's alt attribute is plain text, so markup inside it is escaped.
    void raw_html(std::string_view html) override
    {
        if (image_depth_ > 0) escape(html);
        else put(html);
    }

    // A line break within alt text becomes a space, which keeps words apart without breaking the
    // attribute over lines.
    void soft_break() override { put_char(image_depth_ > 0 ? ' ' : '\n'); }
    void hard_break() override
    {
        if (image_depth_ > 0) put_char(' ');
        else put("<br />\n");
    }

    void thematic_break(const markdown::Node &) override
    {
        cr();
        put("<hr />\n");
    }

private:
    void put(std::string_view s) { out_.append(s.data(), qsizetype(s.size())); }
    void put_char(char c) { out_.append(c); }

    void put_number(int n)
    {
        // Sixteen characters hold any 32-bit int, at most 11 with the sign. to_chars writes no
        // terminator, so the length comes from its end pointer.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        put(std::string_view(digits, std::size_t(end - digits)));
    }

    // A line break unless the output is empty or already ends with one.
    void cr()
    {
        if (!out_.isEmpty() && out_.back() != '\n') out_.append('\n');
    }

    // Called at the end of the head, at each row and at the end of the table; the flag lets only
    // the first call write. A table with a head and no rows therefore still gets a matching tbody
    // pair.
    void open_body()
    {
        if (body_open_) return;
        put("<tbody>\n");
        body_open_ = true;
    }

    // Copies unchanged stretches whole and replaces only the special bytes: "a<b" is written as
    // "a", "&lt;", "b". Quotes are included because the same function fills attribute values.
    void escape(std::string_view s)
    {
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The cast keeps the index within 0 to 255; a plain char may be negative for non-ASCII
            // bytes.
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (!html_special[c]) continue;
            put(s.substr(run, i - run));
            switch (c) {
            case '"': put("&quot;"); break;
            case '&': put("&amp;"); break;
            case '<': put("&lt;"); break;
            default: put("&gt;"); break;
            }
            run = i + 1;
        }
        put(s.substr(run));
    }

    // Works byte by byte, so a character of several UTF-8 bytes gives several groups: "é" (C3 A9)
    // becomes "%C3%A9". A double quote becomes "%22" and so cannot end the attribute.
    void escape_href(std::string_view s)
    {
        static constexpr char hex[] = "0123456789ABCDEF";
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (href_safe[c]) continue;
            put(s.substr(run, i - run));
            if (c == '&') {
                put("&amp;");
            } else if (c == '\'') {
                put("&#x27;");
            } else {
                const char escaped[3] = {'%', hex[c >> 4], hex[c & 0xF]};
                put(std::string_view(escaped, 3));
            }
            run = i + 1;
        }
        put(s.substr(run));
    }

    QByteArray out_;
    // Counts nested images, so a plain flag would not do.
    int image_depth_ = 0; // > 0: inside an image's alt text
    bool in_head_ = false;
    // Reset when a table is entered. One set of table state is enough, since Markdown table cells
    // hold only inline content.
    bool body_open_ = false;
    std::size_t column_ = 0;
    std::vector<TableAlignment> alignments_;
};

} // namespace

// The view refers to the caller's bytes without copying them; they stay alive for the whole walk.
QByteArray markdown_to_html_body(const QByteArray &markdown)
{
    HtmlSink sink(markdown.size());
    markdown::walk_markdown(std::string_view(markdown.constData(), std::size_t(markdown.size())), sink);
    return sink.take();
}

} // namespace lumen
