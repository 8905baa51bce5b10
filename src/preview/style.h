#pragma once
// The look of each preview block kind, as plain numbers for whatever paints
// them. Lengths in logical px unless named _rem (1 rem = the base font size);
// line heights are multiples of the element's own font size. Colours are
// Palette roles, named in the comments. Margins of neighbouring blocks add up
// (no collapsing).
//
// This is the preview's own look; the HTML export has its own stylesheet and
// its numbers differ on purpose.
#include <array>

namespace lumen::preview_style {

// The block column; everything a block does not set.
inline constexpr double BASE_FONT_PX = 14;
inline constexpr double BASE_LINE_HEIGHT = 1.6;

// Colour `body`. With in_quote: also the quote rule, italic, colour `muted`.
struct ParagraphLook {
    double bottom_margin = 18;
    double line_height = 1.7;
    double quote_padding_left = 18;
    double quote_margin_left = 6;
    double quote_rule_width = 2; // colour `quote_rule`
};
inline constexpr ParagraphLook PARAGRAPH;

struct HeadingLevelLook {
    double font_px;
    int weight;
    double top_margin;
};
// Index 0 is level 1.
inline constexpr std::array<HeadingLevelLook, 6> HEADING_LEVELS{{
    {32, 700, 12}, {24, 600, 10}, {20, 600, 8}, {16, 600, 4}, {14, 500, 4}, {13, 500, 4},
}};
// Colour `heading`. Levels up to `ruled_levels` get a rule below (colour `border`).
struct HeadingLook {
    double bottom_margin = 14;
    double line_height = 1.3;
    int ruled_levels = 2;
    double rule_padding_bottom = 8;
    double rule_width = 1;
};
inline constexpr HeadingLook HEADING;

// Colour `body`; indented by `indent_per_level` × (depth − 1).
struct ListItemLook {
    double indent_per_level = 20;
    double bottom_margin = 6;
    double line_height = 1.6;
};
inline constexpr ListItemLook LIST_ITEM;

// An empty spacer after each list.
inline constexpr double LIST_END_BOTTOM_MARGIN_REM = 0.5;

// Background `subtle`, colour `body`, monospaced; the text drawn unchanged
// (a final line break leaves an empty last line); long lines wrap.
struct CodeBlockLook {
    double bottom_margin = 20;
    double padding_vertical = 18;
    double padding_horizontal = 24;
    double corner_radius_rem = 0.5;
    double font_px = 13;
    double line_height = 1.6;
    const char *font_family = "SF Mono"; // the nearest monospaced face where absent
};
inline constexpr CodeBlockLook CODE_BLOCK;

// Full width, background `border`.
struct RuleLook {
    double height = 1;
    double margin_vertical = 28;
};
inline constexpr RuleLook RULE;

// Frame: full width, 1 px border `border` on all sides, rounded, content clipped.
// Header rows: background `subtle`. Cells: equal width whatever their content,
// bottom border `border`, cells after the first also a left border; colour
// `body`; text aligned by the column (centre or right, else left).
struct TableLook {
    double bottom_margin = 20;
    double corner_radius_rem = 0.5;
    double border_width = 1;
    double cell_padding_vertical = 8;
    double cell_padding_horizontal = 12;
    double cell_font_px = 13;
    double cell_line_height = 1.5;
    int header_weight = 600;
};
inline constexpr TableLook TABLE;

// Colour `body`; font size and line height those of the column.
struct TrailingTextLook {
    double bottom_margin = 16;
};
inline constexpr TrailingTextLook TRAILING_TEXT;

} // namespace lumen::preview_style
