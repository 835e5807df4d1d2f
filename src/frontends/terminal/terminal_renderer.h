// Turns a display into the bytes that make a VT-style terminal show it, the
// grid at the terminal's top left. The renderer keeps a copy of what the
// terminal shows and sends only the cells that differ, with the shortest
// cursor moves and colour changes it finds, runs of blanks as erase
// sequences; or, when that is shorter, clears the screen in the background
// colour and sends only what is not blank. So an echoed keystroke costs its
// glyph, and a new screen little more than its text. Text never reaches the
// terminal as control codes: every byte goes out as its code-page-437 glyph
// in UTF-8.
//
// Erasing relies on the terminal filling erased cells with the background
// colour in force, as xterm and its descendants do.
//
// A terminal one row shorter than the grid shows a view of the rows that
// fit: the view holds the cursor's row (the front end draws only while the
// program waits, and the cursor stands where it was last written or waits for
// a key), and otherwise stays where it was, moving as little as it must. The
// screens write their text above the last row, so the view moves only once
// an entry has scrolled the screen. A terminal smaller than that gets a short message
// instead, and the screen once it is large enough again.
//
// Pure: no I/O. The bytes assume autowrap off; moves never rely on how the
// terminal treats a line feed alone.
#pragma once

#include <string>
#include <vector>

#include "frontends/terminal/frame_composer.h"
#include "frontends/terminal/terminal_cell.h"
#include "screen/display.h"

namespace vk {

// The fewest terminal rows that show a screen of `screen_rows` text rows.
int MinimumTerminalRows(int screen_rows);

class TerminalRenderer {
 public:
  TerminalRenderer() { Invalidate(); }

  // The bytes that turn what the terminal shows into `display`. A size of
  // 0 x 0 (unknown) is taken as large enough.
  std::string Render(const Display& display, TerminalSize size);

  // Forget what the terminal shows (someone else used it meanwhile): the
  // next Render clears it and draws every cell.
  void Invalidate();

 private:
  // What the terminal's cursor and colours are known to be; 0 or -1 when
  // not known.
  struct Pen {
    int row = 0;
    int column = 0;
    int fg = -1;
    int bg = -1;
    int cursor_visible = -1;
  };

  void DrawMessage(std::string& out, int rows, TerminalSize size);
  // The rows of the composed screen the terminal shows: all of them, or the
  // view's.
  const std::vector<TerminalCell>& Visible(const std::vector<TerminalCell>& screen, int rows,
                                           int height, int cursor_row);
  // Clears the terminal in the frame's commonest blank colour, then draws
  // what differs from that.
  void Redraw(std::string& out, const std::vector<TerminalCell>& frame);
  void DrawCells(std::string& out, const std::vector<TerminalCell>& frame);
  // Blanks from `index` on in one erase sequence or as blanks, whichever is
  // shorter; returns the index after the cells it blanked.
  std::size_t EraseRun(std::string& out, const std::vector<TerminalCell>& frame, std::size_t index);
  void MoveTo(std::string& out, const std::vector<TerminalCell>& frame, int row, int column);
  void SetColours(std::string& out, const TerminalCell& cell);
  void SetCursorVisible(std::string& out, bool visible);
  bool Writable(const TerminalCell& cell) const;

  FrameComposer composer_;
  int view_top_ = 0;                 // the screen's first shown row, from 0
  std::vector<TerminalCell> view_;   // the view's rows, when it shows only some
  std::vector<TerminalCell> shown_;  // empty when not known
  TerminalSize size_;
  bool message_shown_ = false;
  bool clear_ = true;
  Pen pen_;
  bool moved_ = false;  // the cursor was sent elsewhere in this render
};

}  // namespace vk
