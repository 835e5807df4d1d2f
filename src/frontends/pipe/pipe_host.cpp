#include "frontends/pipe/pipe_host.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "host/text_utf8.h"

namespace vk {
namespace {

// Rows of cells are compared as bytes.
static_assert(std::has_unique_object_representations_v<Cell>);

// Waits until the descriptor is ready for `events`, for one that was opened
// without blocking.
void AwaitReady(int fd, short events) {
  pollfd p{fd, events, 0};
  while (poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

void PipeHost::ComposeScreen(const TextScreen& text) {
  const auto rows = static_cast<std::size_t>(text.rows());
  taken_cells_.resize(rows * kTextColumns);
  taken_row_revisions_.resize(rows);
  screen_.resize(rows * (kTextColumns * kMaxGlyphBytes + 1));
  char* p = screen_.data();
  one_byte_glyphs_ = true;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::span<const Cell> cells = text.RowCells(static_cast<int>(r + 1));
    std::memcpy(taken_cells_.data() + r * kTextColumns, cells.data(), cells.size_bytes());
    taken_row_revisions_[r] = text.row_revision(static_cast<int>(r + 1));
    const std::size_t length = WriteRowUtf8(cells, p);
    one_byte_glyphs_ = one_byte_glyphs_ && length == kTextColumns;
    p += length;
    *p++ = '\n';
  }
  screen_.resize(static_cast<std::size_t>(p - screen_.data()));
}

bool PipeHost::PatchRow(std::span<const Cell> cells, std::size_t r) {
  // Eight cells are 24 bytes, three words, and their text one word: a group
  // of cells is compared, and its text written, a word at a time.
  constexpr std::size_t kGroup = 8;
  constexpr std::size_t kGroupBytes = kGroup * sizeof(Cell);
  static_assert(kTextColumns % kGroup == 0 && kGroupBytes % 8 == 0);
  const auto* now = reinterpret_cast<const unsigned char*>(cells.data());
  auto* kept = reinterpret_cast<unsigned char*>(taken_cells_.data() + r * kTextColumns);
  char* const line = screen_.data() + r * (kTextColumns + 1);
  bool changed = false;
  for (std::size_t group = 0; group < kTextColumns; group += kGroup) {
    const std::size_t at = group * sizeof(Cell);
    std::uint64_t differ = 0;
    for (std::size_t word = at; word < at + kGroupBytes; word += 8) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, now + word, 8);
      std::memcpy(&b, kept + word, 8);
      differ |= a ^ b;
    }
    if (differ == 0) continue;
    // The group's eight glyphs, as the word the eight bytes make in memory,
    // if each is one byte.
    std::uint64_t bytes = 0;
    bool wide = false;
    for (std::size_t c = 0; c < kGroup; ++c) {
      const Utf8Glyph& g = GlyphOf(cells[group + c]);
      wide |= g.length != 1;
      const std::size_t shift = std::endian::native == std::endian::little ? 8 * c : 56 - 8 * c;
      bytes |= std::uint64_t{static_cast<unsigned char>(g.bytes[0])} << shift;
    }
    if (wide) return false;
    std::uint64_t before = 0;
    std::memcpy(&before, line + group, 8);
    changed |= before != bytes;
    std::memcpy(line + group, &bytes, 8);
    std::memcpy(kept + at, now + at, kGroupBytes);
  }
  screen_changed_ |= changed;
  return true;
}

void PipeHost::TakeScreen() {
  if (shown_ == nullptr) return;
  const TextScreen& text = shown_->text;
  if (any_taken_ && shown_ == taken_ && text.revision() == taken_revision_) return;

  const auto rows = static_cast<std::size_t>(text.rows());
  screen_changed_ = false;
  // Where every glyph is one byte, each row has its place in the screen's
  // text and a changed cell is written there alone. Anything else composes
  // the whole screen again.
  bool compose =
      !any_taken_ || shown_ != taken_ || taken_row_revisions_.size() != rows || !one_byte_glyphs_;
  for (std::size_t r = 0; !compose && r < rows; ++r) {
    const int row = static_cast<int>(r + 1);
    if (text.row_revision(row) == taken_row_revisions_[r]) continue;
    taken_row_revisions_[r] = text.row_revision(row);
    if (!PatchRow(text.RowCells(row), r)) {
      // A one-byte glyph became a wider one: the text changed.
      compose = true;
      screen_changed_ = true;
    }
  }
  if (compose) {
    const std::string before = std::move(screen_);
    ComposeScreen(text);
    screen_changed_ = screen_changed_ || !any_taken_ || screen_ != before;
  }
  taken_ = shown_;
  taken_revision_ = text.revision();
  if (!screen_changed_) return;

  if (any_taken_) held_ += kScreenSeparator;
  any_taken_ = true;
  held_ += screen_;
  if (held_.size() >= kHeldLimit) WriteHeld();
}

void PipeHost::WriteHeld() {
  std::size_t done = 0;
  while (done < held_.size()) {
    const ssize_t n = write(out_fd_, held_.data() + done, held_.size() - done);
    if (n >= 0) {
      done += static_cast<std::size_t>(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(out_fd_, POLLOUT);
    } else if (errno != EINTR) {
      const int error = errno;
      held_.clear();
      throw std::system_error(error, std::generic_category(), "cannot write the screen");
    }
  }
  held_.clear();
}

void PipeHost::Flush() {
  TakeScreen();
  WriteHeld();
}

Key PipeHost::NextKey() {
  if (output_ == PipeOutput::kEveryScreen) TakeScreen();
  for (;;) {
    if (input_next_ == input_end_) {
      if (input_closed_) throw InputClosed{};
      // The keys so far are used up: what they showed goes out before the
      // read that may wait for more.
      WriteHeld();
      const ssize_t n = read(in_fd_, input_.data(), input_.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        AwaitReady(in_fd_, POLLIN);
        continue;
      }
      if (n < 0) {
        // Only a read of nothing is the end of the keys: a failed one (a
        // folder given as input, a device error) is not a success.
        throw std::system_error(errno, std::generic_category(), "cannot read the keys");
      }
      if (n == 0) {
        input_closed_ = true;
        throw InputClosed{};
      }
      input_next_ = 0;
      input_end_ = static_cast<std::size_t>(n);
    }
    const auto c = static_cast<unsigned char>(input_[input_next_++]);
    // CR LF is one line end.
    const bool lf_after_cr = c == '\n' && after_cr_;
    after_cr_ = c == '\r';
    if (lf_after_cr) continue;
    if (c == '\n' || c == '\r') return keys::kEnter;
    return keys::Char(c);
  }
}

void PipeHost::SleepUntil(MonotonicTime deadline) {
  if (output_ == PipeOutput::kEveryScreen) TakeScreen();
  if (deadline > now_) now_ = deadline;
}

}  // namespace vk
