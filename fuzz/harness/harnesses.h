// The fuzz harnesses. Each takes any bytes, runs one piece of the calculator
// over them and throws HarnessFailure when a property that must hold does
// not. A run-time error of the calculator is an expected outcome and is
// caught inside; anything else that escapes is a fault. The libFuzzer entry
// points and the replay test run these same bodies.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

namespace vk::fuzz {

class HarnessFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Text as typed or read: ToNumber and ScanNumber.
void RunToNumber(std::string_view bytes);
// A typed line: TakeEntry and TakeNumericEntry.
void RunEntryLine(std::string_view bytes);
// A float (bytes 0-3) and a double (bytes 4-11), every bit pattern.
void RunPlainFormat(std::string_view bytes);
// A picture choice, a value's bits and, for a picture of its own, its shape.
void RunPictureFormat(std::string_view bytes);
// The bytes as a data file, read as each record layout in turn.
void RunDataFileReader(std::string_view bytes);
// The bytes as a turtle string, in each graphics mode.
void RunTurtle(std::string_view bytes);
// Terminal input cut into reads, through the key decoder.
void RunKeyDecoder(std::string_view bytes);

struct Harness {
  std::string_view name;  // as the folders under fuzz/corpus and fuzz/regressions
  void (*run)(std::string_view bytes);
};
std::span<const Harness> AllHarnesses();

}  // namespace vk::fuzz
