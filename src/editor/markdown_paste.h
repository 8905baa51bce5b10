#pragma once
// Rich text from the clipboard (a browser's, a word processor's, another
// Lumenpad's Copy Preview) made Markdown of the editor's dialect by pandoc's
// HTML reader and its GitHub-flavoured writer with raw HTML off: headings,
// emphasis, strong, strike-through, links, nested lists, quotes, code, pipe
// tables, images with their alternative text. Scripts, styles, comments and
// tags it does not know are dropped, never pasted as HTML (a page's <div>s are
// read as their content: with attributes, pandoc would write them as HTML). pandoc runs in its
// sandbox, so a page cannot make it read a file or fetch anything.
//
// Chosen over Qt's HTML-to-Markdown on real clipboard contents: Qt's loses
// strike-through and quotes, breaks code blocks and bold that ends a
// paragraph, and leaves "|" in table cells unescaped.
#include "platform/pandoc.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace lumen {


QStringList html_to_markdown_arguments();
// pandoc's output as it goes into the text: no white space at its ends,
// so a phrase pasted into a line stays in the line.
QString tidy_pasted_markdown(const QByteArray &pandoc_output);
// What goes in when pandoc cannot convert: the HTML's text alone.
QString plain_text_of_html(const QString &html);

// Converts pastes one after the other, in the order they were asked for,
// each in a pandoc process, and hands each result to `insert` on this thread.
// Pastes not converted yet are dropped with this object.
class MarkdownPaste : public QObject {
    Q_OBJECT
public:
    using Insert = std::function<void(const QString &markdown)>;
    MarkdownPaste(Insert insert, QObject *parent = nullptr);
    ~MarkdownPaste() override;

    void paste(const QString &html);
    bool busy() const { return bool(run_); }

private:
    void next();

    Insert insert_;
    std::deque<QString> waiting_;
    QPointer<PandocRun> run_;
};

} // namespace lumen
