#include "terminal/fake_terminal.h"

#include <algorithm>

#include "host/utf8.h"

namespace vk::test {
namespace {

std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  int n = 0;
  bool any = false;
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(any ? n : -1);
      n = 0;
      any = false;
    } else {
      n = n * 10 + (c - '0');
      any = true;
    }
  }
  numbers.push_back(any ? n : -1);
  return numbers;
}

int Or(const std::vector<int>& numbers, std::size_t i, int fallback) {
  return i < numbers.size() && numbers[i] >= 0 ? numbers[i] : fallback;
}

}  // namespace

FakeTerminal::FakeTerminal(int columns, int rows, bool lf_adds_cr)
    : columns_(columns),
      rows_(rows),
      lf_adds_cr_(lf_adds_cr),
      cells_(static_cast<std::size_t>(columns * rows)) {}

const FakeCell& FakeTerminal::at(int row, int column) const {
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

int FakeTerminal::PcColour(int code) {
  static constexpr int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // from terminal order
  if (code >= 30 && code <= 37) return kPc[code - 30];
  if (code >= 90 && code <= 97) return 8 + kPc[code - 90];
  if (code >= 40 && code <= 47) return kPc[code - 40];
  if (code >= 100 && code <= 107) return 8 + kPc[code - 100];
  return -1;
}

std::string FakeTerminal::RowUtf8(int row) const {
  std::string s;
  for (int c = 1; c <= columns_; ++c) AppendUtf8(s, at(row, c).glyph);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

bool FakeTerminal::Known() {
  if (column_ == 0) Error("relative move from an unknown position");
  return column_ != 0;
}

void FakeTerminal::Put(char32_t glyph) {
  if (column_ == 0) {
    Error("text written at an unknown position");
    return;
  }
  cells_[static_cast<std::size_t>((row_ - 1) * columns_ + (column_ - 1))] =
      FakeCell{glyph, fg_, bg_};
  // Autowrap is off; terminals differ on where the cursor stands now.
  column_ = column_ == columns_ ? 0 : column_ + 1;
}

void FakeTerminal::Erase(int count) {
  const auto from = cells_.begin() + (row_ - 1) * columns_ + (column_ - 1);
  std::fill(from, from + count, FakeCell{U' ', fg_, bg_});
}

void FakeTerminal::Sequence(std::string_view params, char final_byte) {
  const bool private_mode = !params.empty() && params[0] == '?';
  if (private_mode) {
    const std::string_view mode = params.substr(1);
    if (mode == "25" && (final_byte == 'h' || final_byte == 'l')) {
      cursor_visible_ = final_byte == 'h';
    } else {
      Error("unexpected mode " + std::string(params) + final_byte);
    }
    return;
  }
  const std::vector<int> n = Numbers(params);
  switch (final_byte) {
    case 'H':
      row_ = std::clamp(Or(n, 0, 1), 1, rows_);
      column_ = std::clamp(Or(n, 1, 1), 1, columns_);
      break;
    case 'A':
      if (Known()) row_ = std::max(1, row_ - Or(n, 0, 1));
      break;
    case 'B':
      if (Known()) row_ = std::min(rows_, row_ + Or(n, 0, 1));
      break;
    case 'C':
      if (Known()) column_ = std::min(columns_, column_ + Or(n, 0, 1));
      break;
    case 'D':
      if (Known()) column_ = std::max(1, column_ - Or(n, 0, 1));
      break;
    case 'J':
      if (Or(n, 0, 0) != 2) Error("partial erase");
      std::fill(cells_.begin(), cells_.end(), FakeCell{U' ', fg_, bg_});
      break;
    case 'K':  // to the end of the line, in the colours in force
      if (Or(n, 0, 0) != 0) Error("erase of more than the line's end");
      if (Known()) Erase(columns_ - column_ + 1);
      break;
    case 'X':  // n cells from the cursor, which stays
      if (Known()) Erase(std::min(Or(n, 0, 1), columns_ - column_ + 1));
      break;
    case 'm':
      for (int code : n) {
        if (code <= 0) {
          fg_ = bg_ = -1;
        } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
          fg_ = code;
        } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) {
          bg_ = code;
        } else {
          Error("unexpected colour " + std::to_string(code));
        }
      }
      break;
    default:
      Error(std::string("unexpected sequence ") + std::string(params) + final_byte);
  }
}

void FakeTerminal::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::string_view s = pending_;
  while (!s.empty()) {
    const char c = s[0];
    if (c == '\x1b') {
      if (s.size() < 2 || s[1] != '[') {
        if (s.size() < 2) break;
        Error("escape without [");
        s.remove_prefix(1);
        continue;
      }
      std::size_t i = 2;
      while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';' || s[i] == '?')) ++i;
      if (i == s.size()) break;
      Sequence(s.substr(2, i - 2), s[i]);
      s.remove_prefix(i + 1);
      continue;
    }
    if (c == '\r') {
      column_ = 1;
    } else if (c == '\n') {
      if (row_ == rows_) Error("line feed would scroll");
      row_ = std::min(rows_, row_ + 1);
      if (lf_adds_cr_) column_ = 1;
    } else if (c == '\b') {
      if (Known()) column_ = std::max(1, column_ - 1);
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      Error("raw control byte " + std::to_string(static_cast<int>(c)));
    } else {
      const Utf8Decoded d = DecodeUtf8(s);
      if (d.status == Utf8Decoded::Status::kIncomplete) break;
      if (d.status == Utf8Decoded::Status::kInvalid) Error("invalid UTF-8");
      if (d.status == Utf8Decoded::Status::kChar) Put(d.code_point);
      s.remove_prefix(d.length);
      continue;
    }
    s.remove_prefix(1);
  }
  pending_ = std::string(s);
}

}  // namespace vk::test
