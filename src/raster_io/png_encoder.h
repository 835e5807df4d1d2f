// A picture as a PNG file: 8-bit RGB, no interlace, each line unfiltered,
// the image data deflated by zlib.
#pragma once

#include <string>

#include "raster/rgb_image.h"

namespace vk {

std::string EncodePng(const RgbImage& image);

}  // namespace vk
