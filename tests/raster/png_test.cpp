#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "raster_io/png_encoder.h"

namespace vk {
namespace {

std::uint32_t Be32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

struct Chunk {
  std::string type, data;
  bool crc_ok;
};

std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = Be32(png, at);
    const std::string body = png.substr(at + 4, 4 + length);
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    chunks.push_back({body.substr(0, 4), body.substr(4), crc == Be32(png, at + 8 + length)});
    at += 12 + length;
  }
  return chunks;
}

TEST(EncodePng, SignatureHeaderAndPixels) {
  RgbImage image(3, 2);
  image.Set(0, 0, {1, 2, 3});
  image.Set(2, 1, {250, 251, 252});
  const std::string png = EncodePng(image);
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");

  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  for (const Chunk& c : chunks) EXPECT_TRUE(c.crc_ok) << c.type;
  EXPECT_EQ(chunks[0].type, "IHDR");
  ASSERT_EQ(chunks[0].data.size(), 13u);
  EXPECT_EQ(Be32(chunks[0].data, 0), 3u);                                       // width
  EXPECT_EQ(Be32(chunks[0].data, 4), 2u);                                       // height
  EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));  // 8-bit RGB
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_EQ(chunks[2].data, "");

  // Each line: filter type 0, then its pixels as they are.
  std::string raw(2 * (1 + 9), '\xEE');
  uLongf raw_size = raw.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &raw_size,
                       reinterpret_cast<const Bytef*>(chunks[1].data.data()),
                       static_cast<uLong>(chunks[1].data.size())),
            Z_OK);
  ASSERT_EQ(raw_size, raw.size());
  EXPECT_EQ(raw, std::string("\0\x01\x02\x03\0\0\0\0\0\0"
                             "\0\0\0\0\0\0\0\xFA\xFB\xFC",
                             20));
}

}  // namespace
}  // namespace vk
