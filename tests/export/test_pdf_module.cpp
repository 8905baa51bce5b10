// The application's PDF renderer comes from its module, loaded at the first
// export from beside the executable only: a found module prints, and a
// missing or broken one fails the export with a reason, never a crash.
#include "export/loaded_pdf_renderer.h"
#include "export/pdf_export.h"
#include "wait_until.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace lumen;

namespace {

struct Outcome {
    bool finished = false;
    std::optional<QString> error;
};

Outcome export_pdf_file(PdfRenderer &renderer, const QString &path)
{
    auto outcome = std::make_shared<Outcome>();
    write_pdf_export(renderer, {"# Title\n\nSome text.\n", {}, path}, [outcome](std::optional<QString> error) {
        outcome->finished = true;
        outcome->error = error;
    });
    wait_until([&] { return outcome->finished; });
    return *outcome;
}

QByteArray file_head(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

} // namespace

class TestPdfModule : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Before the first export nothing is loaded: the engine is not mapped.
    void nothing_loads_before_the_first_render()
    {
        LoadedPdfRenderer renderer({QStringLiteral(LUMEN_PDF_MODULE_DIR)});
        QVERIFY(!renderer.loaded());
        QVERIFY(renderer.load_error().isEmpty());
    }

    void a_missing_or_unusable_module_fails_the_export_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << dir_.filePath(QStringLiteral("none")) << "not installed";
        QTest::newRow("folder without the module") << dir_.path() << "not installed";
        QTest::newRow("not a library") << dir_.filePath(QStringLiteral("broken")) << "could not be loaded";
        // Where the module is, but named relative to the working directory.
        QTest::newRow("relative folder") << QStringLiteral(".") << "not installed";
    }
    void a_missing_or_unusable_module_fails_the_export()
    {
        QFETCH(QString, dir);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("broken")));
        QFile broken(dir_.filePath(QStringLiteral("broken/") + LoadedPdfRenderer::module_file_name()));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an ELF file\n");
        broken.close();
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(LUMEN_PDF_MODULE_DIR)));
        QVERIFY(QFile::exists(LoadedPdfRenderer::module_file_name()));

        LoadedPdfRenderer renderer({dir});
        const QString out = dir_.filePath(QStringLiteral("out.pdf"));
        const Outcome outcome = export_pdf_file(renderer, out);
        QDir::setCurrent(cwd);
        QVERIFY(outcome.finished);
        QVERIFY(outcome.error.has_value());
        QVERIFY2(outcome.error->contains(reason), qPrintable(*outcome.error));
        QVERIFY(!renderer.loaded());
        QVERIFY(!QFile::exists(out));
    }

    // As root with the engine's sandbox on, Chromium would end the whole
    // program at its start: the export fails with the reason instead, and
    // the module is not even loaded.
    void as_root_with_the_sandbox_on_the_export_fails()
    {
        if (::geteuid() != 0) QSKIP("needs to run as root");
        const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        LoadedPdfRenderer renderer({QStringLiteral(LUMEN_PDF_MODULE_DIR)});
        const QString out = dir_.filePath(QStringLiteral("root.pdf"));
        const Outcome outcome = export_pdf_file(renderer, out);
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
        QVERIFY(outcome.error.has_value());
        QVERIFY2(outcome.error->contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")), qPrintable(*outcome.error));
        QVERIFY(!renderer.loaded());
        QVERIFY(!QFile::exists(out));
    }

    // The answer comes from the event loop, as the engine's would, and a
    // cancelled render gets none.
    void a_refused_render_answers_later_and_not_once_cancelled()
    {
        LoadedPdfRenderer renderer({dir_.filePath(QStringLiteral("none"))});
        int answers = 0;
        renderer.render("<p>a</p>", {}, [&](PdfRenderer::Result result) {
            QVERIFY(result.pdf.isEmpty());
            QVERIFY(!result.error.isEmpty());
            ++answers;
        });
        const auto cancelled = renderer.render("<p>b</p>", {}, [&](PdfRenderer::Result) { answers += 100; });
        QCOMPARE(answers, 0);
        renderer.cancel(cancelled);
        wait_until([&] { return answers > 0; });
        QTest::qWait(20);
        QCOMPARE(answers, 1);
    }

    // The application's own folders: the test program's folder holds a
    // copy of the module, as the build tree's does beside lumenpad.
    void the_module_beside_the_executable_loads_and_prints()
    {
        QCOMPARE(LoadedPdfRenderer::default_module_dirs().value(0), QCoreApplication::applicationDirPath());
        LoadedPdfRenderer renderer;
        const QString out = dir_.filePath(QStringLiteral("printed.pdf"));
        const Outcome outcome = export_pdf_file(renderer, out);
        QVERIFY2(!outcome.error, qPrintable(outcome.error.value_or(QString())));
        QVERIFY(renderer.loaded());
        QCOMPARE(file_head(out), QByteArray("%PDF-"));
    }

    // Installed after an export failed for want of it, the module serves
    // the next export without a restart.
    void a_module_installed_later_serves_the_next_export()
    {
        const QString later = dir_.filePath(QStringLiteral("later"));
        QVERIFY(QDir().mkpath(later));
        LoadedPdfRenderer renderer({later});
        QVERIFY(export_pdf_file(renderer, dir_.filePath(QStringLiteral("before.pdf"))).error);
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + u'/' + LoadedPdfRenderer::module_file_name(),
                            later + u'/' + LoadedPdfRenderer::module_file_name()));
        const QString out = dir_.filePath(QStringLiteral("after.pdf"));
        const Outcome outcome = export_pdf_file(renderer, out);
        QVERIFY2(!outcome.error, qPrintable(outcome.error.value_or(QString())));
        QCOMPARE(file_head(out), QByteArray("%PDF-"));
    }
};

QTEST_MAIN(TestPdfModule)
#include "test_pdf_module.moc"
