#include "system/system_host.h"

#include "system/file_locator.h"
#include "system/local_clock.h"

namespace vk {

LocalTime SystemHost::Clock() { return CurrentLocalTime(); }

OpenedFile SystemHost::OpenFile(std::string_view name) { return OpenDataFile(name); }

}  // namespace vk
