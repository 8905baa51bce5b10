#include "export/web_pdf_renderer.h"

#include "export/layout_probe.h"
#include "export/pdf_facts.h"
#include "export/pdf_page.h"
#include "export/work_dirs.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPointer>
#include <QSizeF>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <algorithm>
#include <csignal>
#include <utility>

namespace lumen {

namespace {

bool is_data(const QUrl &url) { return url.scheme() == u"data"; }

// The page may only go to the document it was given; anything else (a meta
// refresh, a form) would print some other page. A frame may show inline data
// only: a frame of a local file would print that file's text.
class ExportPage : public QWebEnginePage {
public:
    static inline int alive = 0;

    ExportPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) { ++alive; }
    ~ExportPage() override { --alive; }
    QUrl allowed;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool is_main_frame) override
    {
        return is_main_frame ? url == allowed : is_data(url);
    }
};

} // namespace

// Every request of the page, subresources and frames included, passes here.
// Nothing leaves the machine, and of the local files only the page itself and
// images load: a document could otherwise pull any file the user can read
// (a key, a password file) into the PDF's text through a frame, an object,
// an embed, a style sheet's generated content or a font. Images stay: they
// are why a document sits next to its pictures, and a file that is no image
// draws nothing. Inline data carries nothing but what the document holds.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    QUrl page; // the page being printed; set before each load

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (is_data(url)) return;
        const auto type = info.resourceType();
        const bool allowed = url.scheme() == u"file"
            && (type == QWebEngineUrlRequestInfo::ResourceTypeImage
                || (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame && url == page));
        if (!allowed) info.block(true);
    }
};

WebEnginePdfRenderer::WebEnginePdfRenderer(QObject *parent, Measure measure)
    : QObject(parent), measure_(measure)
{
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (!current_) return;
        // The engine may be stuck in this page; the next job gets a new one.
        // It goes only after the job has failed: a callback that its deletion
        // sets off must find no job to finish.
        fail(tr("The renderer did not finish in time"));
        discard_page();
    });
}

WebEnginePdfRenderer::~WebEnginePdfRenderer()
{
    watchdog_.stop();
    queue_.clear();
    current_.reset();
    discard_page();
    if (!printing_.empty()) {
        QEventLoop loop;
        ending_ = &loop;
        QTimer::singleShot(END_WAIT_MS, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        ending_ = nullptr;
    }
    for (QWebEnginePage *page : let_go_)
        if (!is_printing(page)) delete page;
    if (printing_.empty()) {
        // Pages before their profile, or the engine complains.
        delete profile_;
        return;
    }
    // The engine is stuck in a print: deleting the page now would end the
    // program. It stays, with its profile and that profile's interceptor,
    // for the rest of the process.
    for (QWebEnginePage *page : printing_) {
        disconnect(page, nullptr, this, nullptr);
        page->setParent(nullptr);
    }
    profile_->setParent(nullptr);
    (void)interceptor_.release();
}

PdfRenderer::Ticket WebEnginePdfRenderer::render(const QByteArray &document, const QString &source_dir, Done done)
{
    Job job;
    job.serial = next_serial_++;
    job.document = document;
    job.source_dir = source_dir;
    job.done = std::move(done);
    const Ticket ticket = job.serial;
    queue_.push_back(std::move(job));
    start_next();
    return ticket;
}

void WebEnginePdfRenderer::cancel(Ticket ticket)
{
    std::erase_if(queue_, [ticket](const Job &job) { return job.serial == ticket; });
    if (!current_ || current_->serial != ticket) return;
    watchdog_.stop();
    if (!current_->file.isEmpty()) QFile::remove(current_->file);
    // The job goes first: the page's callbacks, run as it goes, must find
    // nothing to finish.
    current_.reset();
    discard_page();
    QMetaObject::invokeMethod(this, &WebEnginePdfRenderer::start_next, Qt::QueuedConnection);
}

void WebEnginePdfRenderer::discard_page()
{
    if (!page_) return;
    QWebEnginePage *page = std::exchange(page_, nullptr);
    if (is_printing(page)) {
        // It goes when the print answers (see on_print_answered); what it
        // reports until then is no news for the next job.
        disconnect(page, nullptr, this, nullptr);
        let_go_.push_back(page);
        return;
    }
    // The profile is ours alone, so the process renders this page and no
    // other; the next job's page starts a fresh one.
    const qint64 pid = page->renderProcessPid();
    if (pid > 0) ::kill(pid_t(pid), SIGKILL);
    delete page;
}

int WebEnginePdfRenderer::pages_alive() { return ExportPage::alive; }

bool WebEnginePdfRenderer::is_printing(const QWebEnginePage *page) const
{
    return std::find(printing_.begin(), printing_.end(), page) != printing_.end();
}

bool WebEnginePdfRenderer::ensure_page()
{
    // A job that ended while its print was out (the watchdog, a crashed
    // renderer) leaves the page busy; loading into it would stop the print.
    if (page_ && is_printing(page_)) discard_page();
    if (page_) return true;
    if (!work_dir_) {
        remove_abandoned_work_dirs(QDir::tempPath());
        work_dir_ = std::make_unique<QTemporaryDir>(work_dir_template(QDir::tempPath()));
        if (!work_dir_->isValid()) {
            work_dir_.reset();
            return false;
        }
    }
    if (!profile_) {
        interceptor_ = std::make_unique<LocalOnlyInterceptor>();
        profile_ = new QWebEngineProfile(this); // off the record: nothing kept on disk
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setUrlRequestInterceptor(interceptor_.get());
    }
    page_ = new ExportPage(profile_, this);
    QWebEngineSettings *settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (!current_ || current_->loaded || info.url() != QUrl::fromLocalFile(current_->file)) return;
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
        on_load_finished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
    });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (current_) fail(tr("The renderer stopped unexpectedly"));
    });
    return true;
}

