// Reads a turtle string into its commands: letters, numbers and commas.
// Blanks and tabs are skipped wherever they stand, so "BM 390,30" reads as
// "BM390,30"; anything malformed is an Illegal function call.
//
// B and N are prefixes that wait for the next move (U to H or M); C and TA
// in between leave them waiting. The wider command set's A, S, X and P are
// not offered: nothing draws with them, and they are errors like any other
// unknown letter.
//
// The reader is inline: a call per character would cost more than the
// reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vk {

// One command of a turtle string, ready to run.
struct TurtleCommand {
  enum class Kind : std::uint8_t {
    kStep,    // a relative move of (x, y), turned by the rotation
    kPlace,   // an absolute move to (x, y)
    kColour,  // drawing colour x
    kTurn,    // rotation angle x degrees
  };
  Kind kind = Kind::kStep;
  bool draw = true;   // false after B
  bool stay = false;  // true after N
  int x = 0;
  int y = 0;
};

struct TurtleNumber {
  int value = 0;
  bool has_sign = false;  // written with + or -
};

class TurtleReader {
 public:
  explicit TurtleReader(std::string_view text) : text_(text) {}

  // The next command into `command`; false at the end of the string.
  bool NextCommand(TurtleCommand& command);

  bool AtEnd() {
    SkipBlanks();
    return at_ >= text_.size();
  }
  // The next command letter in upper case; a character that is not a letter
  // is an error.
  char NextLetter() {
    const char c = Upper(Peek());
    if (c < 'A' || c > 'Z') Refuse();
    ++at_;
    return c;
  }
  // Consumes `c` (upper case; either case matches) if it comes next.
  bool Take(char c) {
    if (Upper(Peek()) != c) return false;  // at the end Peek gives 0
    ++at_;
    return true;
  }
  // An optional sign and up to five digits; nothing when no number follows.
  // A sign without digits is an error.
  std::optional<TurtleNumber> ReadNumber() {
    TurtleNumber n;
    const char sign = Peek();
    const bool negative = sign == '-';
    n.has_sign = negative || sign == '+';
    if (n.has_sign) ++at_;
    int digits = 0;
    while (digits < kMaxDigits && IsDigit(Peek())) {
      n.value = n.value * 10 + (text_[at_] - '0');
      ++at_;
      ++digits;
    }
    if (digits == 0) {
      if (n.has_sign) Refuse();
      return std::nullopt;
    }
    if (negative) n.value = -n.value;
    return n;
  }
  // A number that must be there.
  TurtleNumber RequireNumber() {
    const std::optional<TurtleNumber> n = ReadNumber();
    if (!n) Refuse();
    return *n;
  }

 private:
  static constexpr int kMaxDigits = 5;

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  // Raises Illegal function call.
  [[noreturn]] static void Refuse();

  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  // The next character after any blanks, or 0 at the end.
  char Peek() {
    SkipBlanks();
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  // A move takes the prefixes waiting for it.
  void TakePrefixes(TurtleCommand& move) {
    move.draw = draw_;
    move.stay = stay_;
    draw_ = true;
    stay_ = false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool draw_ = true;   // cleared by B for the next move
  bool stay_ = false;  // set by N for the next move
};

inline bool TurtleReader::NextCommand(TurtleCommand& command) {
  command = TurtleCommand{};
  while (!AtEnd()) {
    const char letter = NextLetter();
    switch (letter) {
      case 'B':
        draw_ = false;
        continue;
      case 'N':
        stay_ = true;
        continue;
      case 'C':
        command.kind = TurtleCommand::Kind::kColour;
        command.x = RequireNumber().value;
        return true;
      case 'T':
        if (!Take('A')) Refuse();
        command.kind = TurtleCommand::Kind::kTurn;
        command.x = RequireNumber().value;
        return true;
      case 'M': {
        const TurtleNumber x = RequireNumber();
        if (!Take(',')) Refuse();
        const TurtleNumber y = RequireNumber();
        // A sign before x makes the move relative, and so turned.
        command.kind = x.has_sign ? TurtleCommand::Kind::kStep : TurtleCommand::Kind::kPlace;
        command.x = x.value;
        command.y = y.value;
        TakePrefixes(command);
        return true;
      }
      default: {
        // U D L R E F G H: one step of n pixels (1 when no number follows).
        int dx = 0;
        int dy = 0;
        switch (letter) {
          case 'U':
            dy = -1;
            break;
          case 'D':
            dy = 1;
            break;
          case 'L':
            dx = -1;
            break;
          case 'R':
            dx = 1;
            break;
          case 'E':
            dx = 1;
            dy = -1;
            break;
          case 'F':
            dx = 1;
            dy = 1;
            break;
          case 'G':
            dx = -1;
            dy = 1;
            break;
          case 'H':
            dx = -1;
            dy = -1;
            break;
          default:
            Refuse();
        }
        const int n = ReadNumber().value_or(TurtleNumber{1, false}).value;
        command.kind = TurtleCommand::Kind::kStep;
        command.x = dx * n;
        command.y = dy * n;
        TakePrefixes(command);
        return true;
      }
    }
  }
  return false;
}

}  // namespace vk
