// The prompted entry: a line editor with echo, and the rules that accept or
// refuse the typed line.
#include <algorithm>

#include "console/console.h"
#include "format/entry_line.h"

namespace vk {
namespace {

constexpr std::size_t kMaxEntry = 255;

struct Place {
  int row;
  int column;
};

}  // namespace

std::string Console::ReadLine() {
  TextScreen& text = display_.text;
  int start_row = text.cursor_row();
  const int start_column =
      text.cursor_column() > kTextColumns ? kTextColumns : text.cursor_column();
  std::string line;
  std::size_t pos = 0;

  auto place = [&](std::size_t i) {
    const int offset = start_column - 1 + static_cast<int>(i);
    return Place{start_row + offset / kTextColumns, offset % kTextColumns + 1};
  };
  // Makes room below for index i, scrolling the whole screen as typing runs
  // off the last row.
  auto reach = [&](std::size_t i) {
    while (place(i).row > text.rows()) {
      // Move the cursor to the bottom row so NewLine scrolls.
      text.MoveCursor(text.rows(), 1);
      text.NewLine();
      --start_row;
    }
  };
  auto draw_from = [&](std::size_t from, std::size_t old_size) {
    reach(std::max(line.size(), old_size));
    for (std::size_t i = from; i < std::max(line.size(), old_size); ++i) {
      const Place p = place(i);
      if (p.row < 1) continue;
      if (i < line.size()) {
        text.Set(p.row, p.column, Cell{static_cast<std::uint8_t>(line[i]), TextColour(), true});
      } else {
        text.Erase(p.row, p.column);
      }
    }
  };
  auto move_cursor = [&] {
    reach(pos);
    const Place p = place(pos);
    text.MoveCursor(p.row, p.column);
  };

  text.SetCursorVisible(true);
  for (;;) {
    move_cursor();
    const Key key = WaitKey();
    const std::size_t old_size = line.size();
    if (key == keys::kEnter) break;
    if (key == keys::kLeft) {
      if (pos > 0) --pos;
    } else if (key == keys::kRight) {
      if (pos < line.size()) ++pos;
    } else if (key == keys::kHome) {
      pos = 0;
    } else if (key == keys::kEnd) {
      pos = line.size();
    } else if (key == keys::kBackspace) {
      if (pos > 0) {
        line.erase(--pos, 1);
        draw_from(pos, old_size);
      }
    } else if (key == keys::kDelete) {
      if (pos < line.size()) {
        line.erase(pos, 1);
        draw_from(pos, old_size);
      }
    } else if (key == keys::kEscape) {
      line.clear();
      pos = 0;
      draw_from(0, old_size);
    } else if (!key.extended() && key.code >= 32 && line.size() < kMaxEntry) {
      line.insert(pos, 1, static_cast<char>(key.code));
      draw_from(pos++, old_size);
    }
  }
  text.SetCursorVisible(false);
  reach(line.size());
  const Place end = place(line.size());
  text.MoveCursor(std::max(end.row, 1), end.column);
  if (end.column == 1 && !line.empty()) {
    // The entry filled its last row exactly: the cursor already stands on
    // the next line.
  } else {
    EndLine();
  }
  return line;
}

std::string Console::AskEntry(int row, int column, std::string_view prompt) {
  Locate(row, column);
  for (;;) {
    PrintText(prompt, Line::kKeep);
    PrintText("? ", Line::kKeep);
    if (auto entry = TakeEntry(ReadLine())) return *entry;
    PrintText("Redo from start");
  }
}

Real Console::AskReal(int row, int column, std::string_view prompt) {
  return ToReal(AskEntry(row, column, prompt));
}

Real Console::AskNumber(int row, int column, std::string_view prompt) {
  Locate(row, column);
  for (;;) {
    PrintText(prompt, Line::kKeep);
    PrintText("? ", Line::kKeep);
    const NumericEntry entry = TakeNumericEntry(ReadLine());
    if (entry.status == NumericEntry::Status::kAccepted) return entry.value;
    if (entry.status == NumericEntry::Status::kOverflow) PrintText("Overflow");
    PrintText("Redo from start");
  }
}

}  // namespace vk
