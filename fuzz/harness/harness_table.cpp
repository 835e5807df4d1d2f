#include <array>

#include "harness/harnesses.h"

namespace vk::fuzz {

std::span<const Harness> AllHarnesses() {
  static constexpr std::array<Harness, 7> kHarnesses = {{
      {"to_number", RunToNumber},
      {"entry_line", RunEntryLine},
      {"plain_format", RunPlainFormat},
      {"picture_format", RunPictureFormat},
      {"data_file_reader", RunDataFileReader},
      {"turtle", RunTurtle},
      {"key_decoder", RunKeyDecoder},
  }};
  return kHarnesses;
}

}  // namespace vk::fuzz
