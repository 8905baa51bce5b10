#pragma once
// The main window's nine colour roles, chosen by the dark/light mode. Colours
// are HSLA with every component in 0..1, exactly as the design gives them.
#include <QtGlobal>

namespace lumen {

struct Hsla {
    double h = 0, s = 0, l = 0, a = 1;
    bool operator==(const Hsla &) const = default;
    // 8-bit sRGB as 0xRRGGBB, rounded to nearest.
    quint32 to_rgb() const;
};

// The roles by name, for what is styled once and coloured later: the
// preview's spans name a role, and the palette in force gives its colour
// when they are laid out, so switching the appearance parses nothing.
enum class ColourRole : quint8 { Background, Surface, Subtle, Border, Body, Heading, Muted, Accent, QuoteRule };

struct Palette {
    Hsla background, surface, subtle, border, body, heading, muted, accent, quote_rule;
    bool operator==(const Palette &) const = default;

    const Hsla &colour(ColourRole role) const;

    static Palette for_mode(bool dark);
};

} // namespace lumen
