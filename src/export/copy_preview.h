#pragma once
// Copy Preview: the rendered document and its Markdown on the clipboard at once.
#include <QMimeData>
#include <QString>
#include <memory>

namespace lumen {

class Clipboard;
class Workspace;

// text/html: the HTML body alone (no html, head, style or body element, so
// the export stylesheet stays behind); text/plain: `content` unchanged. Both
// whole, also past a NUL character.
std::unique_ptr<QMimeData> preview_mime_data(const QString &content);

// The CopyPreview action and the toolbar's copy button: puts the active
// document, as it is now, on the clipboard once its HTML is built in the
// background, and then shows "Copied to clipboard!". It is a new operation,
// so an export or save panel still open is dropped, and an export or copy
// still under way is superseded: it writes and copies nothing. Cancelled
// from its progress toast, it copies nothing.
void copy_preview(Workspace &workspace, Clipboard &clipboard);

} // namespace lumen
