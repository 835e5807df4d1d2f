#include "raster/changed_area.h"

#include <algorithm>
#include <cstring>

namespace vk {

std::optional<PixelRect> ChangedArea(const RgbImage& before, const RgbImage& after) {
  const std::size_t line_bytes = static_cast<std::size_t>(after.width) * 3;
  int top = -1, bottom = -1, left = after.width, right = -1;
  for (int y = 0; y < after.height; ++y) {
    const std::uint8_t* a = before.bytes.data() + before.Offset(0, y);
    const std::uint8_t* b = after.bytes.data() + after.Offset(0, y);
    if (std::memcmp(a, b, line_bytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    for (int x = 0; x < after.width; ++x) {
      if (std::memcmp(a + 3 * x, b + 3 * x, 3) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  if (top < 0) return std::nullopt;
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace vk
