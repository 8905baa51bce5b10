#include "editor/markdown_paste.h"

#include <QTextDocumentFragment>

namespace lumen {

QStringList html_to_markdown_arguments()
{
    return {QStringLiteral("--sandbox"), QStringLiteral("--from=html-native_divs"),
            QStringLiteral("--to=gfm-raw_html"),
            QStringLiteral("--wrap=none")};
}

QString tidy_pasted_markdown(const QByteArray &pandoc_output)
{
    return QString::fromUtf8(pandoc_output).trimmed();
}

QString plain_text_of_html(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

MarkdownPaste::MarkdownPaste(Insert insert, QObject *parent) : QObject(parent), insert_(std::move(insert)) {}

MarkdownPaste::~MarkdownPaste()
{
    if (run_) delete run_.data();
}

void MarkdownPaste::paste(const QString &html)
{
    waiting_.push_back(html);
    if (!run_) next();
}

void MarkdownPaste::next()
{
    if (waiting_.empty()) return;
    const QString html = std::move(waiting_.front());
    waiting_.pop_front();
    const QString program = pandoc_program();
    if (program.isEmpty()) {
        insert_(plain_text_of_html(html));
        next();
        return;
    }
    run_ = new PandocRun(
        program, html_to_markdown_arguments(), html.toUtf8(),
        [this, html](PandocResult result) {
            run_->deleteLater();
            run_ = nullptr;
            // A page pandoc cannot read still pastes its text.
            insert_(result.error ? plain_text_of_html(html) : tidy_pasted_markdown(result.output));
            next();
        },
        PandocRun::DEFAULT_TIME_LIMIT_MS, this);
}

} // namespace lumen
