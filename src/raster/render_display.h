// The picture a PC screen shows for a display: the graphics surface in its
// colours, and over it each text cell that holds a character drawn as its
// glyph, set pixels in the cell's colour and the rest in the background
// colour, as the PC draws text in a graphics mode. Text and graphics share
// that one screen, so whatever was drawn last shows: an unused cell leaves
// the graphics beneath it, and pixels drawn after a cell's text show over
// the glyph. The window shows this picture scaled up; the snapshot tool
// writes it as it is.
#pragma once

#include "raster/cell_font.h"
#include "raster/rgb_image.h"
#include "screen/display.h"

namespace vk {

// Picture lines a surface row takes: two in the 640 x 200 modes, whose
// pixels are twice as tall as wide, so that the picture keeps its shape.
int LineRepeat(const ScreenMode& mode);

// The picture is the surface's width by its height times LineRepeat. The
// font is the one for the mode's cell height. With `cursor_on` and the
// cursor visible, an underline cursor marks the cursor cell (a window
// blinks it by passing false every other half period).
RgbImage RenderDisplay(const Display& display, const CellFont& font, bool cursor_on);

}  // namespace vk
