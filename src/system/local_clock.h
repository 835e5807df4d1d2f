// The machine's wall clock, rounded to the nearest second.
#pragma once

#include "host/host.h"

namespace vk {

LocalTime CurrentLocalTime();

}  // namespace vk
