// Opening a file of this machine for reading, safely: nothing but a regular
// file is opened (a folder, a FIFO, a device, or a link to one, is an I/O
// error), and the opening never waits.
#pragma once

#include <filesystem>

#include "host/host.h"

namespace vk {

OpenedFile OpenRegularFile(const std::filesystem::path& path);

}  // namespace vk
