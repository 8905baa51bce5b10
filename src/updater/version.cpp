/*
 * Validates release numbers and orders them without converting them to integers. compare_versions
 * rejects invalid input first, because the splitting and comparing helpers rely on non-empty
 * components made of digits.
 */
#include "updater/version.h"

#include <QList>

namespace lumen {

namespace {

bool is_ascii_digit(QChar c)
{
    // Spelled out because QChar::isDigit also accepts digits of other scripts, which the text
    // comparison would misorder.
    return c >= u'0' && c <= u'9';
}

// Components without leading zeros, so numbers compare by length, then text,
// and no component can overflow an integer.
QList<QStringView> components(QStringView version)
{
    QList<QStringView> parts;
    for (QStringView part : version.tokenize(u'.')) {
        qsizetype zeros = 0;
        // Stops before the last digit, so "007" becomes "7" and "000" becomes "0", not an empty
        // part.
        while (zeros + 1 < part.size() && part[zeros] == u'0')
            ++zeros;
        parts.append(part.mid(zeros));
    }
    return parts;
}

int compare_component(QStringView a, QStringView b)
{
    // Without leading zeros the longer number is the larger one: "10" beats "9", though it sorts
    // first as text.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool is_valid_version(QStringView version)
{
    if (version.isEmpty() || version.size() > kMaxVersionLength)
        return false;
    bool component_has_digit = false;
    for (QChar c : version) {
        if (c == u'.') {
            // Catches a leading dot and a double one, as in ".1" and "1..2"; a trailing dot is
            // caught by the final return.
            if (!component_has_digit)
                return false;
            component_has_digit = false;
        } else if (is_ascii_digit(c)) {
            component_has_digit = true;
        } else {
            return false;
        }
    }
    return component_has_digit;
}

std::optional<int> compare_versions(QStringView a, QStringView b)
{
    if (!is_valid_version(a) || !is_valid_version(b))
        return std::nullopt;
    const QList<QStringView> left = components(a);
    const QList<QStringView> right = components(b);
    const qsizetype n = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Pads the shorter version: "1.2" against "1.2.1" compares 0 with 1 last and gives -1.
        const QStringView l = i < left.size() ? left[i] : QStringView(u"0");
        const QStringView r = i < right.size() ? right[i] : QStringView(u"0");
        if (const int c = compare_component(l, r); c != 0)
            return c;
    }
    return 0;
}

} // namespace lumen
