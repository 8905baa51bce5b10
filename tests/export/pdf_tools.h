#pragma once
// Poppler's command-line tools, so the PDF tests read the files with a reader
// of their own rather than with the code under test.
#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace lumen::test {

// Fails the test run when the poppler tools are missing (scripts/setup-deps.sh
// installs them).
QString run_pdf_tool(const QString &tool, const QStringList &args);

struct PdfInfo {
    int pages = 0;
    QSizeF page_size; // points
};
PdfInfo pdf_info(const QString &path);

// The font names pdffonts lists, subset tags stripped ("Geist-Regular", ...).
QStringList pdf_fonts(const QString &path);

struct PdfWord {
    QString text;
    QRectF box; // points, y downwards from the top of the page
};
QList<PdfWord> pdf_words(const QString &path);

} // namespace lumen::test
