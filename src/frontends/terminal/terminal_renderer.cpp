#include "frontends/terminal/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "frontends/terminal/cursor_moves.h"
#include "host/utf8.h"
#include "screen/displayed_colour.h"
#include "screen/screen_modes.h"

namespace vk {
namespace {

constexpr char kResetColours[] = "\x1b[0m";
constexpr char kClearScreen[] = "\x1b[H\x1b[2J";
// Erases in the background colour in force, leaving the cursor where it is.
constexpr char kEraseDisplay[] = "\x1b[2J";
constexpr char kEraseToLineEnd[] = "\x1b[K";
constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kHideCursor[] = "\x1b[?25l";

// The PC numbers its colours blue-green-red, the terminal red-green-blue.
constexpr std::array<int, 8> kTerminalColour = {0, 4, 2, 6, 1, 5, 3, 7};

int ForegroundCode(int pc) { return (pc < 8 ? 30 : 90) + kTerminalColour[pc & 7]; }
int BackgroundCode(int pc) { return (pc < 8 ? 40 : 100) + kTerminalColour[pc & 7]; }

std::size_t Index(int row, int column) {
  return static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1));
}

// The background colour most blank cells of a frame show: what a clear
// should leave.
std::uint8_t CommonestBlank(const std::vector<TerminalCell>& frame) {
  std::array<int, 16> counts{};
  for (const TerminalCell& cell : frame) {
    if (IsBlank(cell)) ++counts[cell.bg & 15];
  }
  std::uint8_t best = 0;
  for (std::uint8_t c = 1; c < 16; ++c) {
    if (counts[c] > counts[best]) best = c;
  }
  return best;
}

// A frame's cells that differ from what the terminal shows.
std::size_t Differing(const std::vector<TerminalCell>& frame,
                      const std::vector<TerminalCell>& shown) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) n += frame[i] == shown[i] ? 0 : 1;
  return n;
}

// Breaks a text at blanks into lines of at most `width` characters; a word
// longer than that is cut.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start).substr(0, limit);
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// One row short is still served: the screens write their text above the
// last row, which comes into view only once an entry has scrolled the screen
// (and the first row then gives way). Any shorter, and a screen's own text
// would not fit at once.
int MinimumTerminalRows(int screen_rows) { return screen_rows - 1; }

void TerminalRenderer::Invalidate() {
  shown_.clear();
  clear_ = true;
  pen_ = Pen{};
}

std::string TerminalRenderer::Render(const Display& display, TerminalSize size) {
  std::string out;
  const int rows = display.text.rows();
  // A resized terminal may have moved, wrapped or dropped anything it showed.
  if (size != size_) {
    size_ = size;
    Invalidate();
  }
  const bool size_known = size.columns > 0 && size.rows > 0;
  if (size_known && (size.columns < kTextColumns || size.rows < MinimumTerminalRows(rows))) {
    if (!message_shown_ || clear_) DrawMessage(out, MinimumTerminalRows(rows), size);
    return out;
  }
  if (message_shown_) {
    message_shown_ = false;
    Invalidate();
  }

  const TextScreen& text = display.text;
  const int height = size_known ? std::min(size.rows, rows) : rows;
  const int cursor_row = std::clamp(text.cursor_row(), 1, rows);
  const std::vector<TerminalCell>& frame =
      Visible(composer_.Compose(display), rows, height, cursor_row);
  if (shown_.size() != frame.size() && !clear_) Invalidate();  // a new row count
  moved_ = false;
  std::string body;
  if (clear_) {
    Redraw(body, frame);
    clear_ = false;
  } else if (Differing(frame, shown_) <= kTextColumns) {
    DrawCells(body, frame);
  } else {
    // Many changes: the changes themselves, or a clear and the screen's
    // text, whichever is shorter.
    const std::vector<TerminalCell> shown_before = shown_;
    const Pen pen_before = pen_;
    DrawCells(body, frame);
    std::vector<TerminalCell> shown_changed = std::move(shown_);
    const Pen pen_changed = pen_;
    const bool moved_changed = moved_;
    shown_ = shown_before;
    pen_ = pen_before;
    moved_ = false;
    std::string redraw;
    Redraw(redraw, frame);
    if (redraw.size() < body.size()) {
      body = std::move(redraw);
    } else {
      shown_ = std::move(shown_changed);
      pen_ = pen_changed;
      moved_ = moved_changed;
    }
  }
  // A cursor left on would flicker across the screen as cells are drawn
  // elsewhere; drawn where it stands (an echoed key), it need not go off.
  if (moved_ && pen_.cursor_visible != 0) {
    out += kHideCursor;
    pen_.cursor_visible = 0;
  }
  out += body;

  if (text.cursor_visible()) {
    MoveTo(out, frame, cursor_row - view_top_, std::clamp(text.cursor_column(), 1, kTextColumns));
    // The next key typed shows here in the text colour: set now, its echo
    // is its glyph alone.
    const TerminalCell typed{U'x',
                             DisplayedColourIndex(display.surface, display.surface.foreground()),
                             frame[Index(pen_.row, pen_.column)].bg};
    SetColours(out, typed);
    SetCursorVisible(out, true);
  } else {
    SetCursorVisible(out, false);
  }
  return out;
}

const std::vector<TerminalCell>& TerminalRenderer::Visible(const std::vector<TerminalCell>& screen,
                                                           int rows, int height, int cursor_row) {
  if (height == rows) {
    view_top_ = 0;
    return screen;
  }
  // The smallest move that brings the cursor's row into the view.
  view_top_ = std::clamp(view_top_, cursor_row - height, cursor_row - 1);
  view_top_ = std::clamp(view_top_, 0, rows - height);
  const auto first = screen.begin() + static_cast<std::ptrdiff_t>(view_top_) * kTextColumns;
  view_.assign(first, first + static_cast<std::ptrdiff_t>(height) * kTextColumns);
  return view_;
}

