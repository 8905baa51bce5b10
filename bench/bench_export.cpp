// Export timings: the HTML export of a large document, and the PDF export
// (load, measure, print, write) of medium and large ones, beside a plain
// print of the same page by the engine.
#include "bench.h"
#include "pdf_timing.h"

#include "core/markdown/html_document.h"
#include "export/html_export.h"
#include "export/pdf_export.h"
#include "export/pdf_page.h"
#include "export/web_pdf_renderer.h"

#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// The engine's own speed: the page the export loads for a document, loaded
// once with scripts off, then printed with nothing around the print onto A4
// pages with the export's margins.
class PlainPrinter {
public:
    PlainPrinter(const QByteArray &markdown, const QString &dir) : page_(&profile_)
    {
        const QString path = dir + QStringLiteral("/plain.html");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(lumen::pdf_page_html(lumen::markdown_to_html_doc(markdown), {}, "x:end")) < 0)
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        page_.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        QEventLoop loop;
        bool loaded = false;
        QObject::connect(&page_, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
        page_.load(QUrl::fromLocalFile(path));
        loop.exec();
        if (!loaded) qFatal("the plain page did not load");
    }

    // The milliseconds of one print.
    double print_ms()
    {
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(lumen::PdfPageLayout::SIDE_MARGIN, lumen::PdfPageLayout::TOP_MARGIN,
                                       lumen::PdfPageLayout::SIDE_MARGIN, lumen::PdfPageLayout::TOP_MARGIN),
                             QPageLayout::Point);
        QEventLoop loop;
        QByteArray pdf;
        const double start = lumen::bench::now_ms();
        page_.printToPdf([&](const QByteArray &data) {
            pdf = data;
            loop.quit();
        }, a4);
        loop.exec();
        const double elapsed = lumen::bench::now_ms() - start;
        if (pdf.isEmpty()) qFatal("the plain print returned nothing");
        return elapsed;
    }

private:
    QWebEngineProfile profile_;
    QWebEnginePage page_;
};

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

// Each `_ms_` figure without p50/max in its name is the median of the
// samples its line counts.
LUMEN_BENCH_GROUP(export_pdf)
{
    QTemporaryDir dir;
    const QByteArray markdown = lumen::bench::realistic_markdown(100 * 1024);
    lumen::WebEnginePdfRenderer renderer;
    // The first export also starts the engine.
    lumen::bench::report("pdf_export_first_ms_100kb", lumen::bench::timed_pdf_export(renderer, markdown, dir.filePath("0.pdf")), "ms");
    // Our export, the export as it was (measured by a print on a very tall
    // page, then printed) and the engine's plain print of the same page take
    // turns, so the machine's load falls on all three alike.
    PlainPrinter plain(markdown, dir.path());
    lumen::WebEnginePdfRenderer by_print(nullptr, lumen::WebEnginePdfRenderer::Measure::ByPrint);
    lumen::bench::timed_pdf_export(by_print, markdown, dir.filePath("two-0.pdf")); // starts its page
    std::vector<double> samples, two_prints, plain_samples;
    for (int i = 1; i <= 5; ++i) {
        samples.push_back(lumen::bench::timed_pdf_export(renderer, markdown, dir.filePath(QStringLiteral("%1.pdf").arg(i))));
        two_prints.push_back(lumen::bench::timed_pdf_export(by_print, markdown, dir.filePath(QStringLiteral("two-%1.pdf").arg(i))));
        plain_samples.push_back(plain.print_ms());
    }
    const double export_100kb = lumen::bench::percentiles(samples).p50;
    const double plain_100kb = lumen::bench::percentiles(plain_samples).p50;
    lumen::bench::report("pdf_export_ms_100kb", export_100kb, "ms", int(samples.size()));
    // 1 when the document was measured without a print.
    lumen::bench::report("pdf_export_prints_100kb", renderer.last_print_count(), "prints");
    lumen::bench::report("pdf_export_two_prints_ms_100kb", lumen::bench::percentiles(two_prints).p50, "ms",
                         int(two_prints.size()));
    lumen::bench::report("pdf_engine_print_ms_100kb", plain_100kb, "ms", int(plain_samples.size()));
    lumen::bench::report("pdf_export_ratio_100kb", export_100kb / plain_100kb, "x", 0);

    const QByteArray large = lumen::bench::realistic_markdown(1 << 20);
    const double export_1mb = lumen::bench::timed_pdf_export(renderer, large, dir.filePath("large.pdf"));
    lumen::bench::report("pdf_export_ms_1mb", export_1mb, "ms");
    lumen::bench::report("pdf_export_prints_1mb", renderer.last_print_count(), "prints");
    lumen::bench::report("pdf_export_ratio_1mb_100kb", export_1mb / export_100kb, "x", 0);

    // A document of a usual size, for scale.
    const QByteArray small = lumen::bench::realistic_markdown(10 * 1024);
    samples.clear();
    for (int i = 1; i <= 5; ++i)
        samples.push_back(lumen::bench::timed_pdf_export(renderer, small, dir.filePath(QStringLiteral("small-%1.pdf").arg(i))));
    lumen::bench::report("pdf_export_ms_10kb", lumen::bench::percentiles(samples).p50, "ms", int(samples.size()));
}

// A cancelled export of a large document must not hold the engine: the next
// small export, started right after the cancel, takes about as long as one
// on an idle engine. Each sample cancels a 1 MB render 2 s in (well inside
// its layout), then times a 10 KB export from the cancel to its file; beside
// it the same export on the idle engine, in turns. Medians of 3.
LUMEN_BENCH_GROUP(export_pdf_cancel)
{
    QTemporaryDir dir;
    const QByteArray large = lumen::markdown_to_html_doc(lumen::bench::realistic_markdown(1 << 20));
    const QByteArray small = lumen::bench::realistic_markdown(10 * 1024);
    lumen::WebEnginePdfRenderer renderer;
    lumen::bench::timed_pdf_export(renderer, small, dir.filePath("warm.pdf")); // starts the engine
    std::vector<double> after_cancel, idle;
    for (int i = 0; i < 3; ++i) {
        idle.push_back(lumen::bench::timed_pdf_export(renderer, small, dir.filePath(QStringLiteral("idle-%1.pdf").arg(i))));
        bool answered = false;
        const auto ticket = renderer.render(large, {}, [&](lumen::PdfRenderer::Result) { answered = true; });
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        if (answered) {
            lumen::bench::fail_group(QStringLiteral("the 1 MB render finished before it could be cancelled"));
            return;
        }
        renderer.cancel(ticket);
        after_cancel.push_back(lumen::bench::timed_pdf_export(renderer, small, dir.filePath(QStringLiteral("after-%1.pdf").arg(i))));
    }
    const double after = lumen::bench::percentiles(after_cancel).p50;
    const double base = lumen::bench::percentiles(idle).p50;
    lumen::bench::report("pdf_export_after_cancel_ms_10kb", after, "ms", int(after_cancel.size()));
    lumen::bench::report("pdf_export_idle_ms_10kb", base, "ms", int(idle.size()));
    lumen::bench::report("pdf_export_after_cancel_ratio_10kb", after / base, "x", 0);
}
