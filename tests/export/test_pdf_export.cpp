// The PDF export with the real renderer (Qt WebEngine, off screen): one page
// of the right size, the bundled fonts, local-only loading, and the errors.
#include "core/markdown/html_document.h"
#include "export/pdf_export.h"
#include "export/web_pdf_renderer.h"
#include "pdf_tools.h"
#include "wait_until.h"
#include "workspace/fs_fixtures.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// The error alone cannot tell success from an export that has not answered, so finished is kept
// beside it; error_of() turns the three cases into text.
struct Outcome {
    bool finished = false;
    std::optional<QString> error;
};

// Runs the writer to its end.
Outcome export_pdf_file(PdfRenderer &renderer, const QByteArray &markdown, const QString &path,
                        const QString &source_dir = {})
{
    // The callback owns a share, so an answer that comes after the wait has ended does not write
    // to a dead stack frame.
    auto outcome = std::make_shared<Outcome>();
    write_pdf_export(renderer, {markdown, source_dir, path}, [outcome](std::optional<QString> error) {
        outcome->finished = true;
        outcome->error = error;
    });
    wait_until([&] { return outcome->finished; });
    return *outcome;
}

// Each paragraph starts with "Paragraph" and ends with "page.", and the tests look for these as
// the first and last word of a PDF to see that nothing was cut off. Zero gives an empty document.
QByteArray paragraphs(int n)
{
    QByteArray md;
    for (int i = 1; i <= n; ++i)
        md += "Paragraph " + QByteArray::number(i)
              + " runs on for a while, so that it wraps across the column more than once and shows "
                "where the text begins and where it ends on the page.\n\n";
    return md;
}

// For readable failures: the error text, or "(none)".
QString error_of(const Outcome &o) { return o.finished ? o.error.value_or(QStringLiteral("(none)")) : QStringLiteral("(unfinished)"); }

// In points one step of that grid is 72 / 300 = 0.24, so this tolerance lets an edge be off by one
// step but not by two.
constexpr double GRID = 0.25; // the engine places page edges on a 1/300 inch grid

} // namespace

class TestPdfExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Shared by most tests. Those that look at starting, cancelling or destruction make a renderer
    // of their own, so that earlier renders do not affect what they see.
    WebEnginePdfRenderer renderer_;

    QString out(const QString &name) const { return dir_.filePath(name); }

