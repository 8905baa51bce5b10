// Long random key sequences on random texts: whatever is typed, the engine
// must not crash or hang, must keep the cursor on a real position, and must
// report every text change it makes.
#include "vim_test_support.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Drives the modal engine with random keys and checks rules that must hold after any input,
// instead of fixed results. The seed decides the texts, the starting cursors and the keys, so a
// failing row can be repeated from its seed. Driver passes the keys to the engine and FakeEditor,
// which collect disagreements in lists; the test looks at those lists and at the cursor after each
// draw, and prints the text and keys so far before it fails.
QString random_text(QRandomGenerator &rng)
{
    static const QStringList pieces = {
        "a", "b", "word", "x_1", " ", "  ", "\t", "\n", "\n", "\n\n", ",", ".", "-",
        "😀", "é", "\r", "\f", "\v", "\u00a0", "\u3000", "\u2028"};
    QString text;
    const int n = rng.bounded(0, 40);
    for (int i = 0; i < n; ++i) text += pieces[rng.bounded(int(pieces.size()))];
    return text;
}

// One entry of the shared pool; the engine alone has no on/off command.
QList<Key> pick_keys(QRandomGenerator &rng)
{
    // An entry may be several keys: the 20-digit count is typed digit by digit. The toggle entry
    // becomes an empty list, so that draw presses nothing.
    const QString entry = random_key_pool()[rng.bounded(int(random_key_pool().size()))];
    return entry == u"<toggle>" ? QList<Key>{} : parse_keys(entry);
}

// A valid cursor anywhere in the text.
TextPosition random_position(QRandomGenerator &rng, const QString &text)
{
    const QStringList lines = text.split(u'\n');
    const int line = rng.bounded(int(lines.size()));
    const QString &chars = lines[line];
    // The upper bound is exclusive, so the extra 1 allows the column after the last character.
    int column = rng.bounded(int(chars.size()) + 1);
    // Steps out of a surrogate pair: in a line holding one emoji, column 1 becomes 0, while 0 and
    // 2 stay.
    if (column > 0 && column < chars.size() && chars[column].isLowSurrogate()) --column;
    return {line, column};
}

} // namespace

class TestVimRandom : public QObject {
    Q_OBJECT

private slots:
    void random_keys_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void random_keys()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        for (int round = 0; round < 10; ++round) {
            const QString text = random_text(rng);
            Driver d(QStringLiteral("|") + text);
            d.editor.set_cursor(random_position(rng, text));
            QList<Key> typed;
            for (int i = 0; i < 400; ++i) {
                for (const Key &key : pick_keys(rng)) {
                    typed << key;
                    d.press(key);
                }
                const QString problem = position_problem(d.editor.text(), d.editor.cursor());
                if (!problem.isEmpty() || !d.failures.isEmpty() || !d.editor.violations.isEmpty()) {
                    QStringList names;
                    for (const Key &k : typed)
                        names << (k.control ? "C-" : "") + QString(k.shift ? "S-" : "") + k.name;
                    qWarning() << "start text" << text << "keys" << names.join(u' ');
                }
                QCOMPARE(problem, QString());
                QCOMPARE(d.failures, QStringList());
                QCOMPARE(d.editor.violations, QStringList());
                // A 0 may extend a count but must not begin one.
                QVERIFY(!d.state.count_buffer.startsWith(u'0'));
            }
            // Guards against a round that passes only because no command was ever parsed.
            QVERIFY(d.commands > 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestVimRandom)
#include "test_vim_random.moc"
