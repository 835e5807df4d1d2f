// A strict model of a VT terminal for the renderer's tests: it carries out
// the few sequences the renderer may send and records anything else (a raw
// control byte, an unknown sequence, a relative move from an unknown
// position) as an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk::test {

struct FakeCell {
  char32_t glyph = U' ';
  int fg = -1;  // the SGR code in force when written; -1 for the default
  int bg = -1;
};

class FakeTerminal {
 public:
  // `lf_adds_cr` models a terminal that turns a line feed into CR LF.
  FakeTerminal(int columns, int rows, bool lf_adds_cr = false);

  void Feed(std::string_view bytes);

  const FakeCell& at(int row, int column) const;
  // The PC colour of an SGR code, -1 for the default.
  static int PcColour(int sgr_code);
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }
  // The text of a row, from column 1, trailing blanks removed.
  std::string RowUtf8(int row) const;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void Sequence(std::string_view params, char final_byte);
  void Put(char32_t glyph);
  // Blanks `count` cells from the cursor in the colours in force (erasing
  // terminals fill with the background colour set), leaving the cursor.
  void Erase(int count);
  void Error(const std::string& what) { errors_.push_back(what); }
  bool Known();

  int columns_;
  int rows_;
  bool lf_adds_cr_;
  std::vector<FakeCell> cells_;
  int row_ = 1;
  int column_ = 1;  // 0 after the last column: where the cursor is is not known
  bool cursor_visible_ = true;
  int fg_ = -1;
  int bg_ = -1;
  std::string pending_;
  std::vector<std::string> errors_;
};

}  // namespace vk::test
