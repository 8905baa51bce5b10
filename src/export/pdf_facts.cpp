/*
 * Finds facts in a PDF by searching its bytes for literal keys, without following object
 * references. The page height and the link edge both come from one helper that reads a four-number
 * array within a limit, and a missing or malformed array gives no value.
 */
#include "export/pdf_facts.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cctype>

namespace lumen {

namespace {

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The four numbers of the array that follows `key` at or after `from`,
// before `limit`.
std::optional<std::array<double, 4>> box_after(const QByteArray &pdf, const char *key, qsizetype from,
                                               qsizetype limit)
{
    const qsizetype at = pdf.indexOf(key, from);
    if (at < 0 || at >= limit) return std::nullopt;
    const qsizetype open = pdf.indexOf('[', at);
    const qsizetype close = pdf.indexOf(']', open);
    if (open < 0 || close < 0 || close > limit) return std::nullopt;
    const QList<QByteArray> parts = pdf.mid(open + 1, close - open - 1).simplified().split(' ');
    if (parts.size() != 4) return std::nullopt;
    std::array<double, 4> box{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        box[size_t(i)] = parts[i].toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    return box;
}

} // namespace

int pdf_page_count(const QByteArray &pdf)
{
    static const QByteArray key = "/Type /Page";
    int count = 0;
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype next = at + key.size();
        if (next >= pdf.size() || !is_name_char(pdf[next])) ++count; // not "/Pages"
    }
    return count;
}

std::optional<double> pdf_first_page_height(const QByteArray &pdf)
{
    const auto box = box_after(pdf, "/MediaBox", 0, pdf.size());
    if (!box) return std::nullopt;
    // Corners are x1 y1 x2 y2: [0 0 595 842] gives 842 - 0 = 842.
    return (*box)[3] - (*box)[1];
}

std::optional<double> pdf_link_bottom(const QByteArray &pdf, const QByteArray &uri)
{
    // The closing parenthesis makes the match exact: without it, a:1 would also find a:12.
    const qsizetype at = pdf.indexOf("/URI (" + uri + ')');
    if (at < 0) return std::nullopt;
    // Searching from the enclosing object's start up to the URI keeps out earlier objects'
    // rectangles; one written after the URI is not found.
    const qsizetype object = pdf.lastIndexOf(" obj", at);
    const auto rect = box_after(pdf, "/Rect", object < 0 ? 0 : object, at);
    if (!rect) return std::nullopt;
    return std::min((*rect)[1], (*rect)[3]);
}

} // namespace lumen
