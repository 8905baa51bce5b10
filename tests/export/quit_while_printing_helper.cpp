// A stand-in for the application quitting during a PDF export: the event
// loop ends while the engine prints, then the renderer and the toolkit go.
// Exits 0 only when the print was never answered to the export and no page
// outlived the renderer; the engine aborts the process if a page goes, or
// the toolkit ends, with the print still out.
#include "core/markdown/html_document.h"
#include "export/web_pdf_renderer.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bool answered = false;
    {
        lumen::WebEnginePdfRenderer renderer;
        QByteArray markdown;
        for (int i = 0; i < 3000; ++i)
            markdown += "Paragraph " + QByteArray::number(i) + " wraps across the column more than once, so that "
                        "laying the page out for print takes the engine a while.\n\n";
        renderer.render(lumen::markdown_to_html_doc(markdown), {}, [&](lumen::PdfRenderer::Result) { answered = true; });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (renderer.prints_in_flight() > 0) app.quit();
        });
        poll.start(5);
        QTimer::singleShot(60'000, &app, [] { QCoreApplication::exit(2); });
        if (const int code = app.exec()) {
            std::fprintf(stderr, "the print never started\n");
            return code;
        }
    }
    const int left = lumen::WebEnginePdfRenderer::pages_alive();
    if (answered || left) {
        std::fprintf(stderr, "answered: %d, pages left: %d\n", int(answered), left);
        return 1;
    }
    return 0;
}
