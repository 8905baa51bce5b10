#pragma once
// What the spelling underline looks like on screen: tests read the pixels
// the editor painted, since an underline that is decided but not drawn (or
// drawn at the wrong place) is what a user would see wrong.
#include "editor/code_editor.h"

#include <QColor>
#include <QImage>
#include <QTextCursor>

namespace lumen {

// Red underline pixels under the characters [from, to) of the document, as
// painted on screen now.
inline int red_under(CodeEditor *e, int from, int to)
{
    QTextCursor c(e->document());
    c.setPosition(from);
    const QRect start = e->cursorRect(c);
    c.setPosition(to);
    const QRect end = e->cursorRect(c);
    const QImage shot = e->viewport()->grab().toImage();
    int red = 0;
    for (int y = start.top() + start.height() / 2; y < start.bottom() + 4; ++y)
        for (int x = start.left(); x < end.left(); ++x) {
            const QColor px = shot.pixelColor(x * shot.width() / e->viewport()->width(),
                                              y * shot.height() / e->viewport()->height());
            red += px.red() > 150 && px.green() < 140 && px.blue() < 140;
        }
    return red;
}

} // namespace lumen
