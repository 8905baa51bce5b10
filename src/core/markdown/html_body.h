#pragma once
// Markdown to HTML in the CommonMark reference rendering (escaping, link
// destinations percent-encoded by its rules, tight lists, line breaks), with
// the program's own forms for the extensions:
// - strikethrough as <del>;
// - tables as "<table><thead><tr>" + header cells + "</tr></thead><tbody>\n",
//   one "<tr>...</tr>\n" per body row, "</tbody></table>\n"; cells of an
//   aligned column carry ` style="text-align: left|center|right"`;
// - fenced code with an info string opens <pre><code class="language-WORD">
//   with the info string's first word.
// Raw HTML passes through unchanged: the document is the user's own and is
// exported for the user.
#include <QByteArray>

namespace lumen {

QByteArray markdown_to_html_body(const QByteArray &markdown);

} // namespace lumen
