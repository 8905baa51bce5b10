// The first PDF export as the application makes it: the renderer's module
// is loaded by that export (the engine's libraries mapped, its GL share
// context made), then the engine starts and prints. Later exports, for
// scale, pay neither. Run it in a process of its own (`lumenpad_bench
// export_pdf_load`): once loaded, the module stays.
#include "bench.h"
#include "pdf_timing.h"

#include "export/loaded_pdf_renderer.h"

#include <QTemporaryDir>

LUMEN_BENCH_GROUP(export_pdf_load)
{
    QTemporaryDir dir;
    const QByteArray markdown = lumen::bench::realistic_markdown(100 * 1024);
    lumen::LoadedPdfRenderer renderer({QStringLiteral(LUMEN_PDF_MODULE_DIR)});
    if (renderer.loaded()) {
        lumen::bench::fail_group(QStringLiteral("the module was loaded before the first export"));
        return;
    }
    const double first = lumen::bench::timed_pdf_export(renderer, markdown, dir.filePath(QStringLiteral("0.pdf")));
    lumen::bench::report("pdf_export_first_with_module_load_ms_100kb", first, "ms");
    std::vector<double> samples;
    for (int i = 1; i <= 3; ++i)
        samples.push_back(lumen::bench::timed_pdf_export(renderer, markdown, dir.filePath(QStringLiteral("%1.pdf").arg(i))));
    lumen::bench::report("pdf_export_loaded_ms_100kb", lumen::bench::percentiles(samples).p50, "ms",
                         int(samples.size()));
}
