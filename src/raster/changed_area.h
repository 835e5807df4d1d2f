// Which part of a picture changed: a front end sends only that part to the
// screen, so that a typed key or a blinking cursor costs a few cells, not a
// frame.
#pragma once

#include <optional>

#include "raster/rgb_image.h"

namespace vk {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The smallest rectangle holding every pixel that differs between two
// pictures of the same size; nothing when they are the same.
std::optional<PixelRect> ChangedArea(const RgbImage& before, const RgbImage& after);

// The smallest rectangle holding both.
PixelRect Union(const PixelRect& a, const PixelRect& b);

}  // namespace vk