void WebEnginePdfRenderer::start_next()
{
    if (current_ || queue_.empty()) return;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    if (!ensure_page()) {
        fail(tr("The renderer could not start"));
        return;
    }
    Job &job = *current_;
    job.marker = "lumen-page-end:" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    job.file = work_dir_->filePath(QStringLiteral("page-%1.html").arg(job.serial));
    QFile file(job.file);
    const QByteArray html = pdf_page_html(job.document, job.source_dir, job.marker);
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.flush()) {
        fail(tr("The document could not be prepared: %1").arg(file.errorString()));
        return;
    }
    file.close();
    watchdog_.start(RENDER_TIMEOUT_BASE_MS + int(job.document.size() / (100 * 1024)) * RENDER_TIMEOUT_MS_PER_100KB);
    static_cast<ExportPage *>(page_)->allowed = QUrl::fromLocalFile(job.file);
    interceptor_->page = QUrl::fromLocalFile(job.file);
    page_->load(QUrl::fromLocalFile(job.file));
}

void WebEnginePdfRenderer::on_load_finished(bool ok)
{
    current_->loaded = true;
    if (!ok) {
        fail(tr("The document could not be laid out"));
        return;
    }
    if (measure_ == Measure::ByScriptThenPrint)
        probe();
    else
        measure_by_print();
}

namespace {
// Web fonts and images may still be decoding when the page reports it has
// loaded; the probe waits for them, briefly, then leaves the measuring to a
// print, which waits as long as it takes.
constexpr int PROBE_RETRY_MS = 10;
constexpr int PROBE_ATTEMPTS = 200;
} // namespace

void WebEnginePdfRenderer::probe()
{
    ++current_->probes;
    QPointer<WebEnginePdfRenderer> self(this);
    const quint64 serial = current_->serial;
    page_->runJavaScript(layout_probe_script(), QWebEngineScript::ApplicationWorld,
                         [self, serial](const QVariant &result) { if (self) self->on_probed(serial, result); });
}

void WebEnginePdfRenderer::on_probed(quint64 serial, const QVariant &result)
{
    if (!current_ || current_->serial != serial) return;
    const LayoutProbe measured = read_layout_probe(result);
    switch (measured.outcome) {
    case LayoutProbe::Measured:
        print_final(measured.height_pt);
        return;
    case LayoutProbe::NotReady:
        if (current_->probes < PROBE_ATTEMPTS) {
            QPointer<WebEnginePdfRenderer> self(this);
            QTimer::singleShot(PROBE_RETRY_MS, this, [self, serial] {
                if (self && self->current_ && self->current_->serial == serial && self->page_) self->probe();
            });
            return;
        }
        current_->declined = QStringLiteral("not ready in time");
        break;
    case LayoutProbe::Declined:
        current_->declined = measured.why;
        break;
    }
    measure_by_print();
}

