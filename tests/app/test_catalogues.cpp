// The translation catalogues in translations/: every text of the code is in
// each of them, each has a finished translation that keeps the source's
// placeholders, and lrelease counts nothing unfinished. A failure names the
// texts, so a translator can fill them in after `make translations`.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>

namespace {

// One message element of a catalogue. It is filled over several tags, so it is complete only at
// the message's end tag.
struct Entry {
    QString context, source;
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // one, or one per plural form
};

// Names a text in failure lists and also identifies it when catalogues are compared, as in
// lumen::LumenApp: "Edit".
QString key(const Entry &e) { return e.context + QStringLiteral(": \"") + e.source + u'"'; }

// Walks the file tag by tag and returns its messages in file order. `error` is written only on
// failure, so callers pass an empty string and test it afterwards. Messages read before a syntax
// error are still returned, which is why the result alone does not show success.
std::vector<Entry> read_catalogue(const QString &path, QString *error)
{
    std::vector<Entry> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Stored at the end tag, since the source and translation arrive after the start tag.
            if (xml.isEndElement() && xml.name() == u"message") out.push_back(entry);
            continue;
        }
        // A context's name comes once, before its messages, and holds for each of them until the
        // next name.
        if (xml.name() == u"name") context = xml.readElementText();
        else if (xml.name() == u"message") entry = Entry{context, {}, xml.attributes().value(QLatin1StringView("numerus")) == u"yes", {}, {}};
        else if (xml.name() == u"source") entry.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // The attributes have to be read first: readElementText() moves the reader on to the
            // end tag.
            entry.type = xml.attributes().value(QLatin1StringView("type")).toString();
            // A plural translation holds numerusform elements, and readElementText() reports an
            // error when it meets a child element. It is left alone here, and later turns of the
            // loop collect its forms.
            if (!entry.numerus) entry.forms = {xml.readElementText()};
        } else if (xml.name() == u"numerusform") entry.forms.append(xml.readElementText());
    }
    // A syntax error also ends the loop, because atEnd() is then true.
    if (xml.hasError()) *error = xml.errorString();
    return out;
}

// "%1", "%2", ... and "%n": what the code fills in.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QStringList out;
    for (auto it = marker.globalMatch(text); it.hasNext();) out.append(it.next().captured());
    // Sorted and without repeats, so a translation may reorder or repeat them: "%2 of %1, %1"
    // gives %1 and %2.
    out.sort();
    out.removeDuplicates();
    return out;
}

QString listed(const QStringList &markers) { return markers.isEmpty() ? QStringLiteral("none") : markers.join(u' '); }

