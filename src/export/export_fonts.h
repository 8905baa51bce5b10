#pragma once
// The bundled Geist faces as CSS, so the PDF renderer uses them whatever is
// installed on the machine.
#include <QByteArray>

namespace lumen {

// One @font-face rule with a data: URL per bundled face the export stylesheet
// can ask for: Geist Regular, SemiBold and Bold, upright and italic; Geist
// Mono Regular, Bold and Italic. Faces missing from the resources are left
// out silently; the stylesheet's fallback fonts apply then. Built once.
const QByteArray &export_font_faces();

} // namespace lumen
