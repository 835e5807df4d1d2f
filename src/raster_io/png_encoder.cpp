#include "raster_io/png_encoder.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace vk {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgb = 2;
constexpr std::uint8_t kFilterNone = 0;

void AppendBe32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

// Length, type, data, and the CRC-32 of type and data.
void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
  AppendBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t type_at = out.size();
  out.append(type);
  out.append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(out.data() + type_at);
  AppendBe32(out, static_cast<std::uint32_t>(
                      crc32(0L, checked, static_cast<uInt>(type.size() + data.size()))));
}

std::string Deflate(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("PNG: deflate failed");
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  std::string header;
  AppendBe32(header, static_cast<std::uint32_t>(image.width));
  AppendBe32(header, static_cast<std::uint32_t>(image.height));
  header += static_cast<char>(kBitDepth);
  header += static_cast<char>(kColourTypeRgb);
  header += '\0';  // deflate
  header += '\0';  // adaptive filtering, the only method
  header += '\0';  // not interlaced

  // Each line is its filter type followed by its pixels.
  const std::size_t line_bytes = static_cast<std::size_t>(image.width) * 3;
  std::string raw;
  raw.reserve((line_bytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw += static_cast<char>(kFilterNone);
    raw.append(reinterpret_cast<const char*>(image.bytes.data() + image.Offset(0, y)), line_bytes);
  }

  std::string png(kSignature);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", Deflate(raw));
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace vk
