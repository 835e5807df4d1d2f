// The system's console fonts, found and loaded at run time: no font is
// built into the program. For each cell height the fonts are tried in a
// fixed order, and each character of code page 437 comes from the first
// that has it (see MakeCellFont).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "raster/cell_font.h"

namespace vk {

// A whole file, unpacked when it is gzip-compressed (as console fonts
// usually are); nothing when it cannot be read or is implausibly large.
std::optional<std::string> ReadPossiblyGzipped(const std::filesystem::path& path);

class ConsoleFonts {
 public:
  // The folders where Debian and other systems keep their console fonts.
  ConsoleFonts();
  explicit ConsoleFonts(std::vector<std::filesystem::path> dirs) : dirs_(std::move(dirs)) {}

  // The font for text cells of this height (8, 14 or 16), loaded at its
  // first use; null when the system has none of the fonts asked for.
  const CellFont* ForHeight(int cell_height);

  // Where fonts are looked for, and the names tried, for messages.
  const std::vector<std::filesystem::path>& dirs() const { return dirs_; }
  static std::vector<std::string> FontNames(int cell_height);

 private:
  std::vector<std::filesystem::path> dirs_;
  std::map<int, std::optional<CellFont>> loaded_;
};

}  // namespace vk
