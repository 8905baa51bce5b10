// The preview's selection without widgets: what it keeps through a new
// render, how word and block units extend it, and what it covers per text.
#include "core/markdown/blocks.h"
#include "preview/layout.h"
#include "preview/sectioned_render.h"
#include "preview/selection.h"

#include <QtTest>

using namespace lumen;

namespace {

PreviewDocument whole(const QByteArray &markdown)
{
    return PreviewDocument::whole(compile_preview(render_preview(markdown)), Palette::for_mode(true));
}

QString selected(const PreviewDocument &d, const PreviewSelection &s) { return plain_text(d, s.start(), s.end()); }

} // namespace

class TestSelection : public QObject {
    Q_OBJECT
private slots:
    // Pieces: "# One", "first words", "# Two", "middle", "# Three", "last".
    void a_new_render_keeps_what_it_left_alone_data()
    {
        QTest::addColumn<int>("piece"); // selected: the whole of this piece's text
        QTest::addColumn<QByteArray>("edit"); // replaces "middle"
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("moved_to");
        QTest::newRow("before the edit") << 1 << QByteArray("centre") << true << 1;
        QTest::newRow("the edited piece") << 3 << QByteArray("centre") << false << 0;
        QTest::newRow("after an edit that added pieces") << 5 << QByteArray("mid\n\ndle") << true << 6;
        QTest::newRow("no edit") << 3 << QByteArray("middle") << true << 3;
    }

    void a_new_render_keeps_what_it_left_alone()
    {
        QFETCH(int, piece);
        QFETCH(QByteArray, edit);
        QFETCH(bool, kept);
        QFETCH(int, moved_to);
        const QByteArray text = "# One\n\nfirst words\n\n# Two\n\nmiddle\n\n# Three\n\nlast\n";
        SectionedRender render;
        const Palette p = Palette::for_mode(true);
        const PreviewDocument before = *render.render({1, QString::fromUtf8(text), std::nullopt}, p);
        PreviewSelection s;
        s.set({piece, 0, 0}, {piece, 0, 3});
        const QString was = selected(before, s);
        QByteArray changed = text;
        changed.replace("middle", edit);
        const PreviewDocument after = *render.render({2, QString::fromUtf8(changed), std::nullopt}, p);
        const auto [prefix, suffix] = unchanged_ends(before, after);
        QCOMPARE(s.follow(&before, after, true, prefix, size_t(before.piece_count()) - suffix), kept);
        QCOMPARE(s.empty(), !kept);
        if (kept) {
            QCOMPARE(s.start().piece, moved_to);
            QCOMPARE(selected(after, s), was);
        }
    }

    // A new look or width lays everything out again: the same text in the
    // same places stays selected, other text does not.
    void a_whole_new_document_keeps_the_same_text_only()
    {
        const PreviewDocument a = whole("alpha beta\n\ngamma\n");
        PreviewSelection s;
        s.set({0, 0, 6}, {1, 0, 2});
        QVERIFY(s.follow(&a, whole("alpha beta\n\ngamma\n"), false, 0, 0));
        QCOMPARE(selected(a, s), QString("beta\n\nga"));
        QVERIFY(!s.follow(&a, whole("alpha delta\n\ngamma\n"), false, 0, 0));
        QVERIFY(s.empty());
        // Nothing selected: nothing lost.
        QVERIFY(s.follow(&a, whole("other\n"), false, 0, 0));
    }

    // After a double-click the drag goes word by word and the first word
    // stays selected whichever way it goes; after a triple-click, blocks.
    void units_extend_from_their_origin()
    {
        const PreviewDocument d = whole("one two three\n\nnext block\n");
        PreviewSelection s;
        s.begin(d, PreviewSelection::Unit::Word, {0, 0, 5}); // in "two"
        QCOMPARE(s.origin().first, (PreviewPosition{0, 0, 4}));
        QCOMPARE(s.origin().second, (PreviewPosition{0, 0, 7}));
        QVERIFY(s.extend(d, {0, 0, 10})); // in "three"
        QCOMPARE(selected(d, s), QString("two three"));
        QVERIFY(s.extend(d, {0, 0, 1})); // back into "one"
        QCOMPARE(selected(d, s), QString("one two"));
        QCOMPARE(s.focus(), (PreviewPosition{0, 0, 0}));
        s.begin(d, PreviewSelection::Unit::Block, {1, 0, 2});
        QVERIFY(s.set(s.origin().first, s.origin().second));
        QCOMPARE(selected(d, s), QString("next block"));
        QVERIFY(!s.extend(d, {1, 0, 8})); // still in the same block
    }

    void range_in_covers_the_selected_part_of_each_text_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Selected: piece 1 part 1 offset 2 to piece 3 part 0 offset 4; texts 10 long.
        QTest::newRow("piece before") << 0 << 0 << 0 << 0;
        QTest::newRow("part before the start") << 1 << 0 << 0 << 0;
        QTest::newRow("the start's part") << 1 << 1 << 2 << 10;
        QTest::newRow("a piece inside") << 2 << 5 << 0 << 10;
        QTest::newRow("the end's part") << 3 << 0 << 0 << 4;
        QTest::newRow("part after the end") << 3 << 1 << 0 << 0;
        QTest::newRow("piece after") << 4 << 0 << 0 << 0;
    }

    void range_in_covers_the_selected_part_of_each_text()
    {
        QFETCH(int, piece);
        QFETCH(int, part);
        QFETCH(int, first);
        QFETCH(int, second);
        PreviewSelection s;
        s.set({3, 0, 4}, {1, 1, 2}); // dragged upwards
        QCOMPARE(s.range_in(piece, part, 10), (std::pair<int, int>{first, second}));
    }
};

QTEST_GUILESS_MAIN(TestSelection)
#include "test_selection.moc"
