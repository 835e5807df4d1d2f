#include "format/to_number.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace vk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks and line breaks inside a decimal number do not end it.
bool IsInnerSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The double nearest to a decimal text of the form 0.ddd...e-nnn; false
// when the text is out of a double's range either way.
bool NearestDouble(const std::string& text, double& value) {
#if defined(__cpp_lib_to_chars)
  // from_chars rounds correctly and, unlike strtod, ignores the locale.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec !=
         std::errc::result_out_of_range;
#else
  // A standard library without a floating-point from_chars (the web
  // toolchain's): its strtod rounds correctly too, and the program never
  // changes the locale from "C", whose decimal point the text uses.
  // It reports a subnormal result as a range error too, which from_chars
  // does not: only zero and infinity are out of range.
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (v == 0 || std::isinf(v))) return false;
  value = v;
  return true;
#endif
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  NumberScan Scan() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
      ++pos_;
    }
    if (Peek() == '&') {
      ScanRadix();
    } else {
      ScanDecimal();
    }
    if (started_ && !result_.error) ScanSuffix();
    if (result_.value == 0) result_.value = 0.0;  // "-0" is plain zero
    return result_;
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  // Moves past one character that belongs to the number.
  void Take() { result_.length = ++pos_; }

  // In a decimal number, looks past blanks to the next character.
  char PeekInner() {
    std::size_t p = pos_;
    while (p < text_.size() && IsInnerSpace(text_[p])) ++p;
    pos_ = p;
    return Peek();
  }

  // &H hexadecimal, &O or a bare & octal. Blanks end these forms.
  void ScanRadix() {
    radix_form_ = true;
    Take();
    int radix = 8;
    const char letter = Peek();
    if (letter == 'H' || letter == 'h') {
      radix = 16;
      Take();
    } else if (letter == 'O' || letter == 'o') {
      Take();
    }
    started_ = true;
    std::uint64_t value = 0;
    for (;;) {
      const int digit = radix == 16 ? HexDigit(Peek()) : OctalDigit(Peek());
      if (digit < 0) break;
      Take();
      value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFu) {
        result_.error = ErrorCode::kOverflow;
        return;
      }
    }
    // Up to 16 bits the pattern is a signed 16-bit integer (&HFFFF is -1),
    // beyond that a signed 32-bit one.
    if (value <= 0xFFFFu) {
      result_.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    } else {
      result_.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
  }

  void ScanDecimal() {
    std::string mantissa;       // significant digits, without the point
    long long point_shift = 0;  // digits after the point
    bool negative = false;
    bool begun = false;  // blanks count as inside only once the number has begun
    if (Peek() == '+' || Peek() == '-') {
      negative = Peek() == '-';
      Take();
      begun = true;
    }
    bool seen_point = false;
    for (;;) {
      const char c = begun ? PeekInner() : Peek();
      begun = true;
      if (IsDigit(c)) {
        Take();
        if (seen_point) ++point_shift;
        // Leading zeros carry no value; they only move the point.
        if (!(mantissa.empty() && c == '0')) mantissa += c;
        started_ = true;
      } else if (c == '.' && !seen_point) {
        Take();
        seen_point = true;
        started_ = true;
      } else {
        break;
      }
    }
    if (!started_) return;

    long long exponent = 0;
    const char letter = PeekInner();
    if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
      Take();
      bool exponent_negative = false;
      const char sign = PeekInner();
      if (sign == '+' || sign == '-') {
        exponent_negative = sign == '-';
        Take();
      }
      while (IsDigit(PeekInner())) {
        // Far beyond any double's range; more digits change nothing.
        if (exponent < 1000000) exponent = exponent * 10 + (Peek() - '0');
        Take();
      }
      if (exponent_negative) exponent = -exponent;
    }
    if (mantissa.empty()) return;  // all zeros

    // The digits as 0.ddd × 10^magnitude, so that the magnitude alone tells
    // an overflow from an underflow when the conversion is out of range.
    const long long magnitude = static_cast<long long>(mantissa.size()) - point_shift + exponent;
    const std::string clean = "0." + mantissa + "e" + std::to_string(magnitude);
    double value = 0;
    if (!NearestDouble(clean, value)) {
      if (magnitude > 0) {
        result_.error = ErrorCode::kOverflow;
        return;
      }
      value = 0;
    }
    result_.value = negative ? -value : value;
  }

  // "#" and "!" only mark the type; "%" and "&" demand a whole number of
  // their integer's size.
  void ScanSuffix() {
    const char c = radix_form_ ? Peek() : PeekInner();
    if (c == '#' || c == '!') {
      Take();
    } else if (c == '%' || c == '&') {
      Take();
      const double v = result_.value;
      const bool fits = c == '%' ? v >= std::numeric_limits<std::int16_t>::min() &&
                                       v <= std::numeric_limits<std::int16_t>::max()
                                 : v >= std::numeric_limits<std::int32_t>::min() &&
                                       v <= std::numeric_limits<std::int32_t>::max();
      if (!fits || v != std::floor(v)) result_.error = ErrorCode::kTypeMismatch;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool started_ = false;     // a digit, a point or a radix prefix was read
  bool radix_form_ = false;  // &H or &O, which blanks end
  NumberScan result_;
};

}  // namespace

NumberScan ScanNumber(std::string_view text) { return Scanner(text).Scan(); }

double ToNumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  if (scan.error) Raise(*scan.error);
  return scan.value;
}

}  // namespace vk
