#include "export/loaded_pdf_renderer.h"

#include "export/pdf_renderer_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>

#include <unistd.h>

namespace lumen {

namespace {
// Tickets of refused renders count down from the top, so they never meet
// the module renderer's own.
constexpr PdfRenderer::Ticket REFUSED_BASE = ~PdfRenderer::Ticket(0);

// Chromium will not start as root with its sandbox on, and then ends the
// whole process, taking the user's unsaved documents with it. Its own ways
// of turning the sandbox off are the only ones that count.
bool engine_would_end_the_process()
{
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
    const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    return !flags.split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("--no-sandbox"))
           && !QCoreApplication::arguments().contains(QStringLiteral("--no-sandbox"));
}
} // namespace

QStringList LoadedPdfRenderer::default_module_dirs()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(bin + QStringLiteral("/../") + QStringLiteral(LUMENPAD_PDF_MODULE_INSTALL_DIR))};
}

QString LoadedPdfRenderer::module_file_name() { return QStringLiteral(LUMENPAD_PDF_MODULE_FILE); }

LoadedPdfRenderer::LoadedPdfRenderer(QStringList module_dirs, QObject *parent)
    : QObject(parent), module_dirs_(std::move(module_dirs))
{
}

LoadedPdfRenderer::~LoadedPdfRenderer() = default;

bool LoadedPdfRenderer::ensure_renderer()
{
    // A failed load is tried again at the next export: the module may have
    // been installed meanwhile.
    if (renderer_) return true;
    if (engine_would_end_the_process()) {
        load_error_ = tr("The PDF renderer does not run as the root user unless QTWEBENGINE_DISABLE_SANDBOX=1 is set");
        return false;
    }
    QString tried;
    for (const QString &dir : std::as_const(module_dirs_)) {
        // Only an absolute name: QLibrary would search the loader's path
        // (LD_LIBRARY_PATH among it) for any other.
        const QString path = QDir(dir).absoluteFilePath(module_file_name());
        if (!QFileInfo(dir).isAbsolute() || !QFileInfo::exists(path)) continue;
        // Never unloaded: the engine cannot be set up twice in a process.
        QLibrary library(path);
        if (!library.load()) {
            tried = library.errorString();
            continue;
        }
        const auto make = reinterpret_cast<LumenpadMakePdfRenderer>(library.resolve(LUMENPAD_MAKE_PDF_RENDERER));
        if (!make) {
            tried = library.errorString();
            continue;
        }
        renderer_.reset(make());
        if (renderer_) return true;
        tried = tr("the engine could not be set up");
    }
    load_error_ = tried.isEmpty() ? tr("The PDF renderer is not installed (%1 was not found)").arg(module_file_name())
                                  : tr("The PDF renderer could not be loaded: %1").arg(tried);
    return false;
}

PdfRenderer::Ticket LoadedPdfRenderer::render(const QByteArray &document, const QString &source_dir, Done done)
{
    if (ensure_renderer()) return renderer_->render(document, source_dir, std::move(done));
    // Answered later, as every render is: the caller may not expect its
    // callback before render() has returned.
    const Ticket ticket = REFUSED_BASE - next_refused_++;
    refused_.insert(ticket);
    QPointer<LoadedPdfRenderer> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, ticket, done = std::move(done)] {
            if (!self || !self->refused_.erase(ticket)) return;
            done({{}, self->load_error_});
        },
        Qt::QueuedConnection);
    return ticket;
}

void LoadedPdfRenderer::cancel(Ticket ticket)
{
    if (refused_.erase(ticket)) return;
    if (renderer_) renderer_->cancel(ticket);
}

} // namespace lumen
