#include "system/file_locator.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <system_error>

#include "datafile/data_file_reader.h"
#include "system/system_files.h"

namespace vk {
namespace fs = std::filesystem;

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// An entry names nothing when it, or the link it is, leads nowhere: such an
// entry is as good as absent. One that cannot be looked at (a link into a
// folder we may not enter) is there, and its opening says why it fails.
bool LeadsNowhere(const fs::path& path) {
  std::error_code ec;
  return fs::status(path, ec).type() == fs::file_type::not_found;
}

// The entry of `dir` named `name`: the exact spelling if there is one, else
// the first that differs only in letter case.
std::optional<fs::path> FindIn(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  const fs::path exact = dir / fs::path(std::string(name));
  if (fs::exists(exact, ec)) return exact;
  std::optional<fs::path> folded;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameFolded(entry, name) && (!folded || entry < folded->filename().string()) &&
        !LeadsNowhere(it->path())) {
      folded = it->path();
    }
  }
  return folded;
}

// Whether `dir` is the build tree or lies inside it.
bool InBuildTree(const fs::path& dir) {
  std::error_code ec;
  const fs::path tree = fs::weakly_canonical(VORNEKAL_BUILD_TREE, ec);
  if (ec || tree.empty()) return false;
  const auto t = std::mismatch(tree.begin(), tree.end(), dir.begin(), dir.end()).first;
  // A trailing separator makes an empty last element.
  return t == tree.end() || (std::next(t) == tree.end() && t->empty());
}

}  // namespace

fs::path DataFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  bool from_build = false;
  if (!ec) {
    const fs::path installed = exe.parent_path() / VORNEKAL_DATA_FROM_BIN;
    if (fs::is_directory(installed, ec)) return installed;
    from_build = InBuildTree(exe.parent_path());
  }
#ifdef __EMSCRIPTEN__
  // The Node programs of the web build run only from their build tree (the
  // process is Node's own there); the page brings its data along.
  from_build = true;
#endif
  // The source tree's data serve only a program run from where it was
  // built: a program copied elsewhere, or an install without its data, must
  // not read whatever now stands at the builder's path.
  if (from_build && fs::is_directory(VORNEKAL_BUILD_DATA_DIR, ec)) return VORNEKAL_BUILD_DATA_DIR;
  return VORNEKAL_INSTALL_DATA_DIR;
}

FileLocator::FileLocator(fs::path current_dir) : dirs_{std::move(current_dir), DataFolder()} {}

OpenedFile FileLocator::Open(std::string_view name) const {
  // Our own file names only: nothing that could walk out of a folder.
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    return {FileStatus::kNotFound, nullptr};
  }
  for (const fs::path& dir : dirs_) {
    if (auto path = FindIn(dir, name)) return OpenRegularFile(*path);
  }
  return {FileStatus::kNotFound, nullptr};
}

FileResult FileLocator::Read(std::string_view name) const {
  OpenedFile file = Open(name);
  FileResult result{file.status, {}};
  if (file.status != FileStatus::kOk) return result;
  char piece[64 * 1024];
  for (;;) {
    const std::optional<std::size_t> n = file.source->Read(piece);
    if (!n || result.contents.size() + *n > DataFileReader::kMaxBytes) {
      return FileResult{FileStatus::kIoError, {}};
    }
    if (*n == 0) return result;
    result.contents.append(piece, *n);
  }
}

OpenedFile OpenDataFile(std::string_view name) {
  static const FileLocator locator;
  return locator.Open(name);
}

}  // namespace vk
