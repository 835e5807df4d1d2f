// Keys written as text: plain characters stand for themselves, and
// \r \n (Enter) \e \b \t \\ \xHH and \{left} ... \{f12} for the rest.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace vk {

// Raises std::invalid_argument for an escape it does not know. UTF-8
// characters become their code-page-437 keys.
std::vector<Key> ParseKeyScript(std::string_view script);

}  // namespace vk
