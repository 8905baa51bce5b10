// The preview widget offscreen: long blocks cut into pieces that keep every
// line, byte and look, and cuts that stay put across an edit.
#include "platform/fonts.h"
#include "preview_view_helpers.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

class TestPreviewViewCuts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_bundled_fonts(); }

    void long_code_block_is_cut_without_losing_lines()
    {
        Shown s;
        QString code = "```\n";
        for (int i = 0; i < 2000; ++i) code += QStringLiteral("line %1\n").arg(i);
        s.show(code + "```\n");
        const int n = s.view->piece_count();
        QVERIFY(n >= 3);
        int lines = 0;
        double height = 0;
        QStringList texts;
        for (int i = 0; i < n; ++i) {
            const PieceModel &m = s.view->piece_model(i);
            lines += m.texts.front().layout->lineCount();
            height += m.height;
            texts.append(m.texts.front().layout->text());
        }
        // 2000 lines and the empty one after the final line break
        QCOMPARE(lines, 2001);
        QCOMPARE(height, 18 + 2001 * 13 * 1.6 + 18 + 20);
        QCOMPARE(texts.join(QChar(QChar::LineSeparator)).count(QChar(QChar::LineSeparator)), 2000);
        // Only the ends are rounded; inner cuts are straight.
        QCOMPARE(s.view->piece_model(0).fills.front().rect.top(), 0.0);
        QVERIFY(s.view->piece_model(1).fills.front().rect.top() < 0);
        QVERIFY(s.view->piece_model(1).fills.front().rect.bottom() > s.view->piece_model(1).box.bottom());
    }

    void long_text_is_cut_and_keeps_its_looks()
    {
        Shown s;
        QString words;
        for (int i = 0; words.size() < 10000; ++i) words += QStringLiteral("word%1 ").arg(i);
        // A bold run long enough to cross the first cut.
        const QString markdown =
            "> " + words.left(300) + "**" + words.mid(300, 8800).trimmed() + "** " + words.mid(9100);
        s.show(markdown);
        const int n = s.view->piece_count();
        QVERIFY(n >= 3);
        QString joined;
        double height = 0;
        int lines = 0;
        for (int i = 0; i < n; ++i) {
            const PieceModel &m = s.view->piece_model(i);
            const QTextLayout &layout = *m.texts.front().layout;
            joined += layout.text();
            height += m.height;
            lines += layout.lineCount();
            QVERIFY(layout.font().italic());
            QCOMPARE(m.fills.front().rect.height(), m.box.height()); // the quote rule runs through
            QCOMPARE(m.box.top(), 0.0);
            QCOMPARE(m.height - m.box.height(), i + 1 == n ? 18.0 : 0.0);
        }
        QCOMPARE(s.view->document()->parts().size(), size_t(1));
        QCOMPARE(joined, QString::fromUtf8(s.view->document()->parts().front().content->text));
        QCOMPARE(height, lines * 14 * 1.7 + 18);
        const auto bold = [&](int i) {
            for (const QTextLayout::FormatRange &r : s.view->piece_model(i).texts.front().layout->formats())
                if (r.format.fontWeight() == 700) return true;
            return false;
        };
        QVERIFY(bold(0) && bold(1));
    }

    void cuts_after_an_edit_stay_where_they_were_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("paragraph") << int(BlockKind::Paragraph) << QByteArray(" ");
        QTest::newRow("code block") << int(BlockKind::CodeBlock) << QByteArray("\n");
    }
    void cuts_after_an_edit_stay_where_they_were()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, separator);
        PreviewBlock block;
        block.kind = BlockKind(kind);
        QByteArray text;
        for (int i = 0; text.size() < 200000; ++i) text += "word" + QByteArray::number(i) + separator;
        block.content.text = text;
        const std::vector<Piece> before = compile_preview({block}).pieces;
        QVERIFY(before.size() > 10);
        // An edit in the middle changes the piece it falls in, nothing else.
        block.content.text.insert(100000, "inserted ");
        const std::vector<Piece> after = compile_preview({block}).pieces;
        QVERIFY(qAbs(qsizetype(after.size()) - qsizetype(before.size())) <= 1);
        // Pieces are matched from both ends, as the widget does.
        size_t prefix = 0, suffix = 0;
        while (prefix < after.size() && after[prefix].key == before[prefix].key) ++prefix;
        auto from_end = [](const std::vector<Piece> &v, size_t i) { return v[v.size() - 1 - i].key; };
        while (suffix < after.size() - prefix && from_end(after, suffix) == from_end(before, suffix)) ++suffix;
        const size_t changed = after.size() - prefix - suffix;
        // Two when the edit falls on the word or line that placed a cut.
        QVERIFY(changed >= 1 && changed <= 2);
        QVERIFY(prefix > 5 && suffix > 5);
    }

    // Long blocks are cut into runs that cover every byte once, never inside
    // a UTF-8 sequence; only a line break where two runs meet is left out.
    void runs_cover_the_text_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::newRow("cjk without spaces") << QString("漢字").repeated(8000);
        QTest::newRow("emoji without spaces") << QString("😀").repeated(6000);
        QTest::newRow("hard breaks") << QString("a line of text\\\n").repeated(2000);
        QTest::newRow("one long code line") << "```\n" + QString("x = 1; ").repeated(5000) + "\n```";
        QTest::newRow("blank code lines") << "```\n" + QString("\n").repeated(20000) + "```";
        QTest::newRow("styled words") << QString("**bold** _it_ `code` [l](u) ").repeated(2000);
    }
    void runs_cover_the_text()
    {
        QFETCH(QString, markdown);
        Shown s;
        s.show(markdown);
        QCOMPARE(s.view->document()->parts().size(), size_t(1));
        const PreviewContent &c = *s.view->document()->parts().front().content;
        QVERIFY(c.pieces.size() > 1);
        const QByteArray &text = c.text; // one block
        qsizetype at = 0;
        QString shown;
        for (int i = 0; i < s.view->piece_count(); ++i) {
            const Piece &p = c.pieces[size_t(i)];
            if (p.begin == at + 1) {
                QCOMPARE(text[at], '\n');
                shown += QChar(QChar::LineSeparator);
            } else {
                QCOMPARE(qsizetype(p.begin), at);
            }
            QVERIFY((static_cast<unsigned char>(text[p.begin]) & 0xC0) != 0x80);
            at = p.end;
            shown += s.view->piece_model(i).texts.front().layout->text();
        }
        QCOMPARE(at, text.size());
        QCOMPARE(shown, QString::fromUtf8(text).replace('\n', QChar(QChar::LineSeparator)));
    }
};

QTEST_MAIN(TestPreviewViewCuts)
#include "test_preview_view_cuts.moc"
