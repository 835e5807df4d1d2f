#include "base/error_messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vk {
namespace {

using Entry = std::pair<std::int16_t, std::string_view>;

// The texts, misspellings included, are what users have always seen.
constexpr std::array kErrorMessages = {
    Entry{3, "Return without Gosub"},
    Entry{5, "Illegal function call"},
    Entry{6, "Overflow"},
    Entry{7, "Out of memory"},
    Entry{9, "Subscript out of range"},
    Entry{11, "Division by Zero attempted"},
    // 13 (Type mismatch) has no message on purpose: the trap shows only its
    // fixed lines for it, as it always has.
    Entry{14, "Out of string space"},
    Entry{16, "String formula to complex"},
    Entry{19, "No RESUME"},
    Entry{20, "RESUME without error"},
    Entry{24, "Device timout"},
    Entry{25, "Device fault"},
    Entry{27, "Out of paper"},
    Entry{39, "CASE ELSE expected"},
    Entry{40, "Variable required"},
    Entry{50, "FIELD overflow"},
    Entry{51, "Internal error"},
    Entry{52, "Bad file name or file number"},
    Entry{53, "File not found"},
    Entry{54, "Bad file mode"},
    Entry{55, "File allready open"},
    Entry{56, "FIELD statement active"},
    Entry{57, "Device I/O error"},
    Entry{58, "File allready exists"},
    Entry{59, "Bad record length"},
    Entry{61, "Disk full"},
    Entry{62, "Input past end of file"},
    Entry{63, "Bad record number"},
    Entry{64, "Bad file name"},
    Entry{67, "To many files"},
    Entry{68, "Device unavailable"},
    Entry{69, "Communication-buffer overflow"},
    Entry{70, "Permission denied"},
    Entry{71, "Disk not ready"},
    Entry{72, "Disk media error"},
    Entry{73, "Advanced feature unavailable"},
    Entry{74, "Rename across disks"},
    Entry{75, "Path/File access error"},
    Entry{76, "Path not found"},
};

constexpr std::array kDeviceMessages = {
    Entry{1, "Unknown unit"},
    Entry{2, "Device not ready"},
    Entry{3, "Unknown command"},
    Entry{4, "Crc error"},
    Entry{5, "Bad drive request structure length"},
    Entry{6, "Seek error"},
    Entry{7, "Unknown Media"},
    Entry{8, "Sector not found"},
    Entry{9, "Printer out of paper"},
    Entry{10, "Write fault"},
    Entry{11, "Read fault"},
    Entry{12, "General failure"},
    Entry{15, "Invalid disk change"},
};

template <std::size_t N>
std::string_view Find(const std::array<Entry, N>& table, std::int16_t code) {
  auto it =
      std::find_if(table.begin(), table.end(), [code](const Entry& e) { return e.first == code; });
  return it == table.end() ? std::string_view{} : it->second;
}

}  // namespace

std::string_view ErrorMessage(std::int16_t code) { return Find(kErrorMessages, code); }

std::string_view DeviceErrorMessage(std::int16_t device_code) {
  return Find(kDeviceMessages, device_code);
}

}  // namespace vk
