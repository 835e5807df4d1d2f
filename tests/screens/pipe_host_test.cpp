// Plain-pipe mode: keys from a stream, the text screen to a stream.
#include "frontends/pipe/pipe_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "console/session.h"
#include "frontends/headless/snapshot.h"
#include "shell/program.h"

namespace vk::testing {
namespace {

struct Piped {
  std::string out;
  int status = -1;  // -1: the input ran out before the program ended
  // The screen at every wait, as vornekal-snap writes it.
  std::vector<std::string> shown;
};

// The pipe host, noting the screen each time it is shown.
class NotingPipeHost : public PipeHost {
 public:
  using PipeHost::PipeHost;
  void Show(const Display& display) override {
    shown.push_back(TextSnapshot(display.text));
    PipeHost::Show(display);
  }
  std::vector<std::string> shown;
};

// Runs the program with `input` as its keys and gives back what it wrote.
Piped RunPiped(const std::string& input, PipeOutput output = PipeOutput::kEveryScreen) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fputs(input.c_str(), in);
  std::rewind(in);
  Piped piped;
  {
    NotingPipeHost host(fileno(in), fileno(out), output);
    Session session(host);
    try {
      piped.status = RunProgram(session).exit_status;
    } catch (const InputClosed&) {
    }
    host.Flush();
    piped.shown = std::move(host.shown);
    piped.shown.push_back(TextSnapshot(session.console.display().text));
  }
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) piped.out += static_cast<char>(c);
  std::fclose(in);
  std::fclose(out);
  return piped;
}

// The stream cut at its separator lines.
std::vector<std::string> Screens(const std::string& out) {
  std::vector<std::string> screens;
  for (std::size_t start = 0;;) {
    const std::size_t end = out.find(kScreenSeparator, start);
    screens.push_back(out.substr(start, end - start));
    if (end == std::string::npos) return screens;
    start = end + kScreenSeparator.size();
  }
}

TEST(PipeMode, ScriptsACalculationAndEndsAtTheExitScreen) {
  const Piped piped = RunPiped("1\n1E6\nn11\n ");
  EXPECT_EQ(piped.status, 0);
  const std::vector<std::string> screens = Screens(piped.out);
  // The title, the menu and its echo, the wavelength screen as the entry is
  // typed, the result, the menu again, the exit screen and the cleared end.
  ASSERT_GT(screens.size(), 8u);
  EXPECT_NE(screens[1].find("Enter the Number of the Desired Calculation?"), std::string::npos);
  EXPECT_NE(piped.out.find("                 300 meters                    75 meters"),
            std::string::npos);
  EXPECT_NE(screens[screens.size() - 2].find("Disclaimer:"), std::string::npos);
  // Every screen is 25 rows of 80 columns, and each differs from the one
  // before it.
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const std::string& screen = screens[i];
    int rows = 0;
    for (std::size_t start = 0; start < screen.size(); ++rows) {
      const std::size_t end = screen.find('\n', start);
      ASSERT_NE(end, std::string::npos) << "screen " << i;
      // Box-drawing glyphs are three bytes in UTF-8; count code points.
      int columns = 0;
      for (std::size_t b = start; b < end; ++b) columns += (screen[b] & 0xC0) != 0x80;
      EXPECT_EQ(columns, 80) << "screen " << i << " row " << rows + 1;
      start = end + 1;
    }
    EXPECT_EQ(rows, 25) << "screen " << i;
    if (i > 0) {
      EXPECT_NE(screen, screens[i - 1]) << "screen " << i;
    }
  }
}

// The stream holds each screen the program waited on whose text differs
// from the one written before, whole, as the snapshot composes it, though
// the pipe writes only the cells that changed. The keys pass screens of
// one-byte glyphs, frames and units of wider ones, a comma's Redo from
// start, line editing, a table, the not-an-option screen, the title, and
// the trap.
TEST(PipeMode, TheStreamIsEveryChangedScreenWhole) {
  const Piped piped =
      RunPiped("1\n1E6\ny1,2\n5E5\nn2\n14\n10\n500\nn17\n1000\nn15\n12\nn0\n19\nab\b\b1\n1E400\n");
  std::vector<std::string> expected;
  for (const std::string& screen : piped.shown) {
    if (expected.empty() || screen != expected.back()) expected.push_back(screen);
  }
  const std::vector<std::string> written = Screens(piped.out);
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], expected[i]) << i;
  EXPECT_NE(piped.out.find("8474.576 \u00b5H"), std::string::npos);
  EXPECT_NE(written.back().find("Overflow"), std::string::npos);
}

TEST(PipeMode, LastShowsOnlyTheScreenAtTheEndOfInput) {
  const std::string keys = "1\n1E6\n";
  const Piped every = RunPiped(keys);
  const Piped last = RunPiped(keys, PipeOutput::kLastScreen);
  EXPECT_EQ(last.status, -1);  // the input ran out at the repeat prompt
  EXPECT_EQ(last.out, Screens(every.out).back());
  EXPECT_NE(last.out.find("300 meters"), std::string::npos);
  EXPECT_EQ(last.out.find(kScreenSeparator), std::string::npos);
}

TEST(PipeMode, CarriageReturnLineFeedIsOneEnter) {
  const Piped piped = RunPiped("1\r\n100\r\n");
  EXPECT_EQ(piped.status, -1);  // the input ran out at the repeat prompt
  EXPECT_NE(piped.out.find("3000000 meters"), std::string::npos);
  EXPECT_EQ(piped.out.find("Redo from start"), std::string::npos);
}

TEST(PipeMode, AFailedWriteIsAnError) {
  const int full = open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  std::FILE* in = std::tmpfile();
  std::fputs("1\n1E6\n", in);
  std::rewind(in);
  for (const PipeOutput output : {PipeOutput::kEveryScreen, PipeOutput::kLastScreen}) {
    PipeHost host(fileno(in), full, output);
    Session session(host);
    EXPECT_THROW(
        {
          try {
            RunProgram(session);
          } catch (const InputClosed&) {
          }
          host.Flush();
        },
        std::system_error);
  }
  std::fclose(in);
  close(full);
}

// Only a read of nothing ends the keys: a folder in the place of the input
// fails to read, which is no end of input and no success.
TEST(PipeMode, AFailedReadIsAnError) {
  const int folder = open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  const int null = open("/dev/null", O_WRONLY);
  PipeHost host(folder, null);
  Session session(host);
  try {
    RunProgram(session);
    ADD_FAILURE() << "the program ended";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), EISDIR);
    EXPECT_STREQ(e.what(), (std::string("cannot read the keys: ") + std::strerror(EISDIR)).c_str());
  } catch (const InputClosed&) {
    ADD_FAILURE() << "a failed read taken for the end of input";
  }
  close(null);
  close(folder);
}

}  // namespace
}  // namespace vk::testing
