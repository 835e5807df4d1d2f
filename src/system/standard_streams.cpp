#include "system/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vk {

void ReportTrap(const std::string& trap) {
  if (!trap.empty()) std::fprintf(stderr, "vornekal: %s\n", trap.c_str());
}

int CloseStandardOutput(const char* program, int status) {
  // A write the buffer took in may fail only here, at the flush; ferror
  // also keeps a failure of an earlier, larger write.
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
               error != 0 ? std::strerror(error) : "write error");
  return 1;
}

}  // namespace vk
