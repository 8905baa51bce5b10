// Word, OpenDocument and EPUB export through pandoc: what a user's program
// reads back from each format, a hostile document, and the failures and
// cancels that must leave nothing behind.
#include "core/markdown/html_document.h"
#include "export/pandoc_document.h"
#include "export/pandoc_export.h"
#include "pandoc_tools.h"
#include "platform/pandoc.h"
#include "workspace/fs_fixtures.h"
#include "workspace/output_runs.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <signal.h>

using namespace lumen;
using namespace lumen::test;

// The macro specialises a template at global scope, so it stands outside the namespaces. It lets a
// PandocFormat sit in a QVariant, which is how test-data columns carry it to QFETCH.
Q_DECLARE_METATYPE(lumen::PandocFormat)

namespace {

// Maps a format to the name pandoc knows its reader by, for reading an exported file back. The
// switch has no default, so a compiler can warn here when a new format is added.
const char *reader_of(PandocFormat f)
{
    switch (f) {
    case PandocFormat::Word: return "docx";
    case PandocFormat::OpenDocument: return "odt";
    case PandocFormat::Epub: return "epub";
    }
    return "";
}

// Two fields because an absent error means two things: with done set the export succeeded, without
// it the callback has not come yet.
struct Outcome {
    bool done = false;
    std::optional<QString> error;
};

// Runs the writer as the export flow does after the panel, and waits.
Outcome export_now(PandocFormat format, const QByteArray &markdown, const QString &destination,
                   PandocSetup setup = default_pandoc_setup(), std::shared_ptr<OutputRun> run = nullptr)
{
    // Shared with the callback, not captured by reference: if the wait below gives up after 60
    // seconds, a late answer still writes to living memory. On such a timeout the caller gets done
    // == false.
    auto outcome = std::make_shared<Outcome>();
    ExportJob job{markdown, {}, destination};
    write_pandoc_document(format, setup, nullptr, job, markdown_to_html_doc(markdown), run,
                          [outcome](std::optional<QString> error) {
                              outcome->done = true;
                              outcome->error = error;
                          });
    (void)QTest::qWaitFor([&] { return outcome->done; }, 60000);
    return *outcome;
}

// Also the ordinary input for the failure and cancel tests, where what it says does not matter.
const QByteArray INLINE_MARKS = "# Marks\n\nSome *emphasis*, **strong**, ~~struck~~, `code`, and a "
                                "[link](https://example.com/a?b=1).\n";
const QByteArray LISTS = "# Lists\n\n- one\n- two\n  - nested *a*\n  - nested b\n- three\n\n1. first\n2. second\n";
// The escaped pipe must come back as text inside one cell, "b | c", and not split the row into
// three cells.
const QByteArray TABLE = "# Table\n\n| Name | Value |\n|:-----|------:|\n| a | 1 |\n| b \\| c | 2 |\n";
const QByteArray CODE = "# Code\n\n```\nlet x = 1;\nlet y = 2;\n```\n";

} // namespace

