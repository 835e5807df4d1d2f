#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "raster/cell_font.h"
#include "raster/psf_font.h"
#include "raster_io/console_fonts.h"
#include "tiny_psf.h"

namespace vk {
namespace {

using testing::NumberedPsf2;
using testing::Psf1;
using testing::Psf2;

TEST(ParsePsf, Version2ReadsGlyphsAndSingleCharactersOfTheTable) {
  // 10 pixels wide, so two bytes a row; glyph 0 has its first and last
  // pixel of row 0 set, glyph 2 all of row 1.
  const std::string rows = std::string("\x80\x40\x00\x00", 4) + std::string(4, '\0') +
                           std::string("\x00\x00\xFF\xC0", 4);
  const std::string table =
      "A\xFF"
      "\xC2\xB5\xFE"
      "B\xCC\x81\xFF"  // B with a combining acute: a sequence, not B
      "A\xE2\x98\xBA\xFF";
  const std::optional<PsfFont> font = ParsePsf(Psf2(10, 2, 3, rows, table));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->width(), 10);
  EXPECT_EQ(font->height(), 2);
  EXPECT_EQ(font->glyph_count(), 3);
  EXPECT_EQ(font->GlyphFor(U'A'), 0);  // the first glyph named wins
  EXPECT_EQ(font->GlyphFor(U'\x00B5'), 1);
  EXPECT_EQ(font->GlyphFor(U'\x263A'), 2);
  EXPECT_FALSE(font->GlyphFor(U'B'));
  EXPECT_TRUE(font->Pixel(0, 0, 0));
  EXPECT_TRUE(font->Pixel(0, 9, 0));
  EXPECT_FALSE(font->Pixel(0, 1, 0));
  EXPECT_FALSE(font->Pixel(0, 0, 1));
  EXPECT_TRUE(font->Pixel(2, 9, 1));
  EXPECT_FALSE(font->Pixel(1, 9, 1));
}

TEST(ParsePsf, Version1ReadsSixteenBitTable) {
  std::string rows;
  for (int g = 0; g < 256; ++g) rows += static_cast<char>(g);  // one row each
  // Glyph 0 shows X; glyph 1 only a sequence; glyph 2 two characters; the
  // table may end early.
  const std::optional<PsfFont> font =
      ParsePsf(Psf1(1, rows, {'X', 0xFFFF, 0xFFFE, 'Y', 0x301, 0xFFFF, 0x263A, 'Z', 0xFFFF}));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->width(), 8);
  EXPECT_EQ(font->height(), 1);
  EXPECT_EQ(font->glyph_count(), 256);
  EXPECT_EQ(font->GlyphFor(U'X'), 0);
  EXPECT_FALSE(font->GlyphFor(U'Y'));
  EXPECT_EQ(font->GlyphFor(U'\x263A'), 2);
  EXPECT_EQ(font->GlyphFor(U'Z'), 2);
  EXPECT_TRUE(font->Pixel(2, 6, 0));  // 0x02
  EXPECT_FALSE(font->Pixel(2, 7, 0));
}

TEST(ParsePsf, RejectsWhatIsNotAWholeFontWithATable) {
  const std::string good = NumberedPsf2(4, 1, {"A"});
  ASSERT_TRUE(ParsePsf(good));
  std::string wrong_row_bytes = good;
  wrong_row_bytes[20] = 5;  // bytes per glyph, should be 4
  const std::string cases[] = {
      "",
      "not a font at all, but long enough for a header",
      good.substr(0, 32 + 3),  // bitmaps cut short
      Psf2(8, 4, 1, std::string(4, '\0'), "A\xFF", false),
      wrong_row_bytes,
      Psf1(8, std::string(100, '\0'), {}),
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(ParsePsf(bytes)) << bytes.size();
}

TEST(MakeCellFont, EachCharacterFromTheFirstFontThatHasIt) {
  // Code page 437: 1 is the smiling face, 16 the right-pointing pointer.
  const std::vector<PsfFont> fonts = {
      *ParsePsf(NumberedPsf2(2, 0x10, {"A", "\xEF\xBF\xBD", "\xE2\x96\xB6"})),  // A, U+FFFD, U+25B6
      *ParsePsf(NumberedPsf2(2, 0x20, {"A", "\xE2\x98\xBA"})),                  // A, U+263A
  };
  const std::optional<CellFont> cells = MakeCellFont(2, fonts);
  ASSERT_TRUE(cells);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(cells->Row('A', y), 0x10);
    EXPECT_EQ(cells->Row(1, y), 0x21);
    EXPECT_EQ(cells->Row(16, y), 0x12);   // the triangle stands in for the pointer
    EXPECT_EQ(cells->Row('Z', y), 0x11);  // in no font: the replacement glyph
  }
  EXPECT_FALSE(MakeCellFont(14, fonts));
  EXPECT_FALSE(MakeCellFont(2, {}));
}

TEST(ConsoleFonts, LoadsTheNamedFontsCompressedOrNot) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("vk-fonts-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string first = NumberedPsf2(8, 0x10, {"A"});
  gzFile gz = gzopen((dir / "Uni2-VGA8.psf.gz").c_str(), "wb");
  ASSERT_NE(gz, nullptr);
  ASSERT_EQ(gzwrite(gz, first.data(), static_cast<unsigned>(first.size())),
            static_cast<int>(first.size()));
  gzclose(gz);
  std::ofstream(dir / "FullGreek-VGA8.psf", std::ios::binary) << NumberedPsf2(8, 0x20, {"A", "B"});
  // A font of the wrong height under the expected name is passed over.
  std::ofstream(dir / "Uni2-VGA16.psf", std::ios::binary) << NumberedPsf2(8, 0x30, {"A"});

  ConsoleFonts fonts({dir});
  const CellFont* eight = fonts.ForHeight(8);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->Row('A', 7), 0x10);
  EXPECT_EQ(eight->Row('B', 7), 0x21);
  EXPECT_EQ(fonts.ForHeight(8), eight);  // loaded once
  EXPECT_EQ(fonts.ForHeight(16), nullptr);
  EXPECT_EQ(fonts.ForHeight(14), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vk
