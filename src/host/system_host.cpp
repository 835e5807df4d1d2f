#include "host/system_host.h"

#include "host/file_locator.h"
#include "host/local_clock.h"

namespace vk {

LocalTime SystemHost::Clock() { return CurrentLocalTime(); }

OpenedFile SystemHost::OpenFile(std::string_view name) { return OpenDataFile(name); }

}  // namespace vk
