#include "frontends/terminal/key_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

namespace vk {
namespace {

// Keyboard bytes as given, one string a read, counting the reads and
// waits. An empty string is a pause longer than any time limit: a wait with
// one times out there. Past the last string the keyboard is gone.
class FakeKeyboard : public KeyboardSource {
 public:
  std::deque<std::string> reads;
  int waits = 0;
  int read_calls = 0;
  std::string waited_for;  // 'f' for a wait without a time limit, 't' with one

  Ready Wait(int timeout_ms) override {
    ++waits;
    waited_for += timeout_ms < 0 ? 'f' : 't';
    if (reads.empty()) {
      if (timeout_ms < 0) throw InputClosed{};
      return Ready::kTimedOut;
    }
    if (reads.front().empty()) {
      reads.pop_front();
      if (timeout_ms >= 0) return Ready::kTimedOut;
    }
    return Ready::kBytes;
  }
  std::size_t Read(char* into, std::size_t size) override {
    ++read_calls;
    const std::string block = reads.front().substr(0, size);
    reads.front().erase(0, block.size());
    if (reads.front().empty()) reads.pop_front();
    std::memcpy(into, block.data(), block.size());
    return block.size();
  }
};

std::string Chars(KeyReader& reader, std::size_t count, int* draws) {
  std::string typed;
  while (typed.size() < count) {
    const std::optional<Key> key = reader.Next([draws] { ++*draws; });
    if (key) typed += static_cast<char>(key->code);
  }
  return typed;
}

// A paste comes a block a read: its keys cost a read and a wait a block,
// and the screen is drawn only when the reader is about to wait.
TEST(KeyReader, PastedBlockIsReadOnceAndDecodedFromTheBuffer) {
  FakeKeyboard keyboard;
  std::string paste;
  for (int i = 0; i < 40000; ++i) paste += static_cast<char>('0' + i % 10);
  keyboard.reads.push_back(paste);
  KeyReader reader(keyboard);
  int draws = 0;
  EXPECT_EQ(Chars(reader, paste.size(), &draws), paste);
  const int blocks = static_cast<int>((paste.size() + KeyReader::kBlock - 1) / KeyReader::kBlock);
  EXPECT_EQ(keyboard.read_calls, blocks);
  EXPECT_EQ(keyboard.waits, blocks);
  EXPECT_EQ(draws, blocks);
}

// The start of a key waits only a short while for its rest: an ESC alone is
// the Escape key once that has passed, an unfinished sequence is dropped,
// and a sequence cut between two reads is still one key.
TEST(KeyReader, UnfinishedKeyIsSettledByItsTimeout) {
  struct Case {
    std::deque<std::string> reads;
    std::vector<Key> keys;
    std::string waits;
  };
  const Case cases[] = {
      {{"\x1b"}, {keys::kEscape}, "ftf"},
      {{"\x1b", "", "\x1b"}, {keys::kEscape, keys::kEscape}, "ftftf"},
      {{"\x1b[", "", "12"}, {keys::Char('1'), keys::Char('2')}, "ftff"},
      {{"\x1b[", "A"}, {keys::kUp}, "ftf"},
      {{"\x1b[1;5", "A7"}, {keys::kUp, keys::Char('7')}, "ftf"},
      {{"\xc3", "\xa9"}, {keys::Char(0x82)}, "ftf"},  // e acute, cut in two
  };
  for (const Case& c : cases) {
    FakeKeyboard keyboard;
    keyboard.reads = c.reads;
    KeyReader reader(keyboard);
    std::vector<Key> got;
    try {
      for (;;) {
        if (const std::optional<Key> key = reader.Next([] {})) got.push_back(*key);
      }
    } catch (const InputClosed&) {
    }
    EXPECT_EQ(got, c.keys) << c.reads.front();
    EXPECT_EQ(keyboard.waited_for, c.waits) << c.reads.front();
  }
}

}  // namespace
}  // namespace vk
