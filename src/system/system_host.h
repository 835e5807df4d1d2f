// What every front end on this machine shares: the wall clock, and the data
// and settings files of the current directory and the data folder.
#pragma once

#include "host/host.h"

namespace vk {

class SystemHost : public Host {
 public:
  LocalTime Clock() final;
  OpenedFile OpenFile(std::string_view name) final;
};

}  // namespace vk
