// The files of the machine as the program opens them: regular files only,
// never a wait, and a run that meets anything else ends in the error trap.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/session.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/key_script.h"
#include "shell/program.h"
#include "system/file_locator.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettings = "9,15,0,1,2,4\r\n";

// A folder of its own for each test, removed at the end.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "vornekal-files.XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

  void File(const char* name, const std::string& contents) const {
    std::ofstream(path_ / name, std::ios::binary) << contents;
  }
  void Fifo(const char* name) const { ASSERT_EQ(mkfifo((path_ / name).c_str(), 0600), 0); }
  void Link(const char* name, const fs::path& to) const { fs::create_symlink(to, path_ / name); }

 private:
  fs::path path_;
};

// A run that waits for a FIFO's writer would never end: the alarm ends the
// test program instead, long before ctest would.
class Watchdog {
 public:
  Watchdog() { alarm(20); }
  ~Watchdog() { alarm(0); }
};

// Node's file system, on which the web build's tests run, makes a regular
// file where mkfifo asks for a FIFO.
bool MakesFifos() {
  const Folder f;
  f.Fifo("probe");
  return fs::is_fifo(f.path() / "probe");
}

TEST(SystemFiles, OnlyRegularFilesOpen) {
  if (!MakesFifos()) GTEST_SKIP() << "this file system makes no FIFOs";
  const Watchdog watchdog;
  Folder f;
  f.File("TWIRE.LIB", "12,1,2,3,4\r\n");
  f.Link("LINKED.LIB", f.path() / "TWIRE.LIB");
  f.Fifo("FIFO.LIB");
  f.Link("ZERO.LIB", "/dev/zero");
  f.Link("TTY.LIB", "/dev/tty");
  f.Link("TOFIFO.LIB", f.path() / "FIFO.LIB");
  fs::create_directory(f.path() / "FOLDER.LIB");
  f.Link("DANGLING.LIB", f.path() / "nothing");
  struct Case {
    const char* name;
    FileStatus status;
  };
  const FileLocator locator(std::vector{f.path()});
  for (const Case& c :
       {Case{"TWIRE.LIB", FileStatus::kOk}, Case{"twire.lib", FileStatus::kOk},
        Case{"LINKED.LIB", FileStatus::kOk}, Case{"FIFO.LIB", FileStatus::kIoError},
        Case{"ZERO.LIB", FileStatus::kIoError}, Case{"TTY.LIB", FileStatus::kIoError},
        Case{"TOFIFO.LIB", FileStatus::kIoError}, Case{"FOLDER.LIB", FileStatus::kIoError},
        Case{"DANGLING.LIB", FileStatus::kNotFound}, Case{"MISSING.LIB", FileStatus::kNotFound}}) {
    const OpenedFile file = locator.Open(c.name);
    EXPECT_EQ(file.status, c.status) << c.name;
    EXPECT_EQ(file.source != nullptr, c.status == FileStatus::kOk) << c.name;
  }
}

TEST(SystemFiles, UnreadableIsPermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Folder f;
  f.File("TWIRE.LIB", "12,1,2,3,4\r\n");
  fs::permissions(f.path() / "TWIRE.LIB", fs::perms::none);
  EXPECT_EQ(FileLocator(std::vector{f.path()}).Open("TWIRE.LIB").status,
            FileStatus::kPermissionDenied);
}

// The whole program on the folder's files: where it stands at the end.
struct Ended {
  std::string message;  // row 11 from column 29
  int status = -1;
};

Ended RunOn(const FileLocator& locator, std::string_view keys) {
  HeadlessHost host(ParseKeyScript(keys),
                    [&locator](std::string_view name) { return locator.Open(name); });
  Session session(host);
  Ended ended;
  try {
    ended.status = RunProgram(session).exit_status;
  } catch (const HeadlessStop&) {
    ended.status = -1;  // still waiting
  }
  std::string row = session.console.display().text.RowText(11).substr(28);
  row.erase(row.find_last_not_of(' ') + 1);
  ended.message = row;
  return ended;
}

