// Reads the text format of the settings and data files item by item:
// items end at a comma or a line end (CR LF or a lone CR), numbers also at a
// blank; a quoted text may hold commas and line ends. The file is read as a
// stream, one piece at a time, and only as far as the items asked for.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/real.h"
#include "datafile/byte_source.h"

namespace vk {

class DataFileReader {
 public:
  // No data file comes near this size: a file that goes on beyond it (one
  // that has no end, or is no data file at all) is a Device I/O error once
  // the reading gets there.
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  // A Ctrl-Z ends the text, as it ends an old PC text file.
  explicit DataFileReader(std::unique_ptr<ByteSource> source);
  explicit DataFileReader(std::string contents);

  // True when no character is left. Look-ups test it before each record.
  bool AtEnd();
  // Each raises Input past end of file when no character is left.
  std::string ReadText();
  // A number item through the lenient conversion, rounded to a Real.
  Real ReadReal();
  // The same item as the lenient conversion gives it, before any rounding
  // (for an item that becomes a 16-bit whole number).
  double ReadNumber();

 private:
  // Only after AtEnd() said false.
  char Peek() const { return piece_[pos_]; }
  // Reads the next piece once the last is used up.
  void Refill();
  // Skips the blanks (and lone line feeds) before an item; nothing left
  // then is reading past the end.
  void StartItem();
  // Consumes the comma or line end at the read position, if one is there.
  bool TakeSeparator();
  // After an item that ended at a blank or a closing quote.
  void SkipToSeparator();

  std::unique_ptr<ByteSource> source_;  // null once the text has ended
  // Left uninitialised, so that reading a short file touches only the
  // memory its bytes go to.
  std::unique_ptr<char[]> buffer_;
  std::string_view piece_;  // the part of buffer_ read and not cut off
  std::size_t pos_ = 0;
  std::size_t bytes_read_ = 0;
};

}  // namespace vk
