#pragma once
// One PDF export to its end, timed, for both benchmark programs: the one
// that drives the renderer itself and the one that goes through the loader.
#include "bench.h"
#include "export/pdf_export.h"

#include <QEventLoop>
#include <optional>

namespace lumen::bench {

// Milliseconds from the call to the export's answer, the event loop turning
// meanwhile; a failed export ends the benchmark.
inline double timed_pdf_export(PdfRenderer &renderer, const QByteArray &markdown, const QString &path)
{
    QEventLoop loop;
    std::optional<QString> error;
    const double start = now_ms();
    write_pdf_export(renderer, {markdown, {}, path}, [&](std::optional<QString> e) {
        error = e;
        loop.quit();
    });
    loop.exec();
    const double elapsed = now_ms() - start;
    if (error) qFatal("PDF export failed: %s", qPrintable(*error));
    return elapsed;
}

} // namespace lumen::bench