// QtTest runs each slot once per row of the slot with the same name plus _data. All tests share
// dir_, so files from earlier rows stay there; the tests that list a folder afterwards make one of
// their own.
class TestPandocExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<PandocFormat>();
        // A failure in initTestCase() keeps QtTest from running the other slots, so a machine
        // without pandoc gives this one message and not a string of export errors.
        QVERIFY2(!pandoc_program().isEmpty(), "pandoc is installed by scripts/setup-deps.sh");
    }

    void reads_back_data()
    {
        QTest::addColumn<PandocFormat>("format");
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QStringList>("expected"); // in the read-back HTML, squeezed
        const std::pair<PandocFormat, const char *> formats[] = {
            {PandocFormat::Word, "Word"}, {PandocFormat::OpenDocument, "OpenDocument"}, {PandocFormat::Epub, "EPUB"}};
        // Five rows for each of the three formats, 15 in all. The expected strings mostly start
        // after an opening tag, as in "Marks</h1>", so attributes that a reader adds to the tag do
        // not matter.
        for (const auto &[format, name] : formats) {
            QTest::addRow("%s: emphasis, strong, strike-through, code, links", name)
                << format << INLINE_MARKS
                << QStringList{"Marks</h1>", "<em>emphasis</em>", "<strong>strong</strong>", "<del>struck</del>",
                               "<code>code</code>", "<a href=\"https://example.com/a?b=1\">link</a>"};
            // Squeezing drops the space next to a tag, hence "nested<em>a</em>" for the source
            // "nested *a*". The second string leaves out the opening <ol>, which may carry
            // attributes.
            QTest::addRow("%s: nested and ordered lists", name)
                << format << LISTS
                << QStringList{"<ul><li>one</li><li>two<ul><li>nested<em>a</em></li><li>nested b</li></ul></li>"
                               "<li>three</li></ul>",
                               "<li>first</li><li>second</li></ol>"};
            // pandoc's ODT reader skips a table's header rows.
            QStringList cells{"b | c</td>", "2</td>"};
            if (format != PandocFormat::OpenDocument) cells << "Name</th>" << "Value</th>";
            QTest::addRow("%s: table cells", name) << format << TABLE << cells;
            // ... and reads a code block back as its lines in the code font's
            // paragraphs: the text is all there, in order.
            QTest::addRow("%s: code block", name)
                << format << CODE
                << QStringList{format == PandocFormat::OpenDocument ? "let x = 1;let y = 2;"
                                                                    : "<pre><code>let x = 1; let y = 2;</code></pre>"};
            QTest::addRow("%s: headings", name)
                << format << QByteArray("# One\n\ntext\n\n## Two\n\n### Three\n")
                << QStringList{"One</h1>", "Two</h2>", "Three</h3>"};
        }
    }
    void reads_back()
    {
        QFETCH(PandocFormat, format);
        QFETCH(QByteArray, markdown);
        QFETCH(QStringList, expected);
        const QString out = path(QStringLiteral("out") + pandoc_format(format).kind.extension);
        // The rows of one format write to the same name. Without this, a row whose export wrote
        // nothing could pass on the file of the row before.
        QFile::remove(out);
        const Outcome outcome = export_now(format, markdown, out);
        // Checked before the error: after a timeout the error is absent as well and would look
        // like success.
        QVERIFY(outcome.done);
        QCOMPARE(outcome.error, std::nullopt);
        QString html = read_back_html(out, QString::fromLatin1(reader_of(format)));
        // The ODT reader keeps a paragraph's code font as <code>: the text is what counts.
        if (format == PandocFormat::OpenDocument && markdown == CODE) html.remove(QRegularExpression("</?code>"));
        QVERIFY2(!html.isEmpty(), "pandoc reads the file back");
        // The message carries the whole read-back HTML, since a missing fragment is hard to judge
        // without what came instead.
        for (const QString &e : expected) QVERIFY2(html.contains(e), qPrintable(e + "\nnot in\n" + html));
    }

    void title_is_the_first_heading_or_the_file_name_data()
    {
        QTest::addColumn<PandocFormat>("format");
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QString>("title");
        // The first heading wins whatever its level, so "## Second" beats the later "# Main". Its
        // emphasis is dropped, as a title is plain text.
        QTest::newRow("Word, a heading") << PandocFormat::Word << QByteArray("Intro.\n\n## Second *part*\n\n# Main\n")
                                         << "Second part";
        // With no heading the title is the destination's name without its extension, "my notes",
        // which is why the test below writes to that name.
        QTest::newRow("Word, no heading") << PandocFormat::Word << QByteArray("Just text.\n") << "my notes";
        QTest::newRow("EPUB, a heading") << PandocFormat::Epub << QByteArray("# The Book\n\ntext\n") << "The Book";
        QTest::newRow("EPUB, no heading") << PandocFormat::Epub << QByteArray("text\n") << "my notes";
        // (pandoc's ODT reader reads no title back.)
    }
    void title_is_the_first_heading_or_the_file_name()
    {
        QFETCH(PandocFormat, format);
        QFETCH(QByteArray, markdown);
        QFETCH(QString, title);
        const QString out = path(QStringLiteral("my notes") + pandoc_format(format).kind.extension);
        QCOMPARE(export_now(format, markdown, out).error, std::nullopt);
        QCOMPARE(read_back_title(out, QString::fromLatin1(reader_of(format))), title);
    }

    void epub_has_a_chapter_per_top_level_heading_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<int>("chapters");
        // "## Sub" stays inside the chapter of "# One", so four headings give three chapters.
        QTest::newRow("three level-1 headings") << QByteArray("# One\n\na\n\n## Sub\n\nb\n\n# Two\n\nc\n\n# Three\n\nd\n") << 3;
        // The split follows the highest level that the document uses, not level 1: here "## A" and
        // "## B" start chapters and "### A.1" stays within A.
        QTest::newRow("level-2 headings at the top") << QByteArray("## A\n\na\n\n### A.1\n\nb\n\n## B\n\nc\n") << 2;
        QTest::newRow("no heading") << QByteArray("just text\n") << 1;
    }
    void epub_has_a_chapter_per_top_level_heading()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(int, chapters);
        const QString out = path(QStringLiteral("book.epub"));
        QCOMPARE(export_now(PandocFormat::Epub, markdown, out).error, std::nullopt);
        // Names in a zip archive are stored as they are.
        const QByteArray bytes = read_file(out);
        // A zip archive holds each entry's name twice, in front of its data and in the directory
        // at the end. Three chapters therefore give six matches, and the set brings them back to
        // three.
        QSet<QByteArray> names;
        static const QRegularExpression chapter(QStringLiteral("EPUB/text/ch[0-9]+\\.xhtml"));
        // Latin-1 turns every byte into exactly one character, so the archive's binary parts
        // cannot upset the search as invalid UTF-8 would.
        for (auto it = chapter.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
            names.insert(it.next().captured().toLatin1());
        QCOMPARE(names.size(), chapters);
        QVERIFY(!read_back_html(out, QStringLiteral("epub")).isEmpty());
    }

    void a_hostile_document_reads_and_fetches_nothing_data()
    {
        QTest::addColumn<PandocFormat>("format");
        // An entry's name stays readable in the archive even when its data is compressed, so the
        // folder name gives away a picture that a search for its content could miss.
        QTest::addColumn<QByteArray>("media"); // where the format keeps pictures
        QTest::newRow("Word") << PandocFormat::Word << QByteArray("word/media/");
        QTest::newRow("OpenDocument") << PandocFormat::OpenDocument << QByteArray("Pictures/");
        QTest::newRow("EPUB") << PandocFormat::Epub << QByteArray("EPUB/media/");
    }
    void a_hostile_document_reads_and_fetches_nothing()
    {
        QFETCH(PandocFormat, format);
        QFETCH(QByteArray, media);
        const QString secret = path(QStringLiteral("secret.png"));
        write_file(secret, "not for export");
        QTcpServer server;
        // No port is given, so the system picks a free one; the address below is built from
        // serverPort() for that reason.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray remote = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/x.png";
        const QByteArray file_url = QUrl::fromLocalFile(secret).toEncoded();
        // The same two targets are tried as Markdown images, raw img tags, a frame and a style
        // sheet. The plain link is the one reference that should survive, and the last word shows
        // that the text after the raw HTML is still exported.
        const QByteArray markdown = "# Hostile\n\n![local path](" + secret.toUtf8() + ") ![file url](" + file_url
                                    + ") ![remote](" + remote + ") [a file](" + file_url + ")\n\n<img src=\""
                                    + secret.toUtf8() + "\"> <img src=\"" + remote + "\">\n\n<iframe src=\""
                                    + file_url + "\"></iframe>\n\n<link rel=\"stylesheet\" href=\"" + remote
                                    + "\">\n\nafter\n";
        const QString out = path(QStringLiteral("hostile") + pandoc_format(format).kind.extension);
        const Outcome outcome = export_now(format, markdown, out);
        QCOMPARE(outcome.error, std::nullopt);
        const QByteArray bytes = read_file(out);
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(!bytes.contains(media), "no picture was read into the file");
        QVERIFY(!bytes.contains("not for export"));
        // The first check finds connections taken in while the export ran its event loop, the
        // second gives a late one another 100 ms to arrive.
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!server.waitForNewConnection(100));
        const QString html = read_back_html(out, QString::fromLatin1(reader_of(format)));
        // The alternative texts stand in for the pictures; the link stays a link.
        for (const char *text : {"local path", "file url", "remote", "after"}) QVERIFY2(html.contains(text), text);
        QVERIFY(html.contains("<a href=\"" + QString::fromUtf8(file_url) + "\">a file</a>"));
    }

    void the_writer_gets_no_raw_content_nor_images_that_point_out()
    {
        // One document with each case: a metadata field naming a file, a raw block, a raw inline,
        // an image that points to a path and an image that carries its own data.
        const QByteArray json = QByteArrayLiteral(
            "{\"pandoc-api-version\":[1,22,2,1],\"meta\":{\"css\":{\"t\":\"MetaString\",\"c\":\"/etc/passwd\"}},"
            "\"blocks\":[{\"t\":\"RawBlock\",\"c\":[\"html\",\"<img src='/etc/passwd'>\"]},"
            "{\"t\":\"Para\",\"c\":[{\"t\":\"Image\",\"c\":[[\"\",[],[]],[{\"t\":\"Str\",\"c\":\"alt\"}],[\"/etc/passwd\",\"\"]]},"
            "{\"t\":\"RawInline\",\"c\":[\"html\",\"<b>\"]},"
            "{\"t\":\"Image\",\"c\":[[\"\",[],[]],[],[\"data:image/png;base64,AAAA\",\"\"]]}]}]}");
        const std::optional<QByteArray> out = writable_pandoc_document(json, QStringLiteral("T"));
        QVERIFY(out);
        // The css field and both raw pieces are gone. The image with a path has become a Span with
        // the same attributes and its alternative text, while the data: image stays. The
        // comparison is byte for byte, so key order counts too: a rebuilt document has its keys
        // sorted, "blocks" first and "c" before "t".
        QCOMPARE(*out,
                 QByteArrayLiteral(
                     "{\"blocks\":[{\"c\":[{\"c\":[[\"\",[],[]],[{\"c\":\"alt\",\"t\":\"Str\"}]],\"t\":\"Span\"},"
                     "{\"c\":[[\"\",[],[]],[],[\"data:image/png;base64,AAAA\",\"\"]],\"t\":\"Image\"}],\"t\":\"Para\"}],"
                     "\"meta\":{\"title\":{\"c\":\"T\",\"t\":\"MetaString\"}},\"pandoc-api-version\":[1,22,2,1]}"));
        // Input that does not parse gives no document at all, not an empty one.
        QCOMPARE(writable_pandoc_document("not json", {}), std::nullopt);
        // Nothing to take out: the blocks go through as they are, with the title.
        const QByteArray plain = QByteArrayLiteral(
            "{\"pandoc-api-version\":[1,22,2,1],\"meta\":{},\"blocks\":[{\"t\":\"Para\",\"c\":"
            "[{\"t\":\"Str\",\"c\":\"\\\"t\\\":\\\"Image\\\"\"}]}]}");
        // The text of this paragraph reads like an image's type tag, yet it must not be taken for
        // one. The keys keep their given order here, unlike in the rebuilt document above, and the
        // quotes in the title must be escaped to keep the JSON valid.
        QCOMPARE(writable_pandoc_document(plain, QStringLiteral("A \"quoted\" title")),
                 QByteArrayLiteral("{\"pandoc-api-version\":[1,22,2,1],\"meta\":{\"title\":{\"c\":\"A \\\"quoted\\\" "
                                   "title\",\"t\":\"MetaString\"}},\"blocks\":[{\"t\":\"Para\",\"c\":"
                                   "[{\"t\":\"Str\",\"c\":\"\\\"t\\\":\\\"Image\\\"\"}]}]}"));
    }

    void a_failure_leaves_nothing_behind_data()
    {
        QTest::addColumn<QByteArray>("script"); // the stand-in pandoc; empty: none at all
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("read_only");
        QTest::newRow("pandoc missing") << QByteArray() << "pandoc is not installed" << false;
        // The shell kills itself, so the process ends by a signal and has no exit status to
        // report.
        QTest::newRow("pandoc killed") << QByteArray("kill -9 $$") << "pandoc stopped unexpectedly" << false;
        // The script reads all its input first, so the writer is not cut off while sending. The
        // line after the warning is reported, and status 22 is not mentioned because there is a
        // message to show.
        QTest::newRow("pandoc complains")
            << QByteArray("cat >/dev/null; echo '[WARNING] first a warning' >&2; echo 'pandoc: Unknown writer' >&2; exit 22")
            << "pandoc: Unknown writer" << false;
        // This script ends without reading its input, and still the exit status must be what is
        // reported.
        QTest::newRow("pandoc ends without a word") << QByteArray("exit 3") << "pandoc ended with status 3" << false;
        // Status 0 alone is not success: empty output counts as a failure, or it would replace the
        // old file with nothing.
        QTest::newRow("pandoc writes nothing") << QByteArray("cat >/dev/null; exit 0") << "pandoc wrote nothing" << false;
        // exec puts sleep in the shell's own process, so killing that process leaves no sleep
        // behind. The second in the message is the 1000 ms limit set below.
        QTest::newRow("pandoc hangs") << QByteArray("exec sleep 30") << "pandoc did not finish within a second" << false;
        // "real" selects the installed pandoc, so that the conversion works and only writing the
        // file can fail. The empty error means that some error must come but its text is not
        // compared.
        QTest::newRow("the folder is read-only") << QByteArray("real") << "" << true;
    }
    void a_failure_leaves_nothing_behind()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, error);
        QFETCH(bool, read_only);
        QTemporaryDir target_dir;
        const QString target = target_dir.filePath("report.docx");
        write_file(target, "the old file");
        PandocSetup setup{{}, 1000};
        // The script gets its own folder, otherwise it would show up in the final listing of the
        // target's folder.
        QTemporaryDir tools;
        if (script == "real") {
            setup.program = pandoc_program();
        } else if (!script.isEmpty()) {
            setup.program = tools.filePath("pandoc");
            write_script(setup.program, script);
        }
        // Held by pointer so that it can be lifted before the final checks, and still goes by
        // itself when a failed check returns early.
        std::unique_ptr<ReadOnly> guard;
        if (read_only) {
            guard = std::make_unique<ReadOnly>(target_dir.path());
            if (!guard->ok()) QSKIP(qPrintable(guard->why_not()));
            setup.time_limit_ms = 60000;
        }
        const Outcome outcome = export_now(PandocFormat::Word, INLINE_MARKS, target, setup);
        QVERIFY(outcome.done);
        QVERIFY(outcome.error);
        if (!error.isEmpty()) QCOMPARE(*outcome.error, error);
        guard.reset();
        QCOMPARE(read_file(target), QByteArray("the old file"));
        // The old file must be the only entry: a partial or temporary file left by the export
        // would show here.
        QCOMPARE(entries(target_dir.path()), QStringList{"report.docx"});
    }

    void a_missing_program_is_no_pandoc()
    {
        // A null array means the variable was not set, which differs from set but empty. The
        // restore below needs that difference to decide between unsetting it and putting the old
        // value back.
        const QByteArray old = qgetenv("LUMENPAD_PANDOC");
        qputenv("LUMENPAD_PANDOC", path("no-such-pandoc").toUtf8());
        QCOMPARE(pandoc_program(), QString());
        // A folder exists and usually has its execute bits set, so a test for those alone would
        // take it for a program.
        qputenv("LUMENPAD_PANDOC", path(".").toUtf8());
        QCOMPARE(pandoc_program(), QString());
        if (old.isNull()) qunsetenv("LUMENPAD_PANDOC");
        else qputenv("LUMENPAD_PANDOC", old);
        // The program is found again once the variable is restored, so the two empty answers above
        // were not remembered.
        QVERIFY(!pandoc_program().isEmpty());
    }

    void a_cancel_kills_pandoc_and_writes_nothing()
    {
        QTemporaryDir target_dir, tools;
        const QString target = target_dir.filePath("report.odt");
        write_file(target, "the old file");
        const QString pid_file = tools.filePath("pid");
        // The limit is longer than the script's 30 seconds of sleep, so a process that disappears
        // soon was ended by the cancel and not by the time limit.
        PandocSetup setup{tools.filePath("pandoc"), 60000};
        // exec keeps the process number, so the number written to the file is also that of the
        // sleep that follows.
        write_script(setup.program, "echo $$ > '" + pid_file.toUtf8() + "'; exec sleep 30");
        auto run = std::make_shared<OutputRun>();
        bool done = false;
        ExportJob job{INLINE_MARKS, {}, target};
        // Calls the writer directly because export_now() would wait for an answer that a cancelled
        // run does not give.
        write_pandoc_document(PandocFormat::OpenDocument, setup, nullptr, job, markdown_to_html_doc(INLINE_MARKS), run,
                              [&done](std::optional<QString>) { done = true; });
        // The number in the file proves that the process is running. Cancelling earlier could stop
        // the run before there was anything to kill.
        QTRY_VERIFY(!read_file(pid_file).trimmed().isEmpty());
        const pid_t pid = pid_t(read_file(pid_file).trimmed().toLongLong());
        run->stop();
        // Signal 0 sends nothing and only asks whether the process exists. A killed child that has
        // not been waited for still exists, so ESRCH means it has been collected too.
        QTRY_VERIFY(::kill(pid, 0) != 0 && errno == ESRCH);
        // Lets the event loop turn a little longer, so that a callback already on its way would
        // arrive before the check.
        QTest::qWait(50);
        QVERIFY(!done);
        QCOMPARE(read_file(target), QByteArray("the old file"));
        QCOMPARE(entries(target_dir.path()), QStringList{"report.odt"});
    }

    void first_complaint_data()
    {
        QTest::addColumn<QByteArray>("stderr_text");
        QTest::addColumn<QString>("line");
        QTest::newRow("one line") << QByteArray("pandoc: bad\n") << "pandoc: bad";
        // Warnings and blank lines are passed over, the spaces around the line are trimmed, and
        // the line after it is left out.
        QTest::newRow("warnings first") << QByteArray("[WARNING] a\n\n  pandoc: bad  \nmore\n") << "pandoc: bad";
        // With nothing but warnings the first of them is still better than no message.
        QTest::newRow("warnings only") << QByteArray("[WARNING] a\n[WARNING] b\n") << "[WARNING] a";
        QTest::newRow("nothing") << QByteArray("\n\n") << "";
    }
    void first_complaint()
    {
        QFETCH(QByteArray, stderr_text);
        QFETCH(QString, line);
        // The qualifier is needed: inside the class the plain name means this test slot, which
        // hides the function.
        QCOMPARE(lumen::first_complaint(stderr_text), line);
    }
};

QTEST_MAIN(TestPandocExport)
#include "test_pandoc_export.moc"
