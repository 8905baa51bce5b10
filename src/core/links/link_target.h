#pragma once
// What following a link does. Only three kinds of destination leave the
// document: http and https pages, opened in the desktop's browser, and
// mailto addresses, in its mail program. A fragment ("#intro") moves to a
// heading of the document itself. Everything else is refused with the reason:
// a file: URL or a relative path would open a local file with whatever the
// desktop picks for it (a script, an installer), javascript: and data: URLs
// run or show content the document made up, and other schemes hand the text
// to arbitrary programs.
#include <QString>
#include <QUrl>

namespace lumen {

struct LinkTarget {
    enum Kind { InDocument, External, Refused } kind = Refused;
    QString fragment; // InDocument: the heading's anchor, decoded
    QUrl url;         // External
    QString reason;   // Refused: for the user, after "Link not opened: "
};

// `destination` as written in the document (entities and escapes resolved).
LinkTarget link_target(const QString &destination);

} // namespace lumen
