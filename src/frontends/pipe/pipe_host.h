// Plain-pipe mode: keys from a file descriptor (standard input), each byte a
// key and a line end Enter; the text screen written to another (standard
// output), 80 columns a line, whenever the program waits and the screen has
// changed, a line of one form feed between two screens. Pauses pass at once,
// since nobody is watching the screen. The end of input ends the run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "system/system_host.h"

namespace vk {

// The line between two screens in the stream: a form feed alone, which no
// screen row holds (every row is 80 glyphs wide).
inline constexpr std::string_view kScreenSeparator = "\f\n";

enum class PipeOutput {
  kEveryScreen,  // each screen the program waited on
  kLastScreen,   // only the screen as it stands at the end
};

class PipeHost : public SystemHost {
 public:
  PipeHost(int in_fd, int out_fd, PipeOutput output = PipeOutput::kEveryScreen)
      : in_fd_(in_fd), out_fd_(out_fd), output_(output) {}

  void Show(const Display& display) override { shown_ = &display; }
  Key NextKey() override;
  MonotonicTime Now() override { return now_; }
  void SleepUntil(MonotonicTime deadline) override;
  void Bell() override {}
  bool ShowsGraphics() const override { return false; }

  // At the end of the run: takes the screen as it is now, then writes all
  // that is still held.
  //
  // This and NextKey throw std::system_error when the output cannot be
  // written (a full disk, a closed pipe with SIGPIPE ignored); NextKey also
  // when the input cannot be read (a folder in its place).
  void Flush();

 private:
  // The screen shown, added to what is held for writing if its text differs
  // from the screen taken last.
  void TakeScreen();
  // screen_ made anew from every row.
  void ComposeScreen(const TextScreen& text);
  // Row r of screen_ brought up to `cells`, cell by changed cell; false when
  // a changed cell's glyph is wider than one byte, and screen_ must then be
  // composed anew.
  bool PatchRow(std::span<const Cell> cells, std::size_t r);
  // Writes what is held, with as few writes as the descriptor allows.
  void WriteHeld();

  int in_fd_;
  int out_fd_;
  PipeOutput output_;
  const Display* shown_ = nullptr;

  // The text of the screen taken last, and what it was made from: the
  // revision of the whole and of each row, and the cells.
  const Display* taken_ = nullptr;
  std::uint64_t taken_revision_ = 0;
  std::vector<std::uint64_t> taken_row_revisions_;
  std::vector<Cell> taken_cells_;
  std::string screen_;
  // Every glyph of screen_ is one byte, so row r starts at r * 81.
  bool one_byte_glyphs_ = false;
  bool screen_changed_ = false;
  bool any_taken_ = false;

  // Screens waiting to be written: written when the keys read so far are
  // used up, so a burst of input costs one write, or when this much is held.
  std::string held_;
  static constexpr std::size_t kHeldLimit = 64 * 1024;

  std::array<char, 64 * 1024> input_;  // not zeroed: read() touches only what it fills
  std::size_t input_next_ = 0;
  std::size_t input_end_ = 0;
  bool input_closed_ = false;

  MonotonicTime now_{};
  bool after_cr_ = false;
};

}  // namespace vk