void WebEnginePdfRenderer::measure_by_print()
{
    print(PdfPageLayout::MEASURING_PAGE_HEIGHT, &WebEnginePdfRenderer::on_measured);
}

void WebEnginePdfRenderer::print(double page_height,
                                 void (WebEnginePdfRenderer::*next)(quint64, const QByteArray &))
{
    const QPageLayout layout(
        QPageSize(QSizeF(PdfGeometry::PAGE_WIDTH, page_height), QPageSize::Point, QString(),
                  QPageSize::ExactMatch),
        QPageLayout::Portrait,
        QMarginsF(PdfPageLayout::SIDE_MARGIN, PdfPageLayout::TOP_MARGIN, PdfPageLayout::SIDE_MARGIN, 0),
        QPageLayout::Point);
    QPointer<WebEnginePdfRenderer> self(this);
    QPointer<QWebEnginePage> page(page_);
    const quint64 serial = current_->serial;
    ++current_->prints;
    printing_.push_back(page_);
    page_->printToPdf(
        [self, page, serial, next](const QByteArray &pdf) {
            if (self && page) self->on_print_answered(page, serial, next, pdf);
        },
        layout);
}

void WebEnginePdfRenderer::on_print_answered(QWebEnginePage *page, quint64 serial,
                                             void (WebEnginePdfRenderer::*next)(quint64, const QByteArray &),
                                             const QByteArray &pdf)
{
    std::erase(printing_, page);
    if (page != page_) {
        // Let go of while it printed. It goes from the event loop, not from
        // inside the engine's call, or with us when we are going.
        if (ending_ && printing_.empty()) ending_->quit();
        QTimer::singleShot(0, this, [this, page] {
            if (std::erase(let_go_, page)) delete page;
        });
        return;
    }
    (this->*next)(serial, pdf);
}

void WebEnginePdfRenderer::on_measured(quint64 serial, const QByteArray &pdf)
{
    if (!current_ || current_->serial != serial) return;
    if (pdf.isEmpty()) {
        fail(tr("Printing returned no data"));
        return;
    }
    const auto page_height = pdf_first_page_height(pdf);
    const auto end = pdf_link_bottom(pdf, current_->marker);
    if (pdf_page_count(pdf) != 1) {
        fail(tr("The document is too long for a single page"));
        return;
    }
    if (!page_height || !end) {
        fail(tr("The laid-out document could not be measured"));
        return;
    }
    print_final(*page_height - PdfPageLayout::TOP_MARGIN - *end);
}

void WebEnginePdfRenderer::print_final(double laid_out)
{
    // The bottom margin is left at zero: the allowance below the document
    // then also absorbs rounding between measurement and print.
    const double height = std::max(laid_out + PdfGeometry::BOTTOM_ALLOWANCE, PdfGeometry::MIN_PAGE_HEIGHT);
    if (height > PdfPageLayout::MAX_PAGE_HEIGHT) {
        fail(tr("The document is too long for a single page"));
        return;
    }
    print(height, &WebEnginePdfRenderer::on_printed);
}

void WebEnginePdfRenderer::on_printed(quint64 serial, const QByteArray &pdf)
{
    if (!current_ || current_->serial != serial) return;
    if (pdf.isEmpty()) {
        fail(tr("Printing returned no data"));
        return;
    }
    if (pdf_page_count(pdf) != 1) {
        fail(tr("The document did not fit on a single page"));
        return;
    }
    finish({pdf, {}});
}

void WebEnginePdfRenderer::finish(Result result)
{
    if (!current_) return;
    watchdog_.stop();
    Job job = std::move(*current_);
    current_.reset();
    last_print_count_ = job.prints;
    last_probe_declined_ = job.declined;
    if (!job.file.isEmpty()) QFile::remove(job.file);
    // The next job starts from the event loop, not from inside the engine's
    // callback that brought us here.
    QMetaObject::invokeMethod(this, &WebEnginePdfRenderer::start_next, Qt::QueuedConnection);
    job.done(std::move(result));
}

} // namespace lumen
