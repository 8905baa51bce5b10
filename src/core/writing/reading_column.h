#pragma once
// The reading column's measure, shared by the editor and the preview: lines
// of about this many characters of the pane's body font read best; wider
// panes set the text in a centred column of this width.
namespace lumen::writing {

inline constexpr int READING_COLUMN_CHARS = 70;

} // namespace lumen::writing
