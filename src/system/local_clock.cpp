#include "system/local_clock.h"

#include <chrono>
#include <ctime>

namespace vk {

LocalTime CurrentLocalTime() {
  using namespace std::chrono;
  const auto now = system_clock::now() + milliseconds(500);
  const std::time_t seconds = system_clock::to_time_t(time_point_cast<std::chrono::seconds>(now));
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace vk
