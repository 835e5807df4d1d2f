#include "frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

// Feeds the bytes in pieces of `piece` bytes, taking keys as they become
// whole; the input then goes quiet, so a trailing lone ESC times out.
std::vector<Key> Decode(std::string_view bytes, std::size_t piece) {
  KeyDecoder decoder;
  std::vector<Key> out;
  for (std::size_t i = 0; i < bytes.size(); i += piece) {
    decoder.Feed(bytes.substr(i, piece));
    while (const auto key = decoder.Next()) out.push_back(*key);
  }
  if (const auto key = decoder.TimedOut()) out.push_back(*key);
  EXPECT_EQ(decoder.Next(), std::nullopt);
  return out;
}

Key C(char c) { return keys::Char(static_cast<std::uint8_t>(c)); }
Key F(int n) { return keys::Function(n); }

struct Case {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

const Case kCases[] = {
    {"text", "a1 Z~", {C('a'), C('1'), C(' '), C('Z'), C('~')}},
    {"enter as CR or LF", "\r\n", {keys::kEnter, keys::kEnter}},
    {"backspace as DEL or BS", "\x7f\b", {keys::kBackspace, keys::kBackspace}},
    {"tab", "\t", {keys::kTab}},
    {"control letters as the PC gives them",
     std::string("\x01\x04\0", 3),
     {Key{1, 0}, Key{4, 0}, Key{0, 3}}},
    {"lone escape", "\x1b", {keys::kEscape}},
    {"two escapes", "\x1b\x1b", {keys::kEscape, keys::kEscape}},
    {"escape then enter", "\x1b\r", {keys::kEscape, keys::kEnter}},
    {"cursor keys",
     "\x1b[A\x1b[B\x1b[C\x1b[D",
     {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
    {"application cursor keys",
     "\x1bOA\x1bOB\x1bOC\x1bOD",
     {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
    {"home and end",
     "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
     {keys::kHome, keys::kEnd, keys::kHome, keys::kEnd, keys::kHome, keys::kEnd, keys::kHome,
      keys::kEnd}},
    {"delete", "\x1b[3~", {keys::kDelete}},
    {"F1-F4 short", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
    {"F1-F12",
     "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"
     "\x1b[23~\x1b[24~",
     {F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8), F(9), F(10), F(11), F(12)}},
    {"F1 and F5 of the Linux console", "\x1b[[A\x1b[[E", {F(1), F(5)}},
    {"modifiers are accepted",
     "\x1b[1;5C\x1b[1;2A\x1b[3;5~\x1b[1;2P\x1b[15;3~\x1bO5D",
     {keys::kRight, keys::kUp, keys::kDelete, F(1), F(5), keys::kLeft}},
    {"page keys and insert", "\x1b[5~\x1b[6~\x1b[2~", {Key{0, 73}, Key{0, 81}, Key{0, 82}}},
    {"UTF-8 to code page 437",
     "\xc2\xb5\xe2\x89\x88\xe2\x95\x91\xc3\xa9",
     {Key{230, 0}, Key{247, 0}, Key{186, 0}, Key{130, 0}}},
    {"Greek mu typed for micro", "\xce\xbc", {Key{230, 0}}},
    {"characters code page 437 lacks are ignored",
     "a\xe2\x82\xac\xe6\x97\xa5"
     "b",
     {C('a'), C('b')}},
    {"invalid UTF-8 is dropped",
     "\xff"
     "a\xc3(\x80"
     "b\xed\xa0\x80"
     "c",
     {C('a'), C('('), C('b'), C('c')}},
    {"unknown sequences are swallowed whole",
     "\x1b[99~x\x1b[?1;2cy\x1b[1;2;3;4Gz",
     {C('x'), C('y'), C('z')}},
    {"pasted text keeps its characters, not its markers", "\x1b[200~hi\x1b[201~", {C('h'), C('i')}},
    {"alt with a key is swallowed", "\x1bxq\x1b\xc2\xb5r", {C('q'), C('r')}},
    {"a sequence cut short by a control key", "\x1b[1;\rz", {keys::kEnter, C('z')}},
    {"keypad enter", "\x1bOM", {keys::kEnter}},
    {"an X10 mouse report is taken whole", "\x1b[M !!x\x1b[M\xff\xfe\xfdy", {C('x'), C('y')}},
    {"SGR and urxvt mouse reports too", "\x1b[<0;12;5Mx\x1b[32;12;5My", {C('x'), C('y')}},
    {"an unfinished sequence at the end is dropped", "a\x1b[12", {C('a')}},
};

TEST(KeyDecoder, Table) {
  for (const Case& c : kCases) {
    EXPECT_EQ(Decode(c.bytes, c.bytes.size() + 1), c.keys) << c.name;
  }
}

// A sequence or character split across reads decodes the same.
TEST(KeyDecoder, TableByteByByte) {
  for (const Case& c : kCases) {
    EXPECT_EQ(Decode(c.bytes, 1), c.keys) << c.name;
  }
}

// Every start of a key waits for its rest, and only for a while: a lone ESC
// is then the Escape key, any other start (Alt+[ sends ESC [) is dropped,
// and what is typed next is read as typed.
TEST(KeyDecoder, UnfinishedStartsTimeOut) {
  struct Start {
    std::string bytes;
    std::optional<Key> on_time_out;
  };
  for (const Start& start : {Start{"\x1b", keys::kEscape}, Start{"\x1b[", std::nullopt},
                             Start{"\x1bO", std::nullopt}, Start{"\x1b[1;", std::nullopt},
                             Start{"\x1b[M!", std::nullopt}, Start{"\xe2\x89", std::nullopt}}) {
    SCOPED_TRACE(testing::PrintToString(start.bytes));
    KeyDecoder decoder;
    decoder.Feed(start.bytes);
    EXPECT_EQ(decoder.Next(), std::nullopt);
    EXPECT_TRUE(decoder.Unfinished());
    EXPECT_EQ(decoder.TimedOut(), start.on_time_out);
    EXPECT_FALSE(decoder.Unfinished());
    decoder.Feed("123\r");
    std::vector<Key> typed;
    while (const auto key = decoder.Next()) typed.push_back(*key);
    EXPECT_EQ(typed, (std::vector<Key>{C('1'), C('2'), C('3'), keys::kEnter}));
  }
}

TEST(KeyDecoder, SequenceInTimeIsAKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.Next(), std::nullopt);
  decoder.Feed("[");
  EXPECT_EQ(decoder.Next(), std::nullopt);
  EXPECT_TRUE(decoder.Unfinished());
  decoder.Feed("B");
  EXPECT_EQ(decoder.Next(), keys::kDown);
  EXPECT_FALSE(decoder.Unfinished());
  EXPECT_EQ(decoder.TimedOut(), std::nullopt);
}

// A start that never ends is dropped at the length no key reaches, and the
// bytes after it are keys again; the work stays in proportion to the input
// however it is cut into reads.
TEST(KeyDecoder, EndlessSequenceIsLinear) {
  constexpr std::size_t kBytes = 10'000'000;
  for (const std::string_view start : {"\x1b[", "\x1bO", "\x1b[?"}) {
    SCOPED_TRACE(start);
    KeyDecoder decoder;
    decoder.Feed(start);
    const std::string piece(256, '1');
    std::size_t keys_out = 0;
    std::size_t fed = 0;
    for (; fed < kBytes; fed += piece.size()) {
      decoder.Feed(piece);
      while (const auto key = decoder.Next()) {
        ASSERT_EQ(*key, C('1'));
        ++keys_out;
      }
    }
    EXPECT_EQ(keys_out, start.size() + fed - KeyDecoder::kMaxSequence);
    EXPECT_LE(decoder.bytes_examined(), 4 * fed + KeyDecoder::kMaxSequence);
  }
}

}  // namespace
}  // namespace vk
