// The terminal picture of a display: each text cell that holds a character
// shows it in the cell's colour on the screen's background colour; every
// other cell shows the graphics beneath it in braille (none in text mode).
// A terminal cell shows a character or graphics, not both: the character
// stays while some pixel of its cell still shows the text, and gives way
// once graphics drawn after it cover the whole cell.
#pragma once

#include <cstdint>
#include <vector>

#include "frontends/terminal/terminal_cell.h"
#include "screen/display.h"

namespace vk {

class FrameComposer {
 public:
  // The display's cells, row by row, 80 to a row. Only what changed since
  // the last call is worked out again: the graphics when the surface's
  // revision moved, the text when the grid's did.
  const std::vector<TerminalCell>& Compose(const Display& display);

 private:
  // Which state of which object a cached picture was made from.
  struct Source {
    const void* object = nullptr;
    std::uint64_t revision = 0;
    int rows = 0;
    friend bool operator==(const Source&, const Source&) = default;
  };

  void ComposeGraphics(const GraphicsSurface& surface, int rows);
  void ComposeText(const Display& display);

  Source graphics_source_;
  Source text_source_;
  std::vector<TerminalCell> graphics_;
  std::vector<TerminalCell> frame_;
};

}  // namespace vk