void TerminalRenderer::Redraw(std::string& out, const std::vector<TerminalCell>& frame) {
  const std::uint8_t paper = CommonestBlank(frame);
  if (pen_.fg < 0 && pen_.bg < 0) {
    // Nothing is known of the terminal's attributes: reset them all.
    out += "\x1b[0;" + std::to_string(BackgroundCode(paper)) + "m";
  } else if (pen_.bg != paper) {
    out += "\x1b[" + std::to_string(BackgroundCode(paper)) + "m";
  }
  pen_.bg = paper;
  out += kEraseDisplay;
  shown_.assign(frame.size(), Blank(paper));
  DrawCells(out, frame);
}

void TerminalRenderer::DrawMessage(std::string& out, int rows, TerminalSize size) {
  out += kResetColours;
  out += kHideCursor;
  out += kClearScreen;
  const std::string text = "Please make the terminal at least " + std::to_string(kTextColumns) +
                           " x " + std::to_string(rows) + " (it is " +
                           std::to_string(size.columns) + " x " + std::to_string(size.rows) +
                           " now).";
  const std::vector<std::string> lines = WrapWords(text, size.columns);
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < size.rows; ++i) {
    out += CursorMove(0, 0, static_cast<int>(i) + 1, 1);
    out += lines[i];
  }
  shown_.clear();
  pen_ = Pen{};
  pen_.cursor_visible = 0;
  clear_ = false;
  message_shown_ = true;
}

void TerminalRenderer::DrawCells(std::string& out, const std::vector<TerminalCell>& frame) {
  std::size_t i = 0;
  while (i < frame.size()) {
    if (frame[i] == shown_[i]) {
      ++i;
      continue;
    }
    const int row = static_cast<int>(i) / kTextColumns + 1;
    const int column = static_cast<int>(i) % kTextColumns + 1;
    MoveTo(out, frame, row, column);
    if (IsBlank(frame[i])) {
      i = EraseRun(out, frame, i);
      continue;
    }
    SetColours(out, frame[i]);
    AppendUtf8(out, frame[i].glyph);
    shown_[i] = frame[i];
    // After the last column terminals differ on where the cursor stands.
    if (++pen_.column > kTextColumns) pen_.row = pen_.column = 0;
    ++i;
  }
}

std::size_t TerminalRenderer::EraseRun(std::string& out, const std::vector<TerminalCell>& frame,
                                       std::size_t index) {
  // The blanks of one colour from here to the row's end or to another cell,
  // and the last of them the terminal does not show yet.
  const std::size_t row_end = (index / kTextColumns + 1) * kTextColumns;
  std::size_t end = index;
  std::size_t last_differing = index;
  while (end < row_end && frame[end] == frame[index]) {
    if (frame[end] != shown_[end]) last_differing = end;
    ++end;
  }
  const std::size_t count = last_differing - index + 1;
  SetColours(out, frame[index]);
  std::string erase = end == row_end ? std::string(kEraseToLineEnd)
                                     : "\x1b[" + (count == 1 ? "" : std::to_string(count)) + "X";
  std::size_t blanked = end == row_end ? end : last_differing + 1;
  if (erase.size() >= count) {
    // As blanks: shorter, and the cursor moves on with them.
    out.append(count, ' ');
    blanked = last_differing + 1;
    pen_.column += static_cast<int>(count);
    if (pen_.column > kTextColumns) pen_.row = pen_.column = 0;
  } else {
    out += erase;  // the cursor stays
  }
  std::fill(shown_.begin() + static_cast<std::ptrdiff_t>(index),
            shown_.begin() + static_cast<std::ptrdiff_t>(blanked), frame[index]);
  return blanked;
}

bool TerminalRenderer::Writable(const TerminalCell& cell) const {
  return cell.bg == pen_.bg && (IsBlank(cell) || cell.fg == pen_.fg);
}

void TerminalRenderer::MoveTo(std::string& out, const std::vector<TerminalCell>& frame, int row,
                              int column) {
  if (pen_.row == row && pen_.column == column) return;
  moved_ = true;
  const std::string move = CursorMove(pen_.row, pen_.column, row, column);
  // A short run of cells the terminal already shows, in the colours in
  // force, is cheaper to write again than to step over.
  if (pen_.row == row && pen_.column > 0 && pen_.column < column) {
    std::string again;
    int c = pen_.column;
    for (; c < column && again.size() <= move.size(); ++c) {
      const TerminalCell& cell = frame[Index(row, c)];
      if (!Writable(cell) || shown_[Index(row, c)] != cell) break;
      AppendUtf8(again, cell.glyph);
    }
    if (c == column && again.size() <= move.size()) {
      out += again;
      pen_.column = column;
      return;
    }
  }
  out += move;
  pen_.row = row;
  pen_.column = column;
}

void TerminalRenderer::SetColours(std::string& out, const TerminalCell& cell) {
  const bool fg = !IsBlank(cell) && cell.fg != pen_.fg;
  const bool bg = cell.bg != pen_.bg;
  if (!fg && !bg) return;
  out += "\x1b[";
  if (fg) out += std::to_string(ForegroundCode(cell.fg));
  if (fg && bg) out += ';';
  if (bg) out += std::to_string(BackgroundCode(cell.bg));
  out += 'm';
  if (fg) pen_.fg = cell.fg;
  if (bg) pen_.bg = cell.bg;
}

void TerminalRenderer::SetCursorVisible(std::string& out, bool visible) {
  if (pen_.cursor_visible == static_cast<int>(visible)) return;
  out += visible ? kShowCursor : kHideCursor;
  pen_.cursor_visible = visible;
}

}  // namespace vk
