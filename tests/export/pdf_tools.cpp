/*
 * Runs a command-line tool and turns what it prints into page counts, font names and word boxes.
 * The readers below hand their arguments to run_pdf_tool, which blocks until the tool ends or its
 * wait runs out and returns standard output decoded as UTF-8. They then pick fields out by
 * pattern, column or XML element, so they depend on the layout poppler prints. No state is kept
 * between calls.
 */
#include "pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace lumen::test {

QString run_pdf_tool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForStarted(10000))
        qFatal("%s is missing: install poppler-utils (scripts/setup-deps.sh)", qPrintable(tool));
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

PdfInfo pdf_info(const QString &path)
{
    const QString out = run_pdf_tool(QStringLiteral("pdfinfo"), {path});
    PdfInfo info;
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(out);
    // A field whose line is not found keeps its default, so 0 pages means that no "Pages:" line
    // was read.
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.e+]+) x ([\\d.e+]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(out);
    if (size.hasMatch()) info.page_size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

QStringList pdf_fonts(const QString &path)
{
    const QStringList lines = run_pdf_tool(QStringLiteral("pdffonts"), {path}).split(u'\n');
    QStringList names;
    for (const QString &line : lines.mid(2)) { // two header lines
        QString name = line.section(u' ', 0, 0);
        if (name.isEmpty()) continue;
        // The tag is six characters and a plus sign: "ABCDEF+Geist-Regular" has the plus at index
        // 6, and mid(7) leaves "Geist-Regular". The size test keeps name[6] in range.
        if (name.size() > 7 && name[6] == u'+') name = name.mid(7);
        names << name;
    }
    return names;
}

QList<PdfWord> pdf_words(const QString &path)
{
    QXmlStreamReader xml(run_pdf_tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path,
                                                                    QStringLiteral("-")}));
    QList<PdfWord> words;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word") continue;
        const auto a = xml.attributes();
        const QPointF top_left(a.value(QLatin1StringView("xMin")).toDouble(), a.value(QLatin1StringView("yMin")).toDouble());
        const QPointF bottom_right(a.value(QLatin1StringView("xMax")).toDouble(), a.value(QLatin1StringView("yMax")).toDouble());
        // The attributes are read before this, because readElementText moves the reader on to the
        // word's end tag.
        words.append({xml.readElementText(), QRectF(top_left, bottom_right)});
    }
    return words;
}

} // namespace lumen::test
