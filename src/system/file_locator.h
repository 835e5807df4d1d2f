// Finds the settings and data files: in the program's current directory
// first, then in its data folder, whatever the letter case of the name.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host.h"

namespace vk {

class FileLocator {
 public:
  // Looks in `current_dir`, then in the data folder of this installation.
  explicit FileLocator(std::filesystem::path current_dir = ".");
  // Looks in these folders only, in order.
  explicit FileLocator(std::vector<std::filesystem::path> dirs) : dirs_(std::move(dirs)) {}

  OpenedFile Open(std::string_view name) const;
  // The whole file at once, for tools that keep files in memory; a file
  // beyond the data files' size limit is an I/O error.
  FileResult Read(std::string_view name) const;
  const std::vector<std::filesystem::path>& dirs() const { return dirs_; }

 private:
  std::vector<std::filesystem::path> dirs_;
};

// The share folder beside the program's bin folder where there is one (an
// install, wherever it was moved); else the repo's data/ for a program run
// from its build tree; else the share folder it was built to be installed
// in.
std::filesystem::path DataFolder();

// The default locator, from the process's current directory.
OpenedFile OpenDataFile(std::string_view name);

}  // namespace vk
