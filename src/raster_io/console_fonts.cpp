#include "raster_io/console_fonts.h"

#include <zlib.h>

#include <array>
#include <memory>
#include <string_view>
#include <system_error>

#include "raster/psf_font.h"
#include "screen/screen_modes.h"

namespace vk {
namespace {

// A console font is a few kilobytes; anything past this is not one.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

// The VGA-shaped fonts with the widest coverage of code page 437 first:
// Uni2 lacks the glyphs of the control codes at 16 lines, FullGreek has
// them; the bold Terminus cut fills the few mathematical signs the others
// lack at 14 and 16 lines. At 8 lines five signs (peseta, reversed not,
// infinity, intersection, identical) are in no console font and show as the
// replacement glyph.
constexpr std::array<std::string_view, 3> kFamilies = {"Uni2-VGA", "FullGreek-VGA",
                                                       "Uni2-TerminusBoldVGA"};
constexpr std::array<std::string_view, 4> kSuffixes = {".psf.gz", ".psf", ".psfu.gz", ".psfu"};

struct GzCloser {
  void operator()(gzFile f) const { gzclose(f); }
};

}  // namespace

std::optional<std::string> ReadPossiblyGzipped(const std::filesystem::path& path) {
  // gzread passes a file that is not compressed through unchanged.
  const std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string out;
  std::array<char, 16384> buffer;
  for (;;) {
    const int n = gzread(file.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    out.append(buffer.data(), static_cast<std::size_t>(n));
    if (out.size() > kMaxFileBytes) return std::nullopt;
  }
  return out;
}

ConsoleFonts::ConsoleFonts()
    : dirs_{"/usr/share/consolefonts", "/usr/share/kbd/consolefonts", "/lib/kbd/consolefonts"} {}

std::vector<std::string> ConsoleFonts::FontNames(int cell_height) {
  std::vector<std::string> names;
  for (std::string_view family : kFamilies) {
    names.push_back(std::string(family) + std::to_string(cell_height));
  }
  return names;
}

namespace {

// The first file of this name in the folders that holds a usable font.
std::optional<PsfFont> LoadFont(const std::vector<std::filesystem::path>& dirs,
                                const std::string& name) {
  for (const std::filesystem::path& dir : dirs) {
    for (std::string_view suffix : kSuffixes) {
      const std::filesystem::path path = dir / (name + std::string(suffix));
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      const std::optional<std::string> bytes = ReadPossiblyGzipped(path);
      if (!bytes) continue;
      if (std::optional<PsfFont> font = ParsePsf(*bytes)) return font;
    }
  }
  return std::nullopt;
}

}  // namespace

const CellFont* ConsoleFonts::ForHeight(int cell_height) {
  auto [it, inserted] = loaded_.try_emplace(cell_height);
  if (inserted) {
    std::vector<PsfFont> fonts;
    for (const std::string& name : FontNames(cell_height)) {
      std::optional<PsfFont> font = LoadFont(dirs_, name);
      // A font of another size under an expected name is passed over.
      if (font && font->width() == kCellWidth && font->height() == cell_height) {
        fonts.push_back(std::move(*font));
      }
    }
    it->second = MakeCellFont(cell_height, fonts);
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace vk
