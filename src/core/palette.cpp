/*
 * Converts HSLA to packed RGB and supplies the light and dark tables. for_mode() builds a complete
 * Palette by value, colour() returns a reference into the Palette it is called on, and to_rgb()
 * ignores alpha.
 */
#include "core/palette.h"

#include <algorithm>
#include <cmath>

namespace lumen {

namespace {

double hue_to_channel(double p, double q, double t)
{
    // to_rgb() shifts the hue by at most a third of a turn, so one step brings it back into 0..1.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Hsla grey(double l) { return {0, 0, l, 1}; }

} // namespace

quint32 Hsla::to_rgb() const
{
    double r = l, g = l, b = l;
    if (s > 0) {
        // q and p are the highest and lowest channel. For h 0.58, s 0.7, l 0.45 they are 0.765 and
        // 0.135, and the bytes come out as 34, 118 and 195.
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        r = hue_to_channel(p, q, h + 1.0 / 3);
        g = hue_to_channel(p, q, h);
        b = hue_to_channel(p, q, h - 1.0 / 3);
    }
    auto byte = [](double v) { return quint32(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

const Hsla &Palette::colour(ColourRole role) const
{
    switch (role) {
    case ColourRole::Background: return background;
    case ColourRole::Surface: return surface;
    case ColourRole::Subtle: return subtle;
    case ColourRole::Border: return border;
    case ColourRole::Body: return body;
    case ColourRole::Heading: return heading;
    case ColourRole::Muted: return muted;
    case ColourRole::Accent: return accent;
    case ColourRole::QuoteRule: return quote_rule;
    }
    return body;
}

Palette Palette::for_mode(bool dark)
{
    if (dark) {
        // Filled by position, in the order Palette declares its members.
        return {grey(0.039), grey(0.09), grey(0.149), grey(0.149), grey(0.929),
                grey(0.831), grey(0.451), Hsla{0.58, 0.7, 0.65, 1}, grey(0.3)};
    }
    return {grey(1.0), grey(0.98), grey(0.96), grey(0.898), grey(0.09),
            grey(0.251), grey(0.451), Hsla{0.58, 0.7, 0.45, 1}, grey(0.831)};
}

} // namespace lumen
