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

struct Palette {
    Hsla background, surface, subtle, border, body, heading, muted, accent, quote_rule;
    bool operator==(const Palette &) const = default;

    static Palette for_mode(bool dark);
};

} // namespace lumen
