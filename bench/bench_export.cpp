// Export timings: the HTML export of a large document, and the PDF export
// (render, both prints and the write) of a medium one.
#include "bench.h"

#include "export/html_export.h"
#include "export/pdf_export.h"
#include "export/web_pdf_renderer.h"

#include <QEventLoop>
#include <QTemporaryDir>

namespace {

// One PDF export to its end, the event loop turning meanwhile.
double timed_pdf_export(lumen::PdfRenderer &renderer, const QByteArray &markdown, const QString &path)
{
    QEventLoop loop;
    std::optional<QString> error;
    const double start = lumen::bench::now_ms();
    lumen::write_pdf_export(renderer, {markdown, {}, path}, [&](std::optional<QString> e) {
        error = e;
        loop.quit();
    });
    loop.exec();
    const double elapsed = lumen::bench::now_ms() - start;
    if (error) qFatal("PDF export failed: %s", qPrintable(*error));
    return elapsed;
}

} // namespace

LUMEN_BENCH_GROUP(export_html)
{
    QTemporaryDir dir;
    const QByteArray markdown = lumen::bench::realistic_markdown(1 << 20);
    std::vector<double> samples;
    for (int i = 0; i < 10; ++i) {
        const double start = lumen::bench::now_ms();
        if (const auto error = lumen::write_html_export(markdown, dir.filePath("out.html")))
            qFatal("HTML export failed: %s", qPrintable(*error));
        samples.push_back(lumen::bench::now_ms() - start);
    }
    lumen::bench::report("html_export_ms_1mb", lumen::bench::percentiles(samples).p50, "ms", int(samples.size()));
}

LUMEN_BENCH_GROUP(export_pdf)
{
    QTemporaryDir dir;
    const QByteArray markdown = lumen::bench::realistic_markdown(100 * 1024);
    lumen::WebEnginePdfRenderer renderer;
    // The first export also starts the engine.
    lumen::bench::report("pdf_export_first_ms_100kb", timed_pdf_export(renderer, markdown, dir.filePath("0.pdf")), "ms");
    std::vector<double> samples;
    for (int i = 1; i <= 5; ++i)
        samples.push_back(timed_pdf_export(renderer, markdown, dir.filePath(QStringLiteral("%1.pdf").arg(i))));
    lumen::bench::report("pdf_export_ms_100kb", lumen::bench::percentiles(samples).p50, "ms", int(samples.size()));

    // A document of a usual size, for scale.
    const QByteArray small = lumen::bench::realistic_markdown(10 * 1024);
    samples.clear();
    for (int i = 1; i <= 5; ++i)
        samples.push_back(timed_pdf_export(renderer, small, dir.filePath(QStringLiteral("small-%1.pdf").arg(i))));
    lumen::bench::report("pdf_export_ms_10kb", lumen::bench::percentiles(samples).p50, "ms", int(samples.size()));
}
