// Plain-pipe mode: keys from a stream, the text screen to a stream.
#include "host/pipe/pipe_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/session.h"
#include "shell/program.h"

namespace vk::testing {
namespace {

// Runs the program with `input` as its keys and gives back what it wrote.
std::string RunPiped(const std::string& input, int* status) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fputs(input.c_str(), in);
  std::rewind(in);
  {
    PipeHost host(in, out);
    Session session(host);
    try {
      *status = RunProgram(session).exit_status;
    } catch (const InputClosed&) {
      *status = -1;
    }
    host.Flush();
  }
  std::string written;
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) written += static_cast<char>(c);
  std::fclose(in);
  std::fclose(out);
  return written;
}

TEST(PipeMode, ScriptsACalculationAndEndsAtTheExitScreen) {
  int status = 99;
  const std::string out = RunPiped("1\n1E6\nn11\n ", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("                 300 meters                    75 meters"),
            std::string::npos);
  EXPECT_NE(out.find("Disclaimer:"), std::string::npos);
  // Every line is one row of 80 columns.
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = out.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 80u);
    start = end + 1;
  }
}

TEST(PipeMode, CarriageReturnLineFeedIsOneEnter) {
  int status = 99;
  const std::string out = RunPiped("1\r\n100\r\n", &status);
  EXPECT_EQ(status, -1);  // the input ran out at the repeat prompt
  EXPECT_NE(out.find("3000000 meters"), std::string::npos);
  EXPECT_EQ(out.find("Redo from start"), std::string::npos);
}

}  // namespace
}  // namespace vk::testing
