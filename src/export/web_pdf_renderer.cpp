#include "export/web_pdf_renderer.h"

#include "export/pdf_facts.h"
#include "export/pdf_page.h"
#include "export/work_dirs.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPointer>
#include <QSizeF>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <algorithm>
#include <utility>

namespace lumen {

namespace {

bool is_data(const QUrl &url) { return url.scheme() == u"data"; }

// The page may only go to the document it was given; anything else (a meta
// refresh, a form) would print some other page. A frame may show inline data
// only: a frame of a local file would print that file's text.
class ExportPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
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

WebEnginePdfRenderer::WebEnginePdfRenderer(QObject *parent) : QObject(parent)
{
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (!current_) return;
        // The engine may be stuck in this page; the next job gets a new one.
        // It goes only after the job has failed: a callback that its deletion
        // sets off must find no job to finish.
        std::unique_ptr<QWebEnginePage> stuck(std::exchange(page_, nullptr));
        fail(QStringLiteral("The renderer did not finish in time"));
    });
}

WebEnginePdfRenderer::~WebEnginePdfRenderer()
{
    watchdog_.stop();
    queue_.clear();
    current_.reset();
    // Pages before their profile, or the engine complains.
    delete page_;
    delete profile_;
}

void WebEnginePdfRenderer::render(const QByteArray &document, const QString &source_dir, Done done)
{
    Job job;
    job.serial = next_serial_++;
    job.document = document;
    job.source_dir = source_dir;
    job.done = std::move(done);
    queue_.push_back(std::move(job));
    start_next();
}

bool WebEnginePdfRenderer::ensure_page()
{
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
        if (current_) fail(QStringLiteral("The renderer stopped unexpectedly"));
    });
    return true;
}

void WebEnginePdfRenderer::start_next()
{
    if (current_ || queue_.empty()) return;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    if (!ensure_page()) {
        fail(QStringLiteral("The renderer could not start"));
        return;
    }
    Job &job = *current_;
    job.marker = "lumen-page-end:" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    job.file = work_dir_->filePath(QStringLiteral("page-%1.html").arg(job.serial));
    QFile file(job.file);
    const QByteArray html = pdf_page_html(job.document, job.source_dir, job.marker);
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.flush()) {
        fail(QStringLiteral("The document could not be prepared: %1").arg(file.errorString()));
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
        fail(QStringLiteral("The document could not be laid out"));
        return;
    }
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
    const quint64 serial = current_->serial;
    page_->printToPdf([self, serial, next](const QByteArray &pdf) { if (self) (self->*next)(serial, pdf); },
                      layout);
}

void WebEnginePdfRenderer::on_measured(quint64 serial, const QByteArray &pdf)
{
    if (!current_ || current_->serial != serial) return;
    if (pdf.isEmpty()) {
        fail(QStringLiteral("Printing returned no data"));
        return;
    }
    const auto page_height = pdf_first_page_height(pdf);
    const auto end = pdf_link_bottom(pdf, current_->marker);
    if (pdf_page_count(pdf) != 1) {
        fail(QStringLiteral("The document is too long for a single page"));
        return;
    }
    if (!page_height || !end) {
        fail(QStringLiteral("The laid-out document could not be measured"));
        return;
    }
    // The bottom margin is left at zero: the allowance below the document
    // then also absorbs rounding between the two prints.
    const double laid_out = *page_height - PdfPageLayout::TOP_MARGIN - *end;
    const double height = std::max(laid_out + PdfGeometry::BOTTOM_ALLOWANCE, PdfGeometry::MIN_PAGE_HEIGHT);
    if (height > PdfPageLayout::MAX_PAGE_HEIGHT) {
        fail(QStringLiteral("The document is too long for a single page"));
        return;
    }
    print(height, &WebEnginePdfRenderer::on_printed);
}

void WebEnginePdfRenderer::on_printed(quint64 serial, const QByteArray &pdf)
{
    if (!current_ || current_->serial != serial) return;
    if (pdf.isEmpty()) {
        fail(QStringLiteral("Printing returned no data"));
        return;
    }
    if (pdf_page_count(pdf) != 1) {
        fail(QStringLiteral("The document did not fit on a single page"));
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
    if (!job.file.isEmpty()) QFile::remove(job.file);
    // The next job starts from the event loop, not from inside the engine's
    // callback that brought us here.
    QMetaObject::invokeMethod(this, &WebEnginePdfRenderer::start_next, Qt::QueuedConnection);
    job.done(std::move(result));
}

} // namespace lumen
