#include "export/pdf_renderer_module.h"

#include "export/web_pdf_renderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own, exported by QtGui, without a public header: the context every
// GL context of the process shares with, which QtWebEngine needs before its
// first page. QGuiApplication makes it only when asked before it exists,
// which the engine does as it is loaded, and here the engine comes later.
QOpenGLContext *qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

QOpenGLContext *own_share_context = nullptr;

// As QGuiApplication does it. Without a GL (off screen, no display) the
// context stays uncreated, and the engine, seeing one is there, draws in
// software as it would with the application's.
void ensure_share_context()
{
    if (qt_gl_global_share_context()) return;
    own_share_context = new QOpenGLContext;
    own_share_context->setFormat(QSurfaceFormat::defaultFormat());
    own_share_context->create();
    qt_gl_set_global_share_context(own_share_context);
    // Cleanup routines run newest first: the engine's, added with its first
    // page, before this one, and both while the display connection lives.
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete std::exchange(own_share_context, nullptr);
    });
}

} // namespace

extern "C" Q_DECL_EXPORT lumen::PdfRenderer *lumenpad_make_pdf_renderer()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return nullptr;
    ensure_share_context();
    return new lumen::WebEnginePdfRenderer;
}