Ended RunOn(const Folder& f, std::string_view keys) {
  return RunOn(FileLocator(std::vector{f.path()}), keys);
}

TEST(SystemFiles, AnythingButAFileEndsInTheTrap) {
  if (!MakesFifos()) GTEST_SKIP() << "this file system makes no FIFOs";
  const Watchdog watchdog;
  struct Case {
    const char* what;
    void (*make)(const Folder&);
    const char* keys;
  };
  const Case cases[] = {
      {"settings file a FIFO", [](const Folder& f) { f.Fifo("tscrset.chr"); }, ""},
      {"settings file a link to /dev/zero",
       [](const Folder& f) { f.Link("tscrset.chr", "/dev/zero"); }, ""},
      {"wire data a FIFO",
       [](const Folder& f) {
         f.File("tscrset.chr", kSettings);
         f.Fifo("TWIRE.LIB");
       },
       "15\r12\r"},
      {"wire data a link to /dev/zero",
       [](const Folder& f) {
         f.File("tscrset.chr", kSettings);
         f.Link("TWIRE.LIB", "/dev/zero");
       },
       "15\r12\r"},
      {"ionization data a folder",
       [](const Folder& f) {
         f.File("tscrset.chr", kSettings);
         fs::create_directory(f.path() / "IONPOTA.LIB");
       },
       "16\r1Fe\r"},
  };
  for (const Case& c : cases) {
    Folder f;
    c.make(f);
    const Ended ended = RunOn(f, c.keys);
    EXPECT_EQ(ended.message, "Device I/O error") << c.what;
    EXPECT_EQ(ended.status, 0) << c.what;
  }
}

// A link that leads nowhere, in the current folder, is as good as absent:
// the file is looked for in the data folder next, as if it were not there.
TEST(SystemFiles, ALinkToNothingIsPassedOver) {
  Folder here;
  Folder data;
  here.Link("tscrset.chr", "/nonexistent");         // the exact spelling
  here.Link("twire.lib", here.path() / "nothing");  // another letter case
  data.File("tscrset.chr", kSettings);
  data.File("TWIRE.LIB", "12,80.8,6530,1.588,19.76\r\n");
  const FileLocator locator(std::vector{here.path(), data.path()});
  for (const char* name : {"tscrset.chr", "TWIRE.LIB"}) {
    EXPECT_EQ(locator.Read(name).status, FileStatus::kOk) << name;
  }
  EXPECT_EQ(locator.Read("TWIRE.LIB").contents, "12,80.8,6530,1.588,19.76\r\n");
  // The whole program starts on the data folder's settings and finds gauge
  // 12 there: it waits at the repeat prompt, no error on the screen.
  const Ended found = RunOn(locator, "15\r12\r");
  EXPECT_EQ(found.status, -1);
  EXPECT_EQ(found.message, "");
}

TEST(SystemFiles, ALookUpReadsOnlyToItsMatch) {
  // Far beyond the size limit, but the match is in the first record: the
  // rest is never read.
  Folder f;
  f.File("tscrset.chr", kSettings);
  {
    std::ofstream out(f.path() / "TWIRE.LIB", std::ios::binary);
    out << "12,80.8,6530,1.588,19.76\r\n";
    out.seekp(static_cast<std::streamoff>(DataFileReader::kMaxBytes) * 2);
    out << "\r\n";  // the rest a hole of zero bytes
  }
  const Ended found = RunOn(f, "15\r12\r");
  EXPECT_EQ(found.status, -1) << "waits at the repeat prompt";
  EXPECT_EQ(found.message, "");
  // A gauge that is not there reads on to the limit and stops there.
  const Ended beyond = RunOn(f, "15\r13\r");
  EXPECT_EQ(beyond.message, "Device I/O error");
}

}  // namespace
}  // namespace vk
