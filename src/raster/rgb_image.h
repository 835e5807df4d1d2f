// A picture in 24-bit colour, rows top to bottom, three bytes a pixel (red,
// green, blue): the layout both a PNG and a streaming texture take as is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "screen/palette.h"

namespace vk {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  RgbImage() = default;
  RgbImage(int w, int h)
      : width(w), height(h), bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) {}

  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)) *
           3;
  }
  Rgb At(int x, int y) const {
    const std::size_t i = Offset(x, y);
    return Rgb{bytes[i], bytes[i + 1], bytes[i + 2]};
  }
  void Set(int x, int y, Rgb c) {
    const std::size_t i = Offset(x, y);
    bytes[i] = c.r;
    bytes[i + 1] = c.g;
    bytes[i + 2] = c.b;
  }
};

}  // namespace vk
