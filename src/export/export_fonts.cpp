/*
 * Turns the bundled font files into one CSS string, each face inlined as base64 so that the page
 * loads no font file of its own. The string is built on the first call of export_font_faces() and
 * shared from then on.
 */
#include "export/export_fonts.h"

#include <QFile>

namespace lumen {

namespace {

// `file` is a name under :/fonts/; the other fields go into the rule as they stand, so they must
// describe the face in that file.
struct Face {
    const char *file;
    const char *family;
    int weight;
    const char *style;
};

// The stylesheet asks for 400, 600 (headings, table heads) and 700 (h1,
// strong), italic in quotes and em. Mono has no SemiBold; 600 falls to Bold.
constexpr Face FACES[] = {
    {"Geist-Regular.ttf", "Geist", 400, "normal"},
    {"Geist-SemiBold.ttf", "Geist", 600, "normal"},
    {"Geist-Bold.ttf", "Geist", 700, "normal"},
    {"Geist-Italic.ttf", "Geist", 400, "italic"},
    {"Geist-SemiBoldItalic.ttf", "Geist", 600, "italic"},
    {"Geist-BoldItalic.ttf", "Geist", 700, "italic"},
    {"GeistMono-Regular.ttf", "Geist Mono", 400, "normal"},
    {"GeistMono-Bold.ttf", "Geist Mono", 700, "normal"},
    {"GeistMono-Italic.ttf", "Geist Mono", 400, "italic"},
};

QByteArray build_font_faces()
{
    QByteArray css;
    for (const Face &face : FACES) {
        QFile file(QStringLiteral(":/fonts/") + QLatin1StringView(face.file));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray data = file.readAll();
        // An empty file would yield a rule with no font data, so it is skipped like one that
        // cannot be opened.
        if (data.isEmpty()) continue;
        css += "@font-face { font-family: '" + QByteArray(face.family) + "'; font-weight: "
               + QByteArray::number(face.weight) + "; font-style: " + face.style
               + "; src: url(data:font/ttf;base64," + data.toBase64() + ") format('truetype'); }\n";
    }
    return css;
}

} // namespace

const QByteArray &export_font_faces()
{
    // A local static is initialised once, even with several threads calling, and the returned
    // reference stays valid.
    static const QByteArray css = build_font_faces();
    return css;
}

} // namespace lumen
