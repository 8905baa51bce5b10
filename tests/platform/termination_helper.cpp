// A stand-in for the application around the PDF renderer: it renders once,
// says "ready" on stdout and waits, with the application's handling of
// termination signals, so a test can end it the way a logout does.
#include "export/web_pdf_renderer.h"
#include "export/work_dirs.h"
#include "platform/termination_signals.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The application's own ending on these signals (see main.cpp).
    lumen::TerminationSignals termination;
    QObject::connect(&termination, &lumen::TerminationSignals::received, &app, [](int signal) {
        lumen::remove_own_work_dirs(QDir::tempPath());
        lumen::TerminationSignals::end_with(signal);
    });
    int status = 0;
    {
        lumen::WebEnginePdfRenderer renderer;
        renderer.render("<!DOCTYPE html><html><head><style></style></head><body>\n<p>x</p></body></html>", {},
                        [&status](lumen::PdfRenderer::Result result) {
                            if (result.pdf.isEmpty()) {
                                std::fprintf(stderr, "render failed: %s\n", qPrintable(result.error));
                                status = 1;
                                QCoreApplication::exit(1);
                                return;
                            }
                            std::puts("ready");
                            std::fflush(stdout);
                        });
        const int code = app.exec();
        if (!status) status = code;
    }
    return status;
}
