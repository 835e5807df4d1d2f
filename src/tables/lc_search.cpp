#include "tables/lc_search.h"

#include <utility>

#include "console/console.h"
#include "format/to_number.h"

namespace vk {
namespace {

void ExchangeValues(LcSlot& a, LcSlot& b) {
  std::swap(a.wavelength_m, b.wavelength_m);
  std::swap(a.freq_khz, b.freq_khz);
  std::swap(a.lc_uh_uf, b.lc_uh_uf);
}

int HalfLength(const std::string& text) {
  return ToInteger16(static_cast<double>(text.size()) / 2.0);
}

}  // namespace

void ReadLcRecord(DataFileReader& file, LcSlot& slot) {
  for (std::string& text : slot.texts) text = file.ReadText();
  slot.wavelength_m = ToReal(slot.texts[0]);
  slot.freq_khz = ToReal(slot.texts[1]);
  slot.lc_uh_uf = ToNumber(slot.texts[2]);
}

LcFound SearchLcTable(DataFileReader& file, Real freq_khz, LcSlots& slots) {
  bool second_read = false;
  for (;;) {
    if (file.AtEnd()) return LcFound::kNothing;
    ReadLcRecord(file, slots.first);
    if (slots.first.freq_khz == freq_khz) return LcFound::kFirst;
    if (slots.first.freq_khz < freq_khz) {
      // The very first record already lies below the frequency: nothing
      // above it brackets it, as the second slot holds no record yet.
      if (!second_read) return LcFound::kNothing;
      ExchangeValues(slots.first, slots.second);
      return LcFound::kBetween;
    }

    if (file.AtEnd()) return LcFound::kNothing;
    ReadLcRecord(file, slots.second);
    second_read = true;
    if (slots.second.freq_khz == freq_khz) return LcFound::kSecond;
    if (slots.second.freq_khz < freq_khz) return LcFound::kBetween;
  }
}

LcColumns ColumnsFor(const LcSlot& slot) {
  return LcColumns{14 - HalfLength(slot.texts[0]), 30 + HalfLength(slot.texts[1]),
                   63 - HalfLength(slot.texts[2])};
}

}  // namespace vk
