#pragma once
// The PDF renderer of the application: Qt WebEngine, off screen.
//
// The page runs without JavaScript and reaches nothing but data: URLs and,
// of the local files, itself and images: a document's remote image or
// stylesheet never makes the program touch the network, and no frame,
// object, style sheet or font copies another file into the PDF. Images next
// to the document load. The engine
// starts with the first render; documents are printed one at a time, later
// ones wait their turn.
//
// One page: the document is printed twice. First onto a page far taller than
// any document, where an end marker's link rectangle says how tall the
// laid-out document is; then onto the final page of that height plus the
// allowance, with the marker hidden. Both prints lay out at the same width,
// so the lines break the same way.
#include "export/pdf_renderer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

class QWebEngineProfile;
class QWebEnginePage;

namespace lumen {

class LocalOnlyInterceptor;

class WebEnginePdfRenderer : public QObject, public PdfRenderer {
    Q_OBJECT
public:
    // A render that takes longer than this has hung in the engine: it fails,
    // and the next one starts on a fresh page. Print layout takes its time
    // (about 1.5 minutes per megabyte on a busy two-core machine), hence the
    // generous allowance per size.
    static constexpr int RENDER_TIMEOUT_BASE_MS = 120'000;
    static constexpr int RENDER_TIMEOUT_MS_PER_100KB = 60'000;

    explicit WebEnginePdfRenderer(QObject *parent = nullptr);
    ~WebEnginePdfRenderer() override;

    void render(const QByteArray &document, const QString &source_dir, Done done) override;

    // Whether the engine has been started (it starts with the first render).
    bool started() const { return page_ != nullptr; }

private:
    struct Job {
        quint64 serial = 0;
        QByteArray document;
        QString source_dir;
        Done done;
        QString file;       // the page as loaded, in the work folder
        QByteArray marker;  // the end marker's URI
        bool loaded = false;
    };

    void start_next();
    bool ensure_page();
    void on_load_finished(bool ok);
    void on_measured(quint64 serial, const QByteArray &pdf);
    void on_printed(quint64 serial, const QByteArray &pdf);
    void print(double page_height, void (WebEnginePdfRenderer::*next)(quint64, const QByteArray &));
    void finish(Result result);
    void fail(const QString &reason) { finish({{}, reason}); }

    std::unique_ptr<QTemporaryDir> work_dir_;
    std::unique_ptr<LocalOnlyInterceptor> interceptor_;
    QWebEngineProfile *profile_ = nullptr;
    QWebEnginePage *page_ = nullptr;
    std::deque<Job> queue_;
    std::optional<Job> current_;
    quint64 next_serial_ = 1;
    QTimer watchdog_;
};

} // namespace lumen
