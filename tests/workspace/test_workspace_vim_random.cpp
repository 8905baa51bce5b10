// Long random key sequences through the workspace's modal interceptor, with
// the mode toggled now and then: nothing crashes, the input's cursor stays on
// a real position, and the tab's content always equals the input's text.
#include "support/workspace_helpers.h"
#include "vim_workspace_support.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Builds a start text from random pieces, then feeds random pool entries to one workspace and
// checks the cursor and content after each entry. A single generator, seeded by the data row,
// drives both the text and the keys, so a failing row can be replayed. The fixture lives for all
// eight rounds, so vim_state carries over from one round's text to the next.
QString random_text(QRandomGenerator &rng)
{
    // The newline is listed twice to make it likelier. The emoji takes two UTF-16 units, so a
    // column can fall inside a character.
    static const QStringList pieces = {"a", "b", "word", " ", "\t", "\n", "\n", "\n\n", ".",
                                       "😀", "é", "\u00a0", "\r"};
    QString text;
    // The upper bound is exclusive: 0 to 29 pieces, and 0 gives an empty document.
    const int n = rng.bounded(0, 30);
    for (int i = 0; i < n; ++i) text += pieces[rng.bounded(int(pieces.size()))];
    return text;
}

} // namespace

class TestWorkspaceVimRandom : public QObject {
    Q_OBJECT

private slots:
    void random_keys_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 30; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void random_keys()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        WorkspaceFixture f;
        for (int round = 0; round < 8; ++round) {
            const QString text = random_text(rng);
            show_marked(f.w, QStringLiteral("|") + text);
            // The previous round may have ended on a toggle that left modal editing off.
            if (!f.w.active_document().vim_state.enabled) f.w.toggle_vim_mode();
            QStringList typed;
            for (int i = 0; i < 500; ++i) {
                const QString entry = random_key_pool()[rng.bounded(int(random_key_pool().size()))];
                typed << entry;
                if (entry == u"<toggle>") f.w.toggle_vim_mode();
                else press_keys(f.w, entry);

                const TabDocument &doc = f.w.active_document();
                const QString problem = position_problem(doc.input->text(), doc.input->cursor());
                // Tested first so that the start text and keys are logged only on failure; the
                // macros then leave the function.
                if (!problem.isEmpty() || doc.content != doc.input->text()) {
                    qWarning() << "start text" << text << "keys" << typed.join(u' ');
                    QVERIFY2(problem.isEmpty(), qPrintable(problem));
                    QCOMPARE(doc.content, doc.input->text());
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceVimRandom)
#include "test_workspace_vim_random.moc"
