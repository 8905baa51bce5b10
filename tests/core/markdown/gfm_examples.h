#pragma once
// Reading the examples of the GitHub Flavored Markdown spec
// (tests/data/markdown/gfm-spec.txt, as shipped with Debian's cmark-gfm) and
// turning its reference HTML into the forms our outputs can be compared with.
#include <QByteArray>
#include <QFile>
#include <vector>

namespace lumen::test {

struct SpecExample {
    int number = 0;        // 1-based, in the order of the file, as the GFM spec numbers them
    int line = 0;          // line of the opening fence
    QByteArray extension;  // "", "table", "strikethrough", "autolink", "tagfilter", "disabled"
    QByteArray markdown;
    QByteArray html;
};

inline std::vector<SpecExample> load_spec_examples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray fence(32, '`');
    const QByteArray arrow("\xE2\x86\x92"); // the GFM spec writes tabs as U+2192
    std::vector<SpecExample> out;
    enum { Outside, Markdown, Html } state = Outside;
    SpecExample current;
    int line_number = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        ++line_number;
        QByteArray line = raw;
        line.replace(arrow, "\t");
        switch (state) {
        case Outside:
            if (raw.startsWith(fence + " example")) {
                current = SpecExample{};
                current.number = int(out.size()) + 1;
                current.line = line_number;
                current.extension = raw.mid(fence.size() + 8).trimmed();
                state = Markdown;
            }
            break;
        case Markdown:
            if (raw == ".") state = Html;
            else current.markdown += line + '\n';
            break;
        case Html:
            if (raw == fence) {
                out.push_back(current);
                state = Outside;
            } else {
                current.html += line + '\n';
            }
            break;
        }
    }
    return out;
}

// The reference prints tables one tag per line, omits an empty <tbody> and
// aligns cells with align="..."; our form (see html_body.h) keeps the head on
// one line, always has a body, and aligns with a style attribute. Only tables
// of the reference's own form are touched; raw HTML tables pass as written.
inline QByteArray normalise_reference_tables(const QByteArray &html)
{
    QByteArray out;
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = html.indexOf("<table>\n<thead>\n", pos);
        const qsizetype close = start < 0 ? -1 : html.indexOf("</table>", start);
        if (close < 0) break;
        out += html.mid(pos, start - pos);
        QByteArray table = html.mid(start, close - start + 8);
        table.replace("\n", "");
        table.replace("<th align=\"", "<th style=\"text-align: ");
        table.replace("<td align=\"", "<td style=\"text-align: ");
        if (!table.contains("<tbody>")) table.replace("</table>", "<tbody></tbody></table>");
        const qsizetype body = table.indexOf("<tbody>") + 7;
        QByteArray rows = table.mid(body);
        rows.replace("</tr>", "</tr>\n");
        out += table.left(body) + '\n' + rows;
        pos = close + 8;
    }
    return out + html.mid(pos);
}

inline QByteArray collapse_whitespace(const QByteArray &text)
{
    return text.simplified();
}

// The characters a reader sees: tags dropped, the four entities the reference
// writes decoded, whitespace collapsed.
inline QByteArray html_text_content(const QByteArray &html)
{
    QByteArray text;
    bool in_tag = false;
    for (char c : html) {
        if (c == '<') in_tag = true;
        else if (c == '>' && in_tag) in_tag = false;
        else if (!in_tag) text += c;
    }
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    return collapse_whitespace(text);
}

} // namespace lumen::test