private slots:
    void engine_starts_with_first_render()
    {
        // A new one is needed because renderer_ may already have started its engine in another
        // test.
        WebEnginePdfRenderer renderer;
        QVERIFY(!renderer.started());
        QVERIFY(!export_pdf_file(renderer, "# Hi\n", out("lazy.pdf")).error);
        QVERIFY(renderer.started());
    }

    // A cancelled render never answers; the renderer carries on with the
    // next one, on a fresh page when the cancelled one was running. A page
    // cancelled mid-print finishes that print unseen, then goes.
    void cancelled_renders_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("running, at once") << "at once";
        QTest::newRow("running, laid out by now") << "laid out";
        QTest::newRow("running, printing") << "printing";
        QTest::newRow("waiting its turn") << "waiting";
    }
    void cancelled_renders()
    {
        QFETCH(QString, when);
        // The count covers all renderers in the process, including the shared renderer_, so the
        // checks below compare with this starting value and not with zero.
        const int others = WebEnginePdfRenderer::pages_alive();
        WebEnginePdfRenderer renderer;
        int cancelled_answers = 0;
        std::optional<PdfRenderer::Result> first, last;
        // 3000 paragraphs keep layout and printing busy long enough for a cancel to arrive in the
        // middle.
        const QByteArray big = markdown_to_html_doc(paragraphs(3000));
        const QByteArray small = markdown_to_html_doc("# After\n");
        PdfRenderer::Ticket victim;
        // The small render takes the page first, so the big one is still in the queue when it is
        // cancelled. The one in front must be answered all the same.
        if (when == "waiting") {
            renderer.render(small, {}, [&](PdfRenderer::Result r) { first = r; });
            victim = renderer.render(big, {}, [&](PdfRenderer::Result) { ++cancelled_answers; });
        } else {
            victim = renderer.render(big, {}, [&](PdfRenderer::Result) { ++cancelled_answers; });
            QElapsedTimer clock;
            clock.start();
            // For "at once" neither condition holds, and the cancel follows the render call with
            // no event handled in between.
            if (when == "laid out") wait_until([&] { return clock.elapsed() >= 1500; });
            if (when == "printing") {
                wait_until([&] { return renderer.prints_in_flight() > 0; });
                // The wait can also end by running out of time. Without this check the row could
                // pass without having cancelled during a print.
                QVERIFY(renderer.prints_in_flight() > 0);
            }
        }
        // A fast machine may finish the big render inside the wait; what
        // must not happen is an answer once it has been cancelled.
        const int answered_before_cancel = cancelled_answers;
        // Cancelling comes before the next render is asked for, so the renderer has to get past
        // the dropped one to answer the small one.
        renderer.cancel(victim);
        renderer.render(small, {}, [&](PdfRenderer::Result r) { last = r; });
        wait_until([&] { return last.has_value(); });
        QVERIFY(last);
        QCOMPARE(last->error, QString());
        QVERIFY(last->pdf.startsWith("%PDF"));
        if (when == "waiting") QVERIFY(first && first->error.isEmpty());
        // A page cancelled during its print outlives the cancel until that print ends, so the
        // count drops late. One page remains for this renderer, hence others + 1.
        wait_until([&] { return renderer.prints_in_flight() == 0 && WebEnginePdfRenderer::pages_alive() == others + 1; });
        QCOMPARE(renderer.prints_in_flight(), 0);
        QCOMPARE(WebEnginePdfRenderer::pages_alive(), others + 1);
        QElapsedTimer clock;
        clock.start();
        // A clock as the condition keeps events running for 200 ms, time for a wrong late answer
        // to the cancelled render to show up.
        wait_until([&] { return clock.elapsed() >= 200; });
        QCOMPARE(cancelled_answers, answered_before_cancel);
        renderer.cancel(victim); // finished or unknown tickets are ignored
    }

    // The renderer may go while the engine prints (the program quits during
    // an export): it waits for the print, unseen, and leaves no page.
    void renderer_going_while_printing_leaves_nothing_behind()
    {
        const int others = WebEnginePdfRenderer::pages_alive();
        // Held by pointer so that the test can destroy it at a chosen moment, while a print is
        // under way.
        auto renderer = std::make_unique<WebEnginePdfRenderer>();
        bool answered = false;
        renderer->render(markdown_to_html_doc(paragraphs(3000)), {}, [&](PdfRenderer::Result) { answered = true; });
        wait_until([&] { return renderer->prints_in_flight() > 0; });
        QVERIFY(renderer->prints_in_flight() > 0);
        renderer.reset();
        // Checked straight after the destructor with no wait in between, so the destructor itself
        // has to see the print to its end and remove the page.
        QCOMPARE(WebEnginePdfRenderer::pages_alive(), others);
        QVERIFY(!answered);
    }

    // The same at the very end: the program quits while the engine prints.
    void quitting_while_printing_ends_cleanly()
    {
        QProcess helper;
        // A separate process, because quitting the application here would end the test run. The
        // macro holds the helper program's path.
        helper.start(QStringLiteral(LUMEN_QUIT_WHILE_PRINTING_HELPER), {});
        QVERIFY(helper.waitForFinished(180'000));
        // A crash on the way out is reported as CrashExit, and then the exit code says nothing, so
        // this is checked first.
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        // Only the last 2000 bytes of the helper's error output go into the message; what went
        // wrong at the end is most likely there.
        QVERIFY2(helper.exitCode() == 0, helper.readAllStandardError().right(2000).constData());
    }

    void empty_document_is_one_a4_page()
    {
        const Outcome o = export_pdf_file(renderer_, "", out("empty.pdf"));
        QVERIFY(o.finished);
        QCOMPARE(error_of(o), QString("(none)"));
        const PdfInfo info = pdf_info(out("empty.pdf"));
        QCOMPARE(info.pages, 1);
        // A4 in points is about 595 by 842. With no content the page keeps this minimum height and
        // does not shrink.
        QVERIFY2(qAbs(info.page_size.width() - 595) < GRID, qPrintable(QString::number(info.page_size.width())));
        QVERIFY2(qAbs(info.page_size.height() - 842) < GRID, qPrintable(QString::number(info.page_size.height())));
    }

    void page_height_follows_the_content_data()
    {
        QTest::addColumn<int>("count");
        // Three paragraphs fill less than one A4 page, so the height stays at 842. The other two
        // rows must grow beyond it and still be a single page.
        QTest::newRow("short: the minimum height") << 3;
        QTest::newRow("two pages' worth") << 40;
        QTest::newRow("many pages' worth") << 400;
    }
    void page_height_follows_the_content()
    {
        QFETCH(int, count);
        const QString path = out(QStringLiteral("long-%1.pdf").arg(count));
        const Outcome o = export_pdf_file(renderer_, paragraphs(count), path);
        QCOMPARE(error_of(o), QString("(none)"));
        const PdfInfo info = pdf_info(path);
        QCOMPARE(info.pages, 1);
        QVERIFY(qAbs(info.page_size.width() - 595) < GRID);

        const QList<PdfWord> words = pdf_words(path);
        QVERIFY(!words.isEmpty());
        QCOMPARE(words.first().text, QString("Paragraph"));
        QCOMPARE(words.last().text, QString("page."));
        // Starts from impossible extremes so that the first word already replaces both. Afterwards
        // they hold the outermost edges of the text over the whole document.
        double left = 1e9, right = 0;
        for (const PdfWord &w : words) {
            left = qMin(left, w.box.left());
            right = qMax(right, w.box.right());
        }
        // The column: 451 pt, one inch from either edge.
        QVERIFY2(qAbs(left - 72) < 1, qPrintable(QString::number(left)));
        // Lines end unevenly, so the longest need only come close to the column's edge: between
        // 483 and 523.5, where the edge itself is at 595 - 72 = 523.
        QVERIFY2(right <= 595 - 72 + 0.5 && right > 595 - 72 - 40, qPrintable(QString::number(right)));
        // 48 pt margin + 30 pt body padding above the first line.
        QVERIFY2(words.first().box.top() > 78 && words.first().box.top() < 78 + 12,
                 qPrintable(QString::number(words.first().box.top())));

        // Word boxes are measured from the top of the page, so the height minus the last bottom
        // edge is the space left under the text.
        const double below = info.page_size.height() - words.last().box.bottom();
        if (count == 3) {
            QVERIFY(qAbs(info.page_size.height() - 842) < GRID);
            QVERIFY(below > 400);
        } else {
            // Taller by its content: the document (padding and the last
            // paragraph's margin included) plus 48 pt, and nothing more.
            QVERIFY(info.page_size.height() > 842);
            // 48 + 30 + 9 = 87 points are accounted for, and the remaining 8 allow for the gap
            // between the last word's box and the end of its line. More than 95 would mean that
            // the page was made too tall.
            QVERIFY2(below > 48 + 30 + 9 && below < 48 + 30 + 9 + 8, qPrintable(QString::number(below)));
        }
    }

    // The script-measured single print against the print-measured reference:
    // the same page size and the same text, for documents of every shape.
    // `prints` is what the fast path should take: 1 when the script can
    // measure the document, 2 when screen and print layout may differ.
    void one_print_gives_the_page_of_two_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<int>("prints");
        // About 370 characters without a line break inside the code block, far wider than the 451
        // pt column.
        const QByteArray wide_line = "let x = [" + QByteArray("1, ").repeated(120) + "];";
        QTest::newRow("short") << QByteArray("# Title\n\nA short note.\n") << 1;
        // Around this length the content overtakes the minimum height, so a small error in
        // measuring would change which of the two decides the page.
        for (int n : {13, 14, 15})
            QTest::newRow(qPrintable(QStringLiteral("%1 paragraphs, about one A4 page").arg(n))) << paragraphs(n) << 1;
        QTest::newRow("long") << paragraphs(300) << 1;
        QTest::newRow("headings, lists, quotes")
            << QByteArray("# One\n\n## Two\n\n### Three\n\n- a\n  - b\n    - c\n\n1. x\n2. y\n\n> quoted *text*\n\n---\n\n")
                   .repeated(20) << 1;
        // One picture fits the column and one is far wider, so both the natural and the limited
        // size enter the height.
        QTest::newRow("images") << QByteArray("Before\n\n![small](picture.png)\n\n![big](big.png)\n\nAfter\n") << 1;
        QTest::newRow("table")
            << ("| Name | Description |\n|---|---|\n"
                + QByteArray("| cell | " + QByteArray("words that wrap inside the cell ").repeated(6) + "|\n").repeated(30))
            << 1;
        QTest::newRow("table of one-line rows")
            << ("| A | B |\n|---|---|\n" + QByteArray("| a | b |\n").repeated(120)) << 1;
        QTest::newRow("table of tall rows, aligned")
            << ("| A | B | C |\n|:---|:---:|---:|\n"
                + QByteArray("| a | b " + QByteArray("word ").repeated(150) + " | c |\n").repeated(40)) << 1;
        QTest::newRow("tables between paragraphs")
            << (paragraphs(2) + "| A |\n|---|\n| `x` **y** |\n\n").repeated(15) << 1;
        QTest::newRow("code that fits") << QByteArray("```cpp\nint main() { return 0; }\n```\n").repeated(10) << 1;
        QTest::newRow("everything Markdown makes")
            << QByteArray("# T\n\nSome *em*, **strong**, ~~del~~, `code`, [link](https://example.com \"title\"), "
                          "line  \nbreak.\n\n3. three\n4. four\n\n> > nested quote\n\n![alt](picture.png \"t\")\n\n"
                          "| a | b |\n|---|--:|\n| 1 | 2 |\n\n***\n").repeated(12) << 1;
        // From this row on the script's measurement cannot be relied on, and the renderer has to
        // fall back to two prints.
        QTest::newRow("wide code") << QByteArray("Text\n\n```\n" + wide_line + "\n```\n\nMore text\n") << 2;
        QTest::newRow("wide inline code") << QByteArray("Text `" + QByteArray("x").repeated(200) + "` end\n") << 2;
        // The rule applies only in print, so the page on screen has smaller text and would measure
        // too short.
        QTest::newRow("document's own print rules")
            << QByteArray("<style>@media print { p { font-size: 40px } }</style>\n\n" + paragraphs(5)) << 2;
        // @page rules have no effect on the screen layout, so a script that measures there cannot
        // see the margin.
        QTest::newRow("document's own @page rule")
            << QByteArray("<style>@page { margin: 100pt }</style>\n\n" + paragraphs(5)) << 2;
        // An element with such a name replaces the property of the document object: document.body
        // then gives the img, not the body. A script that reads these properties would measure the
        // wrong thing, so it has to notice and decline.
        QTest::newRow("markup named after the document's properties")
            << QByteArray("<img name=\"body\"><form name=\"fonts\"></form><img name=\"documentElement\">"
                          "<img name=\"querySelector\"><img name=\"styleSheets\"><img name=\"images\">\n\n"
                          + paragraphs(15)) << 2;
        QTest::newRow("root styled by the document")
            << QByteArray("<style>html { margin: 0 40px; }</style>\n\n" + paragraphs(5)) << 2;
    }
    void one_print_gives_the_page_of_two()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(int, prints);
        QTemporaryDir docs;
        // The pictures are made for every row, though only the rows that name picture.png or
        // big.png use them.
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        QVERIFY(small.save(docs.filePath("picture.png")));
        QImage big(1200, 900, QImage::Format_RGB32);
        big.fill(Qt::darkMagenta);
        QVERIFY(big.save(docs.filePath("big.png")));

        const QString fast = out("fast.pdf"), reference = out("reference.pdf");
        // The reference renderer takes the height from a first print and then prints again, so it
        // needs two prints for every document, as checked below.
        WebEnginePdfRenderer by_print(nullptr, WebEnginePdfRenderer::Measure::ByPrint);
        QCOMPARE(error_of(export_pdf_file(renderer_, markdown, fast, docs.path())), QString("(none)"));
        // Read right after the export, since the count belongs to the renderer's latest render.
        QCOMPARE(renderer_.last_print_count(), prints);
        QCOMPARE(error_of(export_pdf_file(by_print, markdown, reference, docs.path())), QString("(none)"));
        QCOMPARE(by_print.last_print_count(), 2);

        const PdfInfo got = pdf_info(fast), want = pdf_info(reference);
        QCOMPARE(got.pages, 1);
        QCOMPARE(want.pages, 1);
        // Logged for passing rows as well: it shows how close the sizes are and why the script
        // declined a document, if it did.
        qInfo("page %.3f x %.3f, reference %.3f x %.3f (%s)", got.page_size.width(), got.page_size.height(),
              want.page_size.width(), want.page_size.height(), qPrintable(renderer_.last_probe_declined()));
        // With -layout the tool keeps the position of the text, so a line that wraps elsewhere or
        // moves to another column makes the two outputs differ.
        const QString text = run_pdf_tool("pdftotext", {"-layout", fast, "-"});
        QCOMPARE(text, run_pdf_tool("pdftotext", {"-layout", reference, "-"}));
        // Compared without the GRID tolerance: both ways must arrive at the same step of the
        // engine's grid.
        QCOMPARE(got.page_size, want.page_size);
        // Two empty texts would be equal too, so this makes sure that the comparison above had
        // something to compare.
        QVERIFY(!text.trimmed().isEmpty() || markdown.isEmpty());
    }

    // The probe runs in the application's world; the document's scripts stay
    // off, before, during and after it.
    void documents_scripts_never_run()
    {
        // The probe runs on every document and declines this one (raw HTML)
        // only after looking at it.
        const QByteArray md = "Plain words\n\n<script>document.write('SCRIPTRAN')</script>\n\n"
                              "<img src=\"missing.png\" onerror=\"document.body.textContent='HANDLERRAN'\">\n\n"
                              "<body onload=\"document.body.textContent='ONLOADRAN'\">\n\n"
                              "<a href=\"javascript:void(0)\">link</a>\n";
        const QString path = out("scripts.pdf");
        QCOMPARE(error_of(export_pdf_file(renderer_, md, path)), QString("(none)"));
        // The reason shows that the probe did run on this page. Had it been skipped, the test
        // would say nothing about scripts during the probe.
        QVERIFY2(renderer_.last_probe_declined().contains("raw HTML"), qPrintable(renderer_.last_probe_declined()));
        const QString text = run_pdf_tool("pdftotext", {path, "-"});
        // Proves that the page was printed and its text can be extracted; otherwise the missing
        // words below would mean nothing.
        QVERIFY2(text.contains("Plain words"), qPrintable(text));
        for (const char *ran : {"SCRIPTRAN", "HANDLERRAN", "ONLOADRAN"})
            QVERIFY2(!text.contains(QLatin1String(ran)), qPrintable(text));
    }

    void bundled_fonts_are_embedded()
    {
        const QString path = out("fonts.pdf");
        // The document asks for each face once: headings, body text, strong, emphasis and code,
        // both inline and as a block.
        const Outcome o = export_pdf_file(renderer_,
                                          "# Heading\n\nBody text with **strong** words, *emphasis* and `code`.\n\n"
                                          "## Second\n\n```\nblock\n```\n",
                                          path);
        QCOMPARE(error_of(o), QString("(none)"));
        const QStringList fonts = pdf_fonts(path);
        for (const char *name : {"Geist-Regular", "Geist-Bold", "Geist-SemiBold", "Geist-Italic", "GeistMono-Regular"})
            QVERIFY2(fonts.contains(QLatin1String(name)), qPrintable(fonts.join(u", ")));
        // A face from the system would mean that some text fell back to a font that differs
        // between machines.
        for (const QString &font : fonts)
            QVERIFY2(font.startsWith(u"Geist"), qPrintable(fonts.join(u", ")));
    }

    void nothing_is_fetched_from_the_network()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Counts connections, not requests: a preconnect opens one without asking for anything and
        // must be noticed as well.
        int connections = 0;
        // Closes each connection at once, so a wrong fetch ends quickly and shows up in the count,
        // and does not hold up the export.
        connect(&server, &QTcpServer::newConnection, this, [&] {
            ++connections;
            while (auto *s = server.nextPendingConnection()) s->close();
        });
        const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(server.serverPort());
        // Each line reaches for the server in another way: images, a style sheet, link hints, a
        // frame, a CSS background and a refresh that would leave the page altogether.
        const QByteArray md = "![remote](" + origin + "/image.png)\n\n"
                              "<link rel=\"stylesheet\" href=\"" + origin + "/style.css\">\n"
                              "<link rel=\"preconnect\" href=\"" + origin + "\">\n"
                              "<link rel=\"prefetch\" href=\"" + origin + "/next\">\n"
                              "<iframe src=\"" + origin + "/frame\"></iframe>\n"
                              "<div style=\"background-image: url(" + origin + "/bg.png)\">x</div>\n"
                              "<meta http-equiv=\"refresh\" content=\"0; url=" + origin + "/refresh\">\n"
                              "<img src=\"" + origin + "/raw.png\">\n";
        const Outcome o = export_pdf_file(renderer_, md, out("remote.pdf"));
        QCOMPARE(error_of(o), QString("(none)"));
        QTest::qWait(500); // a late request would arrive by now
        QCOMPARE(connections, 0);
        QCOMPARE(pdf_info(out("remote.pdf")).pages, 1);
    }

    void images_next_to_the_document_load()
    {
        QTemporaryDir docs;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(docs.filePath("picture.png")));
        const QByteArray md = "Before\n\n![a picture](picture.png)\n";

        // The same document is exported twice and only the source folder differs. This shows that
        // the relative path is resolved against that folder and that without one the picture is
        // not found.
        const QString with = out("image.pdf"), without = out("no-image.pdf");
        QCOMPARE(error_of(export_pdf_file(renderer_, md, with, docs.path())), QString("(none)"));
        QCOMPARE(error_of(export_pdf_file(renderer_, md, without)), QString("(none)"));
        // Without the folder the engine draws its broken-image mark instead.
        QVERIFY(read_file(with).contains("/Width 40\n/Height 30"));
        // The search text is the picture's size, 40 by 30, as the PDF writes it in the image's
        // entry, line break included.
        QVERIFY(!read_file(without).contains("/Width 40\n/Height 30"));
    }

    // A secret beside the document and in its parent folder; each row pulls
    // it into the page another way. The PDF's text must never hold it, and a
    // picture beside the document must still print.
    void other_local_files_stay_out_data()
    {
        QTest::addColumn<QByteArray>("markdown"); // SECRET_DIR stands for the secrets' folder
        QTest::newRow("iframe beside") << QByteArray("<iframe src=\"secret.txt\"></iframe>");
        // Hardly visible to the eye, yet the words would still be in the PDF's text, and that is
        // what the test reads.
        QTest::newRow("nearly invisible iframe in the parent")
            << QByteArray("<iframe src=\"../secret.txt\" style=\"opacity:0.01\"></iframe>");
        QTest::newRow("iframe by absolute url") << QByteArray("<iframe src=\"file://SECRET_DIR/secret.txt\"></iframe>");
        QTest::newRow("object") << QByteArray("<object data=\"secret.txt\" type=\"text/plain\"></object>");
        QTest::newRow("object without type") << QByteArray("<object data=\"../secret.txt\"></object>");
        QTest::newRow("embed") << QByteArray("<embed src=\"secret.txt\" type=\"text/plain\">");
        // The page in the frame holds no secret itself but frames the file that does, so a rule
        // that looked only at the outer frame would not be enough.
        QTest::newRow("frame of a page that frames it")
            << QByteArray("<iframe src=\"frame.html\"></iframe>");
        // Here the secret would arrive as generated text: the style sheet puts it after the body
        // through its content property.
        QTest::newRow("style sheet's generated text")
            << QByteArray("<link rel=\"stylesheet\" href=\"secret.css\">\n\nText");
        QTest::newRow("imported style sheet") << QByteArray("<style>@import url(\"../secret.css\");</style>\n\nText");
        QTest::newRow("video") << QByteArray("<video src=\"secret.txt\" controls></video>");
    }
    void other_local_files_stay_out()
    {
        QFETCH(QByteArray, markdown);
        // The secrets lie in the root and again in docs, where the document is said to be. The
        // rows can so reach for both "secret.txt" beside it and "../secret.txt" above it.
        QTemporaryDir root;
        const QByteArray secret = "SECRETTOKEN7Q4Z";
        write_file(root.filePath("secret.txt"), "The key is " + secret + "\n");
        write_file(root.filePath("secret.css"), "body::after { content: \"" + secret + " from css\"; }\n");
        QVERIFY(QDir(root.path()).mkdir("docs"));
        const QString docs = root.filePath("docs");
        write_file(docs + "/secret.txt", "The key is " + secret + "\n");
        write_file(docs + "/secret.css", "body::after { content: \"" + secret + " from css\"; }\n");
        write_file(docs + "/frame.html", "<p>framed</p><iframe src=\"secret.txt\"></iframe>\n");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(docs + "/picture.png"));

        // The scratch folder's name is known only now, so the row with an absolute address carries
        // a placeholder until here.
        markdown.replace("SECRET_DIR", root.path().toUtf8());
        const QString path = out("leak.pdf");
        // The words before and the picture after the row's markup show that the rest of the page
        // is still printed, so blocking one thing does not empty the document.
        const Outcome o = export_pdf_file(renderer_, "Visible words\n\n" + markdown + "\n\n![pic](picture.png)\n", path, docs);
        QCOMPARE(error_of(o), QString("(none)"));
        const QString text = run_pdf_tool("pdftotext", {path, "-"});
        QVERIFY2(text.contains("Visible words"), qPrintable(text));
        QVERIFY2(!text.contains(QString::fromLatin1(secret)), qPrintable(text));
        // The framing page must stay out as well, even though this word is no secret.
        QVERIFY2(!text.contains("framed"), qPrintable(text));
        // pdfimages lists the picture at its own size.
        const QString images = run_pdf_tool("pdfimages", {"-list", path});
        QVERIFY2(images.contains(QRegularExpression("\\bimage\\s+40\\s+30\\b")), qPrintable(images));
    }

    // A font file beside the document would let it print anything with the
    // glyphs it likes; only the bundled faces are used.
    void fonts_from_files_are_refused()
    {
        QTemporaryDir docs;
        QFile::copy(":/fonts/GeistMono-Bold.ttf", docs.filePath("odd.ttf"));
        // A failed copy would leave no font to refuse, and the test would pass without testing
        // anything.
        QVERIFY(QFileInfo(docs.filePath("odd.ttf")).size() > 0);
        // The file is a bold monospaced face that nothing else in this document asks for, so its
        // name in the PDF could come only from the file. Weight 400 makes the fallback
        // Geist-Regular, which is checked for below.
        const QByteArray md = "<style>@font-face { font-family: Odd; src: url(odd.ttf); }</style>\n\n"
                              "<p style=\"font-family: Odd, Geist; font-weight: 400\">In the odd face</p>\n";
        const QString path = out("font-file.pdf");
        QCOMPARE(error_of(export_pdf_file(renderer_, md, path, docs.path())), QString("(none)"));
        const QStringList fonts = pdf_fonts(path);
        QVERIFY2(!fonts.contains("GeistMono-Bold"), qPrintable(fonts.join(u", ")));
        QVERIFY2(fonts.contains("Geist-Regular"), qPrintable(fonts.join(u", ")));
    }

    void nul_character_is_no_error()
    {
        // The length is given because the constructor would otherwise stop at the NUL: 6 letters,
        // the NUL, 5 letters and the line break make 13.
        const Outcome o = export_pdf_file(renderer_, QByteArray("before\0after\n", 13), out("nul.pdf"));
        QCOMPARE(error_of(o), QString("(none)"));
        QCOMPARE(pdf_info(out("nul.pdf")).pages, 1);
    }

    void renders_queue_up()
    {
        std::vector<std::optional<QString>> errors;
        int finished = 0;
        // All three are handed over before any can finish, so the renderer has to keep the later
        // ones waiting. They have 5, 10 and 15 paragraphs, which lets the files be told apart
        // afterwards.
        for (int i = 0; i < 3; ++i)
            write_pdf_export(renderer_, {paragraphs(5 * (i + 1)), {}, out(QStringLiteral("queued-%1.pdf").arg(i))},
                             [&](std::optional<QString> error) {
                                 ++finished;
                                 // Entries are added as the exports finish, so the index is the
                                 // order of the answers and not tied to a file's number.
                                 errors.push_back(error);
                             });
        wait_until([&] { return finished == 3; });
        QCOMPARE(finished, 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(errors[size_t(i)].value_or("(none)"), QString("(none)"));
            QCOMPARE(pdf_info(out(QStringLiteral("queued-%1.pdf").arg(i))).pages, 1);
        }
        // Each file holds its own document.
        QCOMPARE(pdf_words(out("queued-2.pdf")).last().text, QString("page."));
        // 15 paragraphs reach past the minimum height while 5 do not, so equal or swapped heights
        // would mean that a document went to the wrong file.
        QVERIFY(pdf_info(out("queued-0.pdf")).page_size.height() < pdf_info(out("queued-2.pdf")).page_size.height());
    }

    void unwritable_destination_is_reported_data()
    {
        QTest::addColumn<QString>("destination"); // relative to a scratch folder
        QTest::addColumn<QString>("error");
        const QString write_failed = QStringLiteral("PDF export failed: Failed to write PDF data to file");
        // The missing folder must not be created for the occasion; the listing at the end checks
        // that too.
        QTest::newRow("missing folder") << "missing/out.pdf" << write_failed;
        // "file" is an ordinary file in the scratch folder, so it cannot serve as a folder in the
        // path.
        QTest::newRow("a file in the path") << "file/out.pdf" << write_failed;
        QTest::newRow("a folder in the way") << "folder" << write_failed;
        // The NUL is put in through arg(), as one inside the literal is easily lost. This path
        // gets its own message, apart from failures while writing.
        QTest::newRow("NUL in the path") << QStringLiteral("out%1.pdf").arg(QChar(0))
                                         << QStringLiteral("PDF export failed: Invalid destination path");
    }
    void unwritable_destination_is_reported()
    {
        QFETCH(QString, destination);
        QFETCH(QString, error);
        QTemporaryDir scratch;
        write_file(scratch.filePath("file"), "a file\n");
        QVERIFY(QDir(scratch.path()).mkdir("folder"));
        const QStringList before = entries(scratch.path());
        const Outcome o = export_pdf_file(renderer_, "# Title\n", scratch.path() + u'/' + destination);
        QVERIFY(o.finished);
        QCOMPARE(error_of(o), error);
        // The same entries as before: neither the destination nor a temporary file may remain
        // after the failure.
        QCOMPARE(entries(scratch.path()), before);
        QCOMPARE(read_file(scratch.filePath("file")), QByteArray("a file\n"));
    }

    void existing_file_is_replaced_only_when_the_write_succeeds()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("existing.pdf");
        write_file(path, "old bytes\n");
        {
            // The guard lives in this inner block, so the folder is writable again for the second
            // export below, which has to succeed.
            ReadOnly read_only(folder.path());
            if (!read_only.ok()) QSKIP(qPrintable(read_only.why_not()));
            const Outcome o = export_pdf_file(renderer_, "# Title\n\nText.\n", path);
            QCOMPARE(error_of(o), QString("PDF export failed: Failed to write PDF data to file"));
            // Read while the folder is still protected, directly after the failed export, so the
            // old bytes were not lost on the way to the error.
            QCOMPARE(read_file(path), QByteArray("old bytes\n"));
        }
        QCOMPARE(entries(folder.path()), QStringList{"existing.pdf"});
        // The same document and path as in the failed attempt, so only the folder's permissions
        // make the difference.
        QCOMPARE(error_of(export_pdf_file(renderer_, "# Title\n\nText.\n", path)), QString("(none)"));
        QVERIFY(read_file(path).startsWith("%PDF-"));
        QCOMPARE(pdf_info(path).pages, 1);
    }
};

// The generated main() creates the application before the test object and destroys it after.
// renderer_ is a member of that object, so it has an application around it for its whole life.
QTEST_MAIN(TestPdfExport)
#include "test_pdf_export.moc"
