// The interface's language comes from the desktop's locale variables, in
// the order and with the precedence Qt reads them, and falls back to English;
// Qt's own texts (here its key names) follow it.
#include "app/interface_language.h"

#include <QProcess>
#include <QtTest>

using namespace lumen;

namespace {

// Starts a separate probe program under a chosen set of locale variables and checks the language,
// menu text and key names it prints, then checks the choice of language directly. run_probe builds
// the environment, runs the program and turns its first three output lines into a Probe, which the
// data-driven test compares with its row. The two other tests call InterfaceLanguage in this
// process and need no child program. A run that fails gives a Probe of empty strings, which
// matches no row, so it shows as a failed comparison.
struct Probe {
    QString language, menu, keys;
};

// The probe program started with exactly `variables` (and what it needs to
// run at all), so the test machine's own locale cannot leak in.
Probe run_probe(const QStringList &variables)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // The name is the part before the first '=' and the value is all that follows, so a value may
    // itself hold '='. "LANG=de_DE.UTF-8" becomes the variable LANG with the value de_DE.UTF-8.
    for (const QString &v : variables) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LUMEN_LANGUAGE_PROBE), {});
    // waitForFinished also returns false when the program could not be started, so a missing probe
    // ends here as well as one that runs past 30 seconds.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    // Fewer than three, not exactly three: output that ends with a line break splits into one
    // more, empty, string.
    if (lines.size() < 3) return {};
    return {lines[0], lines[1], lines[2]};
}

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void follows_the_locale_variables_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("keys");
        const QString en_keys = QStringLiteral("Ctrl+Shift+S");
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de" << "Bearbeiten" << "Strg+Umschalt+S";
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=es_ES.UTF-8"}
                                               << "es" << "Editar" << "Control+Mayúsculas+S";
        QTest::newRow("LC_ALL over LC_MESSAGES and LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr" << "Édition"
            << "Ctrl+Maj+S";
        // Qt's Italian catalogue keeps the English key names.
        QTest::newRow("LANGUAGE over LC_ALL") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANGUAGE=it_IT"} << "it"
                                              << "Modifica" << en_keys;
        // ja has no catalogue and is passed over; pt_BR has one and ends the search before de is
        // reached.
        QTest::newRow("LANGUAGE's first known language")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ja:pt_BR:de"} << "pt_BR" << "Editar" << en_keys;
        // English has no catalogue of its own, yet en_GB must end the search, or German would win
        // from both variables.
        QTest::newRow("English listed first wins") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "en"
                                                   << "Edit" << en_keys;
        QTest::newRow("a regional variant reads its language") << QStringList{"LANG=de_CH.UTF-8"} << "de"
                                                               << "Bearbeiten" << "Strg+Umschalt+S";
        QTest::newRow("unknown language") << QStringList{"LANG=ja_JP.UTF-8"} << "en" << "Edit" << en_keys;
        QTest::newRow("Portuguese of Portugal has no catalogue")
            << QStringList{"LANG=pt_PT.UTF-8"} << "en" << "Edit" << en_keys;
        QTest::newRow("C locale") << QStringList{"LC_ALL=C.UTF-8"} << "en" << "Edit" << en_keys;
        QTest::newRow("no locale variables") << QStringList{} << "en" << "Edit" << en_keys;
    }
    void follows_the_locale_variables()
    {
        QFETCH(QStringList, variables);
        const Probe probe = run_probe(variables);
        QTEST(probe.language, "language");
        QTEST(probe.menu, "menu");
        QTEST(probe.keys, "keys");
    }

    void every_catalogue_is_built_in()
    {
        QStringList shipped = InterfaceLanguage::shipped();
        // Sorted so that the test does not depend on the order in which the catalogues are listed.
        shipped.sort();
        QCOMPARE(shipped, QStringList({"de", "es", "fr", "it", "pt_BR"}));
    }

    void choice_among_the_desktop_languages_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("exact") << QStringList{"fr-FR", "fr"} << "fr";
        QTest::newRow("territory catalogue first") << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("script subtag") << QStringList{"it-Latn-IT"} << "it";
        QTest::newRow("skips unknown") << QStringList{"nl-NL", "es-MX"} << "es";
        // Same rule as for LANGUAGE: en-US counts as known, so de-DE is not considered.
        QTest::newRow("English before a known one") << QStringList{"en-US", "de-DE"} << "en";
        QTest::newRow("nothing known") << QStringList{"ja-JP", "ko"} << "en";
        QTest::newRow("empty") << QStringList{} << "en";
    }
    void choice_among_the_desktop_languages()
    {
        QFETCH(QStringList, languages);
        QTEST(InterfaceLanguage::choose(languages), "chosen");
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
