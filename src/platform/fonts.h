#pragma once
#include <QFont>

namespace lumen {

// Registers the bundled Geist and Geist Mono faces. Safe to call more than once.
void register_bundled_fonts();

// Geist Mono at a pixel size (the design's "SF Mono").
QFont monospace_font(int pixel_size);

} // namespace lumen
