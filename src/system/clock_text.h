// A clock given as text ("2024-03-01 12:00:00"), for the tools and the page
// that let a run's clock stand still.
#pragma once

#include <optional>
#include <string>

#include "host/host.h"

namespace vk {

// "YYYY-MM-DD", `separator`, "HH:MM:SS" and nothing after; empty when the
// text is not of that form or a field is out of range (a leap second is
// allowed). A space as `separator` also takes any run of white space, or
// none, between the date and the time.
std::optional<LocalTime> ParseClock(const std::string& text, char separator);

}  // namespace vk
