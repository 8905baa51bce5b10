/*
 * Checks the helpers that compare paths, split them into a display name and a parent, and turn
 * file name bytes into text and back. Comparison and splitting work on the text of the path alone;
 * the sample paths need not exist on disk. The byte conversion must lose nothing in either
 * direction, which is why malformed bytes get a text form of their own.
 */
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
        // Were b a symbolic link, "/a/b/.." could lead somewhere other than /a, so dropping the
        // pair might equate different files.
        QTest::newRow("dot-dot not resolved") << "/a/b/../b/c.md" << "/a/b/c.md" << false;
        QTest::newRow("case differs") << "/a/B.md" << "/a/b.md" << false;
        QTest::newRow("relative vs absolute") << "a/b.md" << "/a/b.md" << false;
        // A dot inside a path is ignored, but one at the start counts as a difference.
        QTest::newRow("leading dot kept") << "./a.md" << "a.md" << false;
        // Not even two empty paths match, so two documents without a path do not count as the same
        // file.
        QTest::newRow("empty never matches") << "" << "" << false;
    }
    void equality()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QCOMPARE(paths_equal(a, b), equal);
        // Swapping the arguments must not change the answer.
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
        // "Untitled" stands in where the last component is no file name; the parent is still found
        // by dropping that component.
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

    // A file name is bytes: whatever they are, the round trip names the same
    // file, and valid UTF-8 reads as the text it is.
    void file_name_bytes_round_trip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // A byte outside valid UTF-8 becomes the lone low surrogate 0xDC00 + byte, so 0xE9 gives
        // U+DCE9. Valid UTF-8 does not decode to a lone surrogate, so the way back is unambiguous.
        const auto esc = [](int byte) { return QString(QChar(char16_t(0xDC00 + byte))); };
        QTest::newRow("ASCII") << QByteArray("/tmp/a.md") << "/tmp/a.md";
        QTest::newRow("valid UTF-8") << QByteArray("/tmp/caf\xc3\xa9.md") << QString::fromUtf8("/tmp/caf\xc3\xa9.md");
        QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x93\x9d.md")
                                             << QString::fromUtf8("\xf0\x9f\x93\x9d.md");
        QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xe9.md") << "/tmp/caf" + esc(0xe9) + ".md";
        QTest::newRow("cut-off sequence at the end") << QByteArray("a\xe2\x82") << "a" + esc(0xe2) + esc(0x82);
        // Reading these bytes as "/" would add a separator to the name and lose the original
        // bytes.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << esc(0xc0) + esc(0xaf);
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << esc(0xed) + esc(0xa0) + esc(0x80);
        QTest::newRow("character then stray byte") << QByteArray("\xf0\x9f\x93\x9d\xff")
                                                   << QString::fromUtf8("\xf0\x9f\x93\x9d") + esc(0xff);
        // The bits come to 0x110000, one past the last code point, so all four bytes are escaped
        // singly.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << esc(0xf4) + esc(0x90) + esc(0x80) + esc(0x80);
    }
    void file_name_bytes_round_trip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(path_from_bytes(bytes), text);
        QCOMPARE(path_to_bytes(text), bytes);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
