/*
 * Checks decoding of a file's bytes into editable text and encoding back. One table starts from
 * bytes: decoding gives text with plain line feeds plus a format, and encoding with that format
 * must restore the same bytes. A second table starts from text and asks only for the text back. Qt
 * Test runs each test slot once per row of its _data twin.
 */
#include "core/document_text.h"

#include <QtTest>

using namespace lumen;

class TestDocumentText : public QObject {
    Q_OBJECT
private slots:
    void round_trip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<bool>("crlf");
        QTest::newRow("lf") << QByteArray("a\nb\n") << "a\nb\n" << false << false;
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << "a\nb\n" << false << true;
        QTest::newRow("bom + crlf") << QByteArray("\xEF\xBB\xBF# T\r\n") << "# T\n" << true << true;
        QTest::newRow("empty") << QByteArray() << "" << false << false;
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café") << false << false;
        QTest::newRow("no final newline") << QByteArray("a\r\nb") << "a\nb" << false << true;
    }
    void round_trip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, bom);
        QFETCH(bool, crlf);
        const auto doc = decode_document(bytes);
        // QVERIFY leaves the slot on failure, so the dereferences below run only when there is a
        // value.
        QVERIFY(doc.has_value());
        QCOMPARE(doc->text, text);
        QCOMPARE(doc->format.bom, bom);
        QCOMPARE(doc->format.line_ending == LineEnding::CrLf, crlf);
        QCOMPARE(encode_document(doc->text, doc->format), bytes);
    }

    // What a save writes for an edited text opens as that text again.
    void a_saved_text_reads_back_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<bool>("crlf");
        const QString zwnbsp(QChar(0xFEFF));
        // The character a BOM is made of, left first by deleting what stood before it.
        QTest::newRow("U+FEFF first, no BOM") << zwnbsp + "text" << false << false;
        // The bytes should start with EF BB BF twice, and decoding may strip only the first.
        QTest::newRow("U+FEFF first, with BOM") << zwnbsp + "text" << true << false;
        QTest::newRow("U+FEFF alone, crlf") << zwnbsp << false << true;
        QTest::newRow("U+FEFF inside") << "a" + zwnbsp + "\nb" << false << true;
        QTest::newRow("crlf, no line break") << "one line" << false << true;
    }
    void a_saved_text_reads_back()
    {
        QFETCH(QString, text);
        QFETCH(bool, bom);
        QFETCH(bool, crlf);
        const auto doc = decode_document(encode_document(text, {bom, crlf ? LineEnding::CrLf : LineEnding::Lf}));
        QVERIFY(doc.has_value());
        // The format is not compared: "one line" holds no line break from which CrLf could be read
        // back.
        QCOMPARE(doc->text, text);
    }

    // Text and line ending keep no trace of the CR, so this input cannot join the byte round trip.
    void lone_cr_shows_as_line_break()
    {
        const auto doc = decode_document("a\rb\nc");
        QVERIFY(doc.has_value());
        QCOMPARE(doc->text, QString("a\nb\nc"));
        QCOMPARE(doc->format.line_ending, LineEnding::Lf);
    }

    void rejects_invalid_utf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lone continuation") << QByteArray("a\x80z");
        QTest::newRow("truncated sequence") << QByteArray("a\xC3");
        QTest::newRow("latin-1") << QByteArray("caf\xE9");
        // C0 AF carries the bits of 0x2F, a slash, which valid UTF-8 writes as one byte.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF");
    }
    void rejects_invalid_utf8()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decode_document(bytes).has_value());
    }
};

QTEST_GUILESS_MAIN(TestDocumentText)
#include "test_document_text.moc"
