#pragma once
// Measures the laid-out export document without printing it: a script in the
// application's own world (the page's JavaScript stays off, and the
// document's scripts never run) lays the document out at the printed column's
// width and reads where the body ends.
//
// Screen layout matches print layout only for documents whose styles do not
// depend on the medium; for any other the probe declines, and the renderer
// measures with a print as before.
#include <QString>
#include <QVariant>
#include <optional>

namespace lumen {

// The script; its result goes to `read_layout_probe`.
QString layout_probe_script();

struct LayoutProbe {
    enum Outcome { Measured, NotReady, Declined } outcome = Declined;
    double height_pt = 0; // the body's bottom below the page's top, when Measured
    QString why;          // when Declined
};

// What the script's result says. Anything other than what the script
// returns declines.
LayoutProbe read_layout_probe(const QVariant &result);

} // namespace lumen
