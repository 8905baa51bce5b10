#pragma once
// The application's PDF renderer: the Qt WebEngine one, from its module
// (lumenpad-pdf), which is loaded at the first render and stays for the rest
// of the process. The engine is tens of megabytes the program would
// otherwise map at every start, most of which never export a PDF.
//
// The module comes only from fixed folders derived from the executable's
// own location, never from the working directory, the environment or a
// document: whatever the file there holds runs in the program.
#include "export/pdf_renderer.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <set>

namespace lumen {

class LoadedPdfRenderer : public QObject, public PdfRenderer {
    Q_OBJECT
public:
    // The folders tried in turn: the executable's own (a build tree) and
    // the install's library folder beside its bin.
    static QStringList default_module_dirs();
    static QString module_file_name();

    explicit LoadedPdfRenderer(QStringList module_dirs = default_module_dirs(), QObject *parent = nullptr);
    ~LoadedPdfRenderer() override;

    Ticket render(const QByteArray &document, const QString &source_dir, Done done) override;
    void cancel(Ticket ticket) override;

    // Whether the module has been loaded and made its renderer.
    bool loaded() const { return renderer_ != nullptr; }
    // Why the last try could not load it; empty before any.
    QString load_error() const { return load_error_; }

private:
    bool ensure_renderer();

    QStringList module_dirs_;
    std::unique_ptr<PdfRenderer> renderer_;
    QString load_error_;
    // Renders refused for want of the module, answered from the event loop.
    std::set<Ticket> refused_;
    Ticket next_refused_ = 1;
};

} // namespace lumen
