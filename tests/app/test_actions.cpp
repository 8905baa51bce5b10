/*
 * Checks the tables that tie commands, their names and their default keys together. Names must
 * lead to the command and back without repeats, keystroke texts must parse to the sequence Qt
 * gives for the same keys, and each entry of the binding table must be readable by that same
 * parser.
 */
#include "app/actions.h"

#include <QtTest>

using namespace lumen;

class TestActions : public QObject {
    Q_OBJECT
private slots:
    void names_round_trip()
    {
        // Every command has exactly one entry: a missing or doubled one
        // would leave a name that finds another command, or none.
        QSet<int> ids;
        QSet<QString> names;
        for (const ActionInfo &a : all_actions()) {
            ids.insert(int(a.id));
            names.insert(QString::fromLatin1(a.name));
            // Both directions are checked, so two entries sharing a name fail here for at least
            // one of them.
            QCOMPARE(action_from_name(QString::fromLatin1(a.name)), std::optional<ActionId>(a.id));
            QCOMPARE(QString::fromLatin1(action_name(a.id)), QString::fromLatin1(a.name));
        }
        // A set drops repeats: with one id listed twice, it ends up one smaller than the list.
        QCOMPARE(ids.size(), int(all_actions().size()));
        QCOMPARE(names.size(), int(all_actions().size()));
        QVERIFY(ids.contains(int(ActionId::About)) && ids.contains(int(ActionId::NoOp)));
        // Only the bare name is known; one with a namespace in front finds nothing.
        QCOMPARE(action_from_name(u"lumenpad::Quit"), std::nullopt);
        QCOMPARE(action_from_name(u"About").value(), ActionId::About);
    }

    void keystrokes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sequence");
        QTest::newRow("ctrl-n") << "ctrl-n" << "Ctrl+N";
        QTest::newRow("ctrl-shift-s") << "ctrl-shift-s" << "Ctrl+Shift+S";
        QTest::newRow("ctrl-/") << "ctrl-/" << "Ctrl+/";
        QTest::newRow("ctrl-alt-e") << "ctrl-alt-e" << "Ctrl+Alt+E";
        // The dash is both separator and key here, so splitting at every dash would lose the key.
        QTest::newRow("ctrl--") << "ctrl--" << "Ctrl+-";
        QTest::newRow("ctrl-+") << "ctrl-+" << "Ctrl++";
        QTest::newRow("ctrl-=") << "ctrl-=" << "Ctrl+=";
        QTest::newRow("ctrl-shift-o") << "ctrl-shift-o" << "Ctrl+Shift+O";
        QTest::newRow("meta-n") << "meta-n" << "Meta+N";
        QTest::newRow("ctrl-meta-alt-shift-x") << "ctrl-meta-alt-shift-x" << "Ctrl+Meta+Alt+Shift+X";
        // An empty sequence marks a text that must be refused, not one that parses to no keys.
        QTest::newRow("unknown modifier") << "hyper-n" << "";
        QTest::newRow("empty") << "" << "";
    }
    void keystrokes()
    {
        QFETCH(QString, text);
        QFETCH(QString, sequence);
        const auto parsed = parse_keystroke(text);
        if (sequence.isEmpty()) {
            QVERIFY(!parsed);
        } else {
            QVERIFY(parsed);
            QCOMPARE(*parsed, QKeySequence::fromString(sequence, QKeySequence::PortableText));
        }
    }

    void every_binding_parses()
    {
        // The keystroke is the failure message, so the bad binding is named.
        for (const KeyBinding &b : key_bindings()) QVERIFY2(parse_keystroke(QString::fromLatin1(b.keystroke)), b.keystroke);
    }
};

QTEST_GUILESS_MAIN(TestActions)
#include "test_actions.moc"
