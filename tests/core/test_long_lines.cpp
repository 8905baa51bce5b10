// Where a very long line is cut into display pieces.
#include "core/long_lines.h"

#include <QtTest>

using namespace lumen;

using Cuts = std::vector<qsizetype>;
// Lets QTest columns and QFETCH carry the vector as a value.
Q_DECLARE_METATYPE(Cuts)

class TestLongLines : public QObject {
    Q_OBJECT

private slots:
    // Cuts are UTF-16 offsets where a new piece starts, for a limit of 16 units: 40 units give
    // pieces of 16, 16 and 8.
    void piece_cuts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Cuts>("cuts");
        QTest::newRow("fits in one piece") << QString(16, u'a') << Cuts{};
        QTest::newRow("one past a piece") << QString(17, u'a') << Cuts{16};
        QTest::newRow("no white space: every piece full") << QString(40, u'a') << Cuts{16, 32};
        // The space is unit 14, so the cut falls after it at 15, ahead of the limit.
        QTest::newRow("after white space near the end of a piece") << QString("aaaaaaaaaaaaaa bbbbbbbbbbbbbbb") << Cuts{15};
        QTest::newRow("white space too early is not used") << QString("aaa bbbbbbbbbbbbbbbbbbbbbbbb") << Cuts{16};
        // U+1F600 is two units; the second piece would start with its low half at 16.
        QTest::newRow("a surrogate pair stays whole") << QString(15, u'a') + QStringLiteral("😀") + QString(8, u'b')
                                                      << Cuts{15};
        QTest::newRow("a combining mark stays with its letter")
            << QString(15, u'a') + QStringLiteral("e\u0301") + QString(8, u'b') << Cuts{15};
        // The space is unit 14 and its mark unit 15; a cut after the space would part them, so it
        // goes before both.
        QTest::newRow("a mark on the white space stays with it")
            << QString(14, u'a') + QStringLiteral(" \u0301") + QString(8, u'b') << Cuts{14};
        // Woman, zero width joiner, laptop: units 13-17, one character.
        QTest::newRow("an emoji sequence stays whole")
            << QString(13, u'a') + QStringLiteral("\U0001F469\u200D\U0001F4BB") + QString(8, u'b') << Cuts{13};
        QTest::newRow("a cluster longer than a piece is cut anyway")
            << QStringLiteral("a") + QString(40, QChar(0x0301)) << Cuts{16, 32};
    }

    void piece_cuts()
    {
        QFETCH(QString, line);
        QFETCH(Cuts, cuts);
        // The qualifier is needed: inside the class, the slot of the same name hides the free
        // function.
        QCOMPARE(lumen::piece_cuts(line, 16), cuts);
    }
};

QTEST_MAIN(TestLongLines)
#include "test_long_lines.moc"
