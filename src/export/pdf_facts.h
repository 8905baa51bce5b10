#pragma once
// Reads back the few facts the PDF renderer needs from a PDF that Chromium's
// printer wrote. Its objects are plain text (only page contents are
// compressed), so a scan for the keys is enough; this is no general PDF parser.
#include <QByteArray>
#include <optional>

namespace lumen {

int pdf_page_count(const QByteArray &pdf);

// The height of the first page's media box, in points.
std::optional<double> pdf_first_page_height(const QByteArray &pdf);

// The lower edge (points from the bottom of its page) of the link annotation
// whose URI is exactly `uri`.
std::optional<double> pdf_link_bottom(const QByteArray &pdf, const QByteArray &uri);

} // namespace lumen
