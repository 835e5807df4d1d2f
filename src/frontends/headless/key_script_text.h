// Keys written back as a key script, as vornekal-snap --keys and the page's
// ?keys= read it (ParseKeyScript gives the same keys back), so a run can be
// replayed. Single quotes are escaped too, so the script can stand between
// single quotes in a shell.
#pragma once

#include <span>
#include <string>

#include "host/host.h"

namespace vk {

std::string KeyScriptText(std::span<const Key> keys);

}  // namespace vk
