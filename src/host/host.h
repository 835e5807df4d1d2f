// Everything the program needs from the world, in one small interface. The
// terminal, window and headless front ends implement it; nothing above it
// includes a platform header.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "datafile/byte_source.h"
#include "screen/display.h"

namespace vk {

// A key as the PC keyboard gives it: a code-page-437 character, or code 0
// with a scan code for an extended key (cursor and function keys).
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  bool extended() const { return code == 0; }
  friend bool operator==(Key, Key) = default;
};

namespace keys {
inline constexpr Key kEnter{13, 0};
inline constexpr Key kBackspace{8, 0};
inline constexpr Key kTab{9, 0};
inline constexpr Key kEscape{27, 0};
inline constexpr Key kUp{0, 72};
inline constexpr Key kLeft{0, 75};
inline constexpr Key kRight{0, 77};
inline constexpr Key kDown{0, 80};
inline constexpr Key kHome{0, 71};
inline constexpr Key kEnd{0, 79};
inline constexpr Key kDelete{0, 83};
// F1 to F10 are scan codes 59 to 68, F11 and F12 are 133 and 134.
Key Function(int n);
inline constexpr Key Char(std::uint8_t c) { return Key{c, 0}; }
}  // namespace keys

// Thrown by NextKey when the keyboard is gone for good (end of input, a
// hung-up terminal), and by a front end's SleepUntil that sees the terminal
// hang up during a pause: the program ends at once, cleanly.
struct InputClosed {};

struct LocalTime {
  int year = 1980, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// kIoError also stands for anything that is no regular file: a folder, a
// FIFO, a device.
enum class FileStatus { kOk, kNotFound, kPermissionDenied, kIoError };

// A whole file held in memory, as the headless host's files are.
struct FileResult {
  using Status = FileStatus;
  Status status = Status::kNotFound;
  std::string contents;
};

// A file opened for reading from its start; `source` is set when the status
// is kOk.
struct OpenedFile {
  FileStatus status = FileStatus::kNotFound;
  std::unique_ptr<ByteSource> source;

  OpenedFile() = default;
  OpenedFile(FileStatus s, std::unique_ptr<ByteSource> from) : status(s), source(std::move(from)) {}
  // A file in memory reads from its contents (implicit: a file table that
  // hands out FileResults serves as an opener).
  OpenedFile(FileResult whole)  // NOLINT(google-explicit-constructor)
      : status(whole.status),
        source(whole.status == FileStatus::kOk
                   ? std::make_unique<MemorySource>(std::move(whole.contents))
                   : nullptr) {}
};

using MonotonicTime = std::chrono::steady_clock::duration;

class Host {
 public:
  virtual ~Host() = default;

  // Shows the display as it is now; called before every wait.
  virtual void Show(const Display& display) = 0;
  // Blocks until a key is pressed. Keys pressed earlier, also during a
  // pause, are returned first, in order.
  virtual Key NextKey() = 0;
  virtual MonotonicTime Now() = 0;
  // Blocks until Now() has reached `deadline`, using no CPU meanwhile.
  virtual void SleepUntil(MonotonicTime deadline) = 0;
  // The wall-clock date and time, rounded to the nearest second.
  virtual LocalTime Clock() = 0;
  // Opens a data or settings file by name, whatever its letter case, without
  // waiting for anything: the caller reads it piece by piece.
  virtual OpenedFile OpenFile(std::string_view name) = 0;
  virtual void Bell() = 0;
  // False for a front end that shows text alone: the graphics are then
  // drawn without pixels (the pen moves, errors are raised, nothing is kept).
  virtual bool ShowsGraphics() const { return true; }
};

}  // namespace vk