QStringList catalogues()
{
    QStringList out;
    for (const QFileInfo &f : QDir(QStringLiteral(LUMEN_TRANSLATIONS_DIR)).entryInfoList({"lumenpad_*.ts"}))
        out.append(f.absoluteFilePath());
    return out;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT
private slots:
    void every_text_is_translated_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : catalogues()) QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        // Finding no catalogue at all is a failure, not a test with nothing to do.
        QVERIFY(catalogues().size() >= 1);
    }
    void every_text_is_translated()
    {
        QFETCH(QString, path);
        QString error;
        const std::vector<Entry> entries = read_catalogue(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!entries.empty());
        QStringList missing;
        for (const Entry &e : entries) {
            // lupdate keeps entries whose text has left the sources and marks them this way. They
            // need removing, not translating, so the other checks are skipped.
            if (e.type == u"vanished" || e.type == u"obsolete") {
                missing << key(e) + QStringLiteral(" is no longer in the code (run `make translations`)");
                continue;
            }
            // One blank form is enough: a plural with "1 file" and " " counts as empty, as does a
            // message with no forms.
            bool empty = e.forms.isEmpty();
            for (const QString &form : e.forms) empty = empty || form.trimmed().isEmpty();
            if (e.type == u"unfinished" || empty) {
                missing << key(e) + QStringLiteral(" has no finished translation");
                continue;
            }
            // A plural form may leave out the number ("one file"), never add one.
            const QStringList wanted = placeholders(e.source);
            for (const QString &form : e.forms) {
                const QStringList got = placeholders(form);
                // Plural forms may only use the source's markers and may be one short. For a
                // source with %n and %1, a form with just %1 passes (1 >= 2 - 1), one with neither
                // fails, and so does one that adds %2. Other texts need exactly the same set.
                const bool ok = e.numerus ? std::all_of(got.begin(), got.end(), [&](const QString &p) { return wanted.contains(p); })
                                                && got.size() >= wanted.size() - 1
                                          : got == wanted;
                if (!ok)
                    missing << key(e) + QStringLiteral(" -> \"%1\" has %2 where the source has %3")
                                            .arg(form, listed(got), listed(wanted));
            }
        }
        // Checked after the loop, so one run lists every text that needs work.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts in %3 need a translator:\n  ")
                                                   .arg(missing.size())
                                                   .arg(entries.size())
                                                   .arg(QFileInfo(path).fileName())
                                               + missing.join(QStringLiteral("\n  "))));
    }

    // What lrelease itself says when it compiles the catalogue.
    void lrelease_reports_nothing_unfinished_data() { every_text_is_translated_data(); }
    void lrelease_reports_nothing_unfinished()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        QProcess lrelease;
        // The compiled file goes into the temporary directory, which is deleted with `dir`, so the
        // test leaves nothing in the source tree.
        lrelease.start(QStringLiteral(LUMEN_LRELEASE), {path, QStringLiteral("-qm"), dir.filePath("out.qm")});
        // Also false when the tool could not be started, so the exit code is read only after a
        // real run.
        QVERIFY(lrelease.waitForFinished(60000));
        QCOMPARE(lrelease.exitCode(), 0);
        // Both streams are joined, so the match does not depend on which one carries the summary.
        const QString report = QString::fromLocal8Bit(lrelease.readAllStandardOutput() + lrelease.readAllStandardError());
        static const QRegularExpression generated(QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) unfinished\\)"));
        const QRegularExpressionMatch m = generated.match(report);
        // Without the summary line there would be no counts to test, so its absence fails and
        // shows what was printed.
        QVERIFY2(m.hasMatch(), qPrintable(report));
        // An empty catalogue would also have 0 unfinished, so the total must be above zero.
        QVERIFY2(m.captured(1).toInt() > 0, qPrintable(report));
        QVERIFY2(m.captured(3) == u"0", qPrintable(report));
        QVERIFY2(!report.contains(QStringLiteral("untranslated")), qPrintable(report));
    }

    // A text added to the code without `make translations` would stay English
    // in every language; lupdate over the sources finds it.
    void catalogues_hold_every_text_of_the_code()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(LUMEN_SOURCE_DIR));
        // Writes to a file that does not exist yet, so it holds only what the sources contain now,
        // with no entries kept from earlier runs.
        lupdate.start(QStringLiteral(LUMEN_LUPDATE), {"-locations", "none", "-extensions", "cpp,h",
                                                      QStringLiteral(LUMEN_SOURCE_DIR "/src"), "-ts", fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QString error;
        // Used as a set: a key found twice is stored once, and the absent texts come out sorted.
        std::map<QString, bool> in_code;
        for (const Entry &e : read_catalogue(fresh, &error)) in_code[key(e)] = true;
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!in_code.empty());
        for (const QString &path : catalogues()) {
            // Vanished and obsolete entries do not count as held, so a text that is in the code
            // but marked that way is listed as absent.
            std::map<QString, bool> held;
            for (const Entry &e : read_catalogue(path, &error))
                if (e.type != u"vanished" && e.type != u"obsolete") held[key(e)] = true;
            QStringList absent;
            // Compares one way only; entries that the code no longer has are reported by
            // every_text_is_translated().
            for (const auto &[k, _] : in_code)
                if (!held.count(k)) absent << k;
            // A failed check returns from the test, so the catalogues after the first one lacking
            // texts are not compared in that run.
            QVERIFY2(absent.isEmpty(),
                     qPrintable(QStringLiteral("%1 lacks %2 texts of the code (run `make translations`, then translate):\n  ")
                                    .arg(QFileInfo(path).fileName())
                                    .arg(absent.size())
                                + absent.join(QStringLiteral("\n  "))));
        }
    }
};

QTEST_MAIN(TestCatalogues)
#include "test_catalogues.moc"
