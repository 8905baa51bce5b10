// Colour roles name the palette's fields: content styled once with roles
// takes the colours of whichever palette is in force.
#include "core/palette.h"

#include <QtTest>

using namespace lumen;

// addColumn and QFETCH carry the role through Qt's meta-type system, which needs this declaration
// at global scope, ahead of their use.
Q_DECLARE_METATYPE(lumen::ColourRole)

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void roles_name_their_fields_data()
    {
        QTest::addColumn<ColourRole>("role");
        QTest::addColumn<int>("field"); // index of the field in declaration order
        // The order matters: a row's position becomes its index into the fields array of the test
        // below, so both lists must change together.
        const std::pair<const char *, ColourRole> roles[] = {
            {"background", ColourRole::Background}, {"surface", ColourRole::Surface},
            {"subtle", ColourRole::Subtle},         {"border", ColourRole::Border},
            {"body", ColourRole::Body},             {"heading", ColourRole::Heading},
            {"muted", ColourRole::Muted},           {"accent", ColourRole::Accent},
            {"quote_rule", ColourRole::QuoteRule},
        };
        int field = 0;
        // The counter advances once per row: "background" gets 0 and "accent" gets 7, where fields
        // holds &p.accent.
        for (const auto &[name, role] : roles) QTest::newRow(name) << role << field++;
    }

    void roles_name_their_fields()
    {
        QFETCH(ColourRole, role);
        QFETCH(int, field);
        for (bool dark : {true, false}) {
            const Palette p = Palette::for_mode(dark);
            const Hsla *fields[] = {&p.background, &p.surface, &p.subtle, &p.border, &p.body,
                                    &p.heading,    &p.muted,   &p.accent, &p.quote_rule};
            // Addresses are compared, not colours, so a role mapped to the wrong field fails even
            // when both fields hold equal colours.
            QCOMPARE(&p.colour(role), fields[field]);
        }
    }
};

QTEST_GUILESS_MAIN(TestPalette)
#include "test_palette.moc"
