#include "core/paths.h"

#include <QtTest>

using namespace lumen;

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void equality_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << "/a/b/c.md" << "/a/b/c.md" << true;
        QTest::newRow("double separator and trailing") << "/a//b/c.md/" << "/a/b/c.md" << true;
        QTest::newRow("dot component") << "/a/./b/c.md" << "/a/b/c.md" << true;
        QTest::newRow("dot-dot not resolved") << "/a/b/../b/c.md" << "/a/b/c.md" << false;
        QTest::newRow("case differs") << "/a/B.md" << "/a/b.md" << false;
        QTest::newRow("relative vs absolute") << "a/b.md" << "/a/b.md" << false;
        QTest::newRow("leading dot kept") << "./a.md" << "a.md" << false;
        QTest::newRow("empty never matches") << "" << "" << false;
    }
    void equality()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QCOMPARE(paths_equal(a, b), equal);
        QCOMPARE(paths_equal(b, a), equal);
    }

    void names_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("parent");
        QTest::newRow("file") << "/notes/a.md" << "a.md" << "/notes";
        QTest::newRow("trailing separator") << "/notes/a.md/" << "a.md" << "/notes";
        QTest::newRow("root") << "/" << "Untitled" << "";
        QTest::newRow("empty") << "" << "Untitled" << "";
        QTest::newRow("ends in dot-dot") << "/a/.." << "Untitled" << "/a";
        QTest::newRow("top-level file") << "/a.md" << "a.md" << "/";
        QTest::newRow("relative single") << "a.md" << "a.md" << "";
        QTest::newRow("replacement char kept") << QString("/x/") + QChar(0xFFFD) + ".md"
                                               << QString(QChar(0xFFFD)) + ".md" << "/x";
    }
    void names()
    {
        QFETCH(QString, path);
        QFETCH(QString, display);
        QFETCH(QString, parent);
        QCOMPARE(display_name(path), display);
        QCOMPARE(parent_dir_of(path), parent);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
