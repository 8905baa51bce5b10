#pragma once
// Turns the export's HTML document into a PDF of exactly one page, as an
// interface so the export flow can be tested without a browser engine.
#include <QByteArray>
#include <QString>
#include <functional>

namespace lumen {

// The page: 595 pt wide, the text in a 451 pt column, as tall as the laid-out
// document plus 96 pt, and never shorter than 842 pt (A4).
struct PdfGeometry {
    static constexpr double PAGE_WIDTH = 595;
    static constexpr double TEXT_WIDTH = 451;
    static constexpr double BOTTOM_ALLOWANCE = 96;
    static constexpr double MIN_PAGE_HEIGHT = 842;
};

class PdfRenderer {
public:
    virtual ~PdfRenderer() = default;

    struct Result {
        QByteArray pdf; // the whole file; empty when `error` says why
        QString error;
    };
    using Done = std::function<void(Result)>;
    using Ticket = quint64;

    // Renders `document` (a whole HTML document) with relative references
    // resolved against `source_dir` (none when empty). `done` runs later, once,
    // on the UI thread; the UI stays responsive meanwhile.
    virtual Ticket render(const QByteArray &document, const QString &source_dir, Done done) = 0;
    // Drops the render: it stops where it is and `done` never runs. A ticket
    // that has finished or is unknown is ignored.
    virtual void cancel(Ticket ticket) = 0;
};

} // namespace lumen
