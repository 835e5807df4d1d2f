// What vornekal-snap writes: the text screen as UTF-8 lines, the graphics
// surface as a PPM, and the whole picture as a PNG where the build can.
#pragma once

#include <optional>
#include <string>

#include "screen/display.h"

namespace vk {

// One line per row, each exactly 80 characters; unused cells are blanks.
std::string TextSnapshot(const TextScreen& text);
// Binary P6 at the mode's own resolution, in the colours shown.
std::string PpmSnapshot(const GraphicsSurface& surface);
// What the window shows; nothing when no console font is available.
std::optional<std::string> PngSnapshot(const Display& display);

}  // namespace vk
