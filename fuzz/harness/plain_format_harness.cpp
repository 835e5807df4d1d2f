// The plain number format over every bit pattern of a float and a double.
//
// What holds for a finite value:
// - it prints without raising, in at most 13 characters for a float
//   ("-1.234568E-38") and 23 for a double ("-1.234567890123456D-308");
// - the sign position is "-" exactly for a negative value, and the
//   exponent letter is "E" for a float and "D" for a double;
// - the digits are the value rounded to 7 (16) significant digits;
// - the text read back (and, for a float, stored) lies within that half
//   unit and half a step of the type of the value.
// The read-back need not give the value again, nor print the same text:
// 7 digits cannot tell every float apart (16777215 prints 1.677722E+07,
// which is stored as 16777220, up to 8 steps away in the whole range), and
// just below a power of ten the nearest float to the text can fall in the
// decade below (the float printed 1E+28 reads back as one printed
// 9.999999E+27). The largest doubles print above the range of a double
// ("1.797693134862316D+308") and overflow when read back. A value that is
// not finite cannot be held by the calculator and raises an error.
#include <cmath>
#include <limits>
#include <string>

#include "base/real.h"
#include "base/runtime_error.h"
#include "format/plain_format.h"
#include "format/to_number.h"
#include "harness/byte_source.h"
#include "harness/expect.h"
#include "harness/harnesses.h"
#include "harness/printed_number.h"

namespace vk::fuzz {
namespace {

struct PlainKind {
  int digits;
  std::size_t longest;
  char exponent_letter;
};

constexpr PlainKind kRealKind{7, 13, 'E'};

// Half the distance from `v` to the farther of its neighbours in T.
template <typename T>
long double HalfStep(T v) {
  const T a = std::fabs(v);
  const T up = std::nextafter(a, std::numeric_limits<T>::infinity());
  const T down = std::nextafter(a, T{0});
  const long double above = std::isinf(up) ? 0 : static_cast<long double>(up) - a;
  return std::max(above, static_cast<long double>(a) - down) / 2;
}

// The power of the last of the kind's significant digits.
int LastPower(double value, const PlainKind& kind) {
  return value == 0 ? 0 : Magnitude(value) - kind.digits;
}

void CheckText(const std::string& text, double value, const PlainKind& kind) {
  Expect(!text.empty() && text.size() <= kind.longest, "a plain number fits its width", text);
  Expect(text[0] == (value < 0 ? '-' : ' '), "the sign position shows the sign", text);
  const char other_letter = kind.exponent_letter == 'E' ? 'D' : 'E';
  Expect(text.find(other_letter) == text.npos, "the exponent letter suits the kind", text);
  ExpectRoundedAt(text, value, LastPower(value, kind), "a plain number is the value rounded");
}

void ExpectReadBackNear(long double read_back, double value, long double steps,
                        const PlainKind& kind, const std::string& text) {
  const long double bound = HalfUnitAt(value, LastPower(value, kind)) + steps;
  Expect(std::fabs(read_back - static_cast<long double>(value)) <= bound,
         "a plain number reads back near its value", text);
}

template <typename T, typename Format>
bool RaisesWhenNotFinite(T value, Format format) {
  if (std::isfinite(value)) return false;
  try {
    static_cast<void>(format(value));
  } catch (const RuntimeError&) {
  }
  return true;
}

void CheckReal(Real value) {
  if (RaisesWhenNotFinite(value, FormatPlain)) return;
  const std::string text = FormatPlain(value);
  CheckText(text, value, kRealKind);
  const double read = ToNumber(text);
  const Real stored = Store(read);
  ExpectReadBackNear(stored, value, HalfStep(stored) + HalfStep(read), kRealKind, text);
}

}  // namespace

void RunPlainFormat(std::string_view bytes) {
  ByteSource in(bytes);
  CheckReal(in.Take<Real>());
}

}  // namespace vk::fuzz
