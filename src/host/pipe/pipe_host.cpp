#include "host/pipe/pipe_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <type_traits>

#include "host/text_utf8.h"

namespace vk {
namespace {

// Cells are compared as bytes, a row at a time.
static_assert(std::has_unique_object_representations_v<Cell>);

// Waits until the descriptor is ready for `events`, for one that was opened
// without blocking.
void AwaitReady(int fd, short events) {
  pollfd p{fd, events, 0};
  while (poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

void PipeHost::TakeScreen() {
  if (shown_ == nullptr) return;
  const TextScreen& text = shown_->text;
  if (any_taken_ && shown_ == taken_ && text.revision() == taken_revision_) return;

  const auto rows = static_cast<std::size_t>(text.rows());
  const bool all_rows = !any_taken_ || taken_rows_.size() != rows;
  if (all_rows) {
    taken_rows_.assign(rows, std::string());
    taken_cells_.assign(rows * kTextColumns, Cell{});
  }
  bool changed = all_rows;
  std::array<char, kTextColumns * kMaxGlyphBytes> row_text;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::span<const Cell> cells = text.RowCells(static_cast<int>(r + 1));
    const auto kept = taken_cells_.begin() + static_cast<std::ptrdiff_t>(r * kTextColumns);
    // A change of colour alone changes the cells and not the text.
    if (!all_rows && std::memcmp(cells.data(), &*kept, cells.size_bytes()) == 0) continue;
    std::copy(cells.begin(), cells.end(), kept);
    const std::string_view now(row_text.data(), WriteRowUtf8(cells, row_text.data()));
    if (now != taken_rows_[r]) {
      taken_rows_[r].assign(now);
      changed = true;
    }
  }
  taken_ = shown_;
  taken_revision_ = text.revision();
  if (!changed) return;

  if (any_taken_) held_ += kScreenSeparator;
  any_taken_ = true;
  for (const std::string& row : taken_rows_) {
    held_ += row;
    held_ += '\n';
  }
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
      if (n <= 0) {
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
