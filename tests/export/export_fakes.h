#pragma once
// Stand-ins for the export's platform pieces: a PDF renderer the test
// answers by hand, and a clipboard that keeps what it was given.
#include "export/clipboard.h"
#include "export/pdf_renderer.h"

#include <deque>
#include <vector>

namespace lumen::test {

class FakePdfRenderer : public PdfRenderer {
public:
    struct Request {
        QByteArray document;
        QString source_dir;
        Done done;
        Ticket ticket = 0;
    };
    Ticket render(const QByteArray &document, const QString &source_dir, Done done) override
    {
        requests.push_back({document, source_dir, std::move(done), ++last_ticket});
        return last_ticket;
    }
    void cancel(Ticket ticket) override
    {
        const auto n = std::erase_if(requests, [ticket](const Request &r) { return r.ticket == ticket; });
        if (n) cancelled.push_back(ticket);
    }
    // Answers the oldest request.
    void finish(const Result &result)
    {
        Request r = std::move(requests.front());
        requests.pop_front();
        r.done(result);
    }
    std::deque<Request> requests;
    std::vector<Ticket> cancelled; // renders dropped before they finished
    Ticket last_ticket = 0;
};

class FakeClipboard : public Clipboard {
public:
    void set_mime_data(std::unique_ptr<QMimeData> data) override
    {
        ++writes;
        last = std::move(data);
    }
    int writes = 0;
    std::unique_ptr<QMimeData> last;
};

} // namespace lumen::test
