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
// One page, one print: a script in the application's world (see
// layout_probe.h) measures the laid-out document at the printed width, and the
// document is printed once onto a page of that height plus the allowance.
// Where screen and print layout may differ (the document's own media rules,
// content wider than the column), the document is printed twice instead:
// first onto a page far taller than any document, where an end marker's link
// rectangle says how tall the laid-out document is, then onto the final page.
#include "export/pdf_renderer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QWebEngineProfile;
class QWebEnginePage;
class QEventLoop;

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

    // How the laid-out document is measured before the final print.
    enum class Measure { ByScriptThenPrint, ByPrint };

    // At the end, a print still out is waited for, this long at most,
    // taking no input: the engine must answer it before the page may go,
    // and at exit nothing would be left to receive the answer.
    static constexpr int END_WAIT_MS = 60'000;

    explicit WebEnginePdfRenderer(QObject *parent = nullptr, Measure measure = Measure::ByScriptThenPrint);
    ~WebEnginePdfRenderer() override;

    Ticket render(const QByteArray &document, const QString &source_dir, Done done) override;
    // A waiting job leaves the queue. The job being rendered takes its page
    // with it, and the next job starts on a fresh page at once. A page still
    // loading or being measured goes with its renderer process: a layout
    // runs as one long step of that process, which nothing else would
    // interrupt. A page the engine is printing is left to finish that print
    // first, unseen: the engine ends the whole program when a page goes, its
    // process dies or its loading is stopped while it prints.
    void cancel(Ticket ticket) override;

    // How many prints the engine has yet to answer, those of pages let go
    // of included.
    int prints_in_flight() const { return int(printing_.size()); }
    // The pages of every renderer in the process, those left to finish a
    // print included.
    static int pages_alive();

    // Whether the engine has been started (it starts with the first render).
    bool started() const { return page_ != nullptr; }
    // How many prints the last finished render took (1 when the script
    // measured it), and why the script declined when it did.
    int last_print_count() const { return last_print_count_; }
    QString last_probe_declined() const { return last_probe_declined_; }

private:
    struct Job {
        quint64 serial = 0;
        QByteArray document;
        QString source_dir;
        Done done;
        QString file;       // the page as loaded, in the work folder
        QByteArray marker;  // the end marker's URI
        bool loaded = false;
        int probes = 0;
        int prints = 0;
        QString declined;
    };

    void start_next();
    bool ensure_page();
    void on_load_finished(bool ok);
    void probe();
    void on_probed(quint64 serial, const QVariant &result);
    void measure_by_print();
    void on_measured(quint64 serial, const QByteArray &pdf);
    void print_final(double laid_out);
    void on_printed(quint64 serial, const QByteArray &pdf);
    void print(double page_height, void (WebEnginePdfRenderer::*next)(quint64, const QByteArray &));
    void finish(Result result);
    void fail(const QString &reason) { finish({{}, reason}); }
    void discard_page();
    bool is_printing(const QWebEnginePage *page) const;
    void on_print_answered(QWebEnginePage *page, quint64 serial,
                           void (WebEnginePdfRenderer::*next)(quint64, const QByteArray &), const QByteArray &pdf);

    std::unique_ptr<QTemporaryDir> work_dir_;
    std::unique_ptr<LocalOnlyInterceptor> interceptor_;
    QWebEngineProfile *profile_ = nullptr;
    QWebEnginePage *page_ = nullptr;
    // Pages with a print the engine has not answered yet, the current one
    // and any let go of meanwhile; the latter go once it answers.
    std::vector<QWebEnginePage *> printing_;
    std::vector<QWebEnginePage *> let_go_; // pages let go of mid-print, not yet deleted
    QEventLoop *ending_ = nullptr;         // the destructor's wait for the last prints
    std::deque<Job> queue_;
    std::optional<Job> current_;
    quint64 next_serial_ = 1;
    QTimer watchdog_;
    Measure measure_;
    int last_print_count_ = 0;
    QString last_probe_declined_;
};

} // namespace lumen
