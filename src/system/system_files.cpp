#include "system/system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vk {
namespace {

FileStatus StatusOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return FileStatus::kPermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return FileStatus::kNotFound;
    default:
      return FileStatus::kIoError;
  }
}

class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int fd) : fd_(fd) {}
  DescriptorSource(const DescriptorSource&) = delete;
  DescriptorSource& operator=(const DescriptorSource&) = delete;
  ~DescriptorSource() override { ::close(fd_); }

  std::optional<std::size_t> Read(std::span<char> into) override {
    for (;;) {
      const ssize_t n = ::read(fd_, into.data(), into.size());
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) return std::nullopt;
    }
  }

 private:
  int fd_;
};

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& path) {
  // Looked at before it is opened: opening some devices already does
  // something (a modem line, a tape), and opening a FIFO waits for a writer.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {StatusOf(errno), nullptr};
  if (!S_ISREG(info.st_mode)) return {FileStatus::kIoError, nullptr};
  // It may have been swapped since: open without waiting and look again.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {StatusOf(errno), nullptr};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return {FileStatus::kIoError, nullptr};
  }
  return {FileStatus::kOk, std::make_unique<DescriptorSource>(fd)};
}

}  // namespace vk
