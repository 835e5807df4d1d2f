#include "frontends/headless/snapshot.h"

#include "host/text_utf8.h"
#include "raster/render_display.h"
#include "raster_io/console_fonts.h"
#include "raster_io/png_encoder.h"
#include "screen/displayed_colour.h"

namespace vk {

std::string TextSnapshot(const TextScreen& text) {
  std::string out;
  for (int row = 1; row <= text.rows(); ++row) {
    AppendRowUtf8(out, text.RowCells(row));
    out += '\n';
  }
  return out;
}

std::string PpmSnapshot(const GraphicsSurface& surface) {
  std::string out =
      "P6\n" + std::to_string(surface.width()) + " " + std::to_string(surface.height()) + "\n255\n";
  out.reserve(out.size() + surface.pixels().size() * 3);
  for (std::uint8_t p : surface.pixels()) {
    const Rgb c = DisplayedColour(surface, p);
    out += static_cast<char>(c.r);
    out += static_cast<char>(c.g);
    out += static_cast<char>(c.b);
  }
  return out;
}

std::optional<std::string> PngSnapshot(const Display& display) {
  // The window's picture at scale 1, its cursor in the phase it shows
  // right after a change.
  ConsoleFonts fonts;
  const CellFont* font = fonts.ForHeight(display.surface.mode().cell_height);
  if (font == nullptr) return std::nullopt;
  return EncodePng(RenderDisplay(display, *font, true));
}

}  // namespace vk
