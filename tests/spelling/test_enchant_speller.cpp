// Adding a word to the personal word list through the real Enchant and the
// en_US Hunspell dictionary, in a throwaway configuration folder whose list
// each row sets up (whole, replaced by a folder, or with no folder to go in).
#include "spelling/enchant_speller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;

class TestEnchantSpeller : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    QString config() const { return home_.filePath("config"); }
    QString list() const { return home_.filePath("config/enchant/en_US.dic"); }

private slots:
    void initTestCase()
    {
        // Before any broker exists: Enchant settles where the lists are once
        // per process.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
        if (!EnchantSpeller().languages().contains("en_US")) QSKIP("needs hunspell-en-us (scripts/setup-deps.sh installs it)");
    }

    void add_data()
    {
        QTest::addColumn<QString>("setup"); // "file", "list is a folder", "enchant is a file"
        QTest::addColumn<bool>("kept");
        QTest::newRow("writable list") << "file" << true;
        QTest::newRow("a folder where the list goes") << "list is a folder" << false;
        QTest::newRow("a file where its folder goes") << "enchant is a file" << false;
    }
    void add()
    {
        QFETCH(QString, setup);
        QFETCH(bool, kept);
        QDir(config()).removeRecursively();
        QVERIFY(QDir().mkpath(config()));
        if (setup == u"enchant is a file") {
            QFile f(config() + "/enchant");
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(config() + "/enchant"));
            if (setup == u"list is a folder") QVERIFY(QDir().mkpath(list()));
        }

        const QString word = QStringLiteral("Zorblaxian");
        {
            EnchantSpeller speller;
            QCOMPARE(speller.language(), QString("en_US"));
            // Whatever else is installed (Debian orders Aspell first for
            // en_US): the list the README names is Hunspell's through Enchant.
            QCOMPARE(speller.provider(), QString("hunspell"));
            QVERIFY(!speller.check(word));
            QCOMPARE(speller.add(word), kept);
            // Kept or not, the word stands for the rest of the session.
            QVERIFY(speller.check(word));
        }
        // The next start knows it only when it was kept, in Enchant's own list.
        EnchantSpeller next;
        QCOMPARE(next.check(word), kept);
        if (kept) {
            QFile words(list());
            QVERIFY(words.open(QIODevice::ReadOnly));
            QVERIFY(words.readAll().contains(word.toUtf8()));
        }
    }
};

QTEST_GUILESS_MAIN(TestEnchantSpeller)
#include "test_enchant_speller.moc"
