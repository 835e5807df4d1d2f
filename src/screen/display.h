// What a front end shows: the text grid laid over the graphics surface. The
// grid tells the surface where its text covers the graphics, so that what
// was drawn last shows, text or graphics.
#pragma once

#include "screen/graphics_surface.h"
#include "screen/text_screen.h"

namespace vk {

struct Display {
  explicit Display(Pixels pixels = Pixels::kKept) : surface(pixels) { text.LayOver(&surface); }
  Display(const Display& other) : text(other.text), surface(other.surface) {
    text.LayOver(&surface);
  }
  Display& operator=(const Display& other) {
    text = other.text;
    surface = other.surface;
    text.LayOver(&surface);
    return *this;
  }
  ~Display() = default;

  TextScreen text;
  GraphicsSurface surface;
};

}  // namespace vk
