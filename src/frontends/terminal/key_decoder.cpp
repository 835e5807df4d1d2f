#include "frontends/terminal/key_decoder.h"

#include <cstddef>
#include <cstdint>

#include "host/cp437.h"
#include "host/utf8.h"

namespace vk {
namespace {

// PC scan codes beyond those the program names.
constexpr Key kCtrlAt{0, 3};
constexpr Key kShiftTab{0, 15};
constexpr Key kPageUp{0, 73};
constexpr Key kPageDown{0, 81};
constexpr Key kInsert{0, 82};

constexpr char kEsc = '\x1b';
constexpr std::size_t kMaxUtf8 = 4;  // bytes of the longest character

// How a run of bytes at the front of the input reads.
struct Token {
  enum class Kind { kKey, kDrop, kIncomplete };
  Kind kind;
  std::size_t length = 0;  // bytes taken by a key or a dropped run
  Key key{};
};

Token KeyToken(std::size_t length, Key key) { return Token{Token::Kind::kKey, length, key}; }
Token Drop(std::size_t length) { return Token{Token::Kind::kDrop, length}; }
constexpr Token kIncomplete{Token::Kind::kIncomplete};

bool IsParameter(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinal(char c) { return c >= 0x40 && c <= 0x7E; }

// The first number of a parameter string such as "1;5"; 1 when absent.
int FirstParameter(std::string_view params) {
  if (params.empty() || params[0] == ';') return 1;
  int n = 0;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 1000) break;  // no key has a code this large
  }
  return n;
}

struct NamedKey {
  int code;
  Key key;
};

// Keys common to both sequence forms (ESC [ and ESC O): the final byte alone
// names them, whatever modifier parameters come before it.
const NamedKey kFinalByteKeys[] = {
    {'A', keys::kUp},         {'B', keys::kDown},       {'C', keys::kRight},
    {'D', keys::kLeft},       {'H', keys::kHome},       {'F', keys::kEnd},
    {'P', keys::Function(1)}, {'Q', keys::Function(2)}, {'R', keys::Function(3)},
    {'S', keys::Function(4)},
};

// The VT220 editing and function keys, ESC [ n ~, with the rxvt forms of
// Home and End (7, 8). The gaps among the function keys are historical.
const NamedKey kTildeKeys[] = {
    {1, keys::kHome},
    {2, kInsert},
    {3, keys::kDelete},
    {4, keys::kEnd},
    {5, kPageUp},
    {6, kPageDown},
    {7, keys::kHome},
    {8, keys::kEnd},
    {11, keys::Function(1)},
    {12, keys::Function(2)},
    {13, keys::Function(3)},
    {14, keys::Function(4)},
    {15, keys::Function(5)},
    {17, keys::Function(6)},
    {18, keys::Function(7)},
    {19, keys::Function(8)},
    {20, keys::Function(9)},
    {21, keys::Function(10)},
    {23, keys::Function(11)},
    {24, keys::Function(12)},
};

template <std::size_t n>
std::optional<Key> Find(const NamedKey (&table)[n], int code) {
  for (const NamedKey& k : table) {
    if (k.code == code) return k.key;
  }
  return std::nullopt;
}

Token Known(std::size_t length, std::optional<Key> key) {
  return key ? KeyToken(length, *key) : Drop(length);
}

// ESC [ parameters intermediates final. A byte that cannot belong to the
// sequence ends it early: the part before it is dropped and the byte read on
// its own, so a lost final byte costs no more than its own sequence.
Token ControlSequence(std::string_view s) {
  // An X10 mouse report, ESC [ M and three bytes of button and position,
  // whatever those bytes are.
  if (s.size() > 2 && s[2] == 'M') return s.size() < 6 ? kIncomplete : Drop(6);
  // The Linux console's F1-F5: ESC [ [ A to E.
  if (s.size() > 2 && s[2] == '[') {
    if (s.size() == 3) return kIncomplete;
    if (s[3] >= 'A' && s[3] <= 'E') return KeyToken(4, keys::Function(s[3] - 'A' + 1));
    return IsFinal(s[3]) ? Drop(4) : Drop(3);
  }
  std::size_t i = 2;
  while (i < s.size() && IsParameter(s[i])) ++i;
  const std::string_view params = s.substr(2, i - 2);
  const std::size_t params_end = i;
  while (i < s.size() && IsIntermediate(s[i])) ++i;
  if (i == s.size()) return kIncomplete;
  if (!IsFinal(s[i])) return Drop(i);
  const std::size_t length = i + 1;
  const char final_byte = s[i];
  // Private parameters (< = > ?) and intermediates mark replies and modes,
  // never keys.
  const bool plain = i == params_end && (params.empty() || params[0] <= ';');
  if (!plain) return Drop(length);
  if (final_byte == '~') return Known(length, Find(kTildeKeys, FirstParameter(params)));
  if (final_byte == 'Z') return KeyToken(length, kShiftTab);
  return Known(length, Find(kFinalByteKeys, final_byte));
}

// ESC O final, as sent in application cursor mode; some terminals put a
// modifier digit before the final byte.
Token ShiftedSequence(std::string_view s) {
  std::size_t i = 2;
  while (i < s.size() && IsParameter(s[i])) ++i;
  if (i == s.size()) return kIncomplete;
  if (!IsFinal(s[i])) return Drop(i);
  if (s[i] == 'M') return KeyToken(i + 1, keys::kEnter);  // keypad Enter
  return Known(i + 1, Find(kFinalByteKeys, s[i]));
}

// Input that starts with ESC and has at least one more byte.
Token EscapeToken(std::string_view s) {
  const char next = s[1];
  if (next == '[') return ControlSequence(s);
  if (next == 'O') return ShiftedSequence(s);
  // Escape pressed just before another key, the other key read alone.
  const auto n = static_cast<std::uint8_t>(next);
  if (n < 0x20 || n == 0x7F) return KeyToken(1, keys::kEscape);
  // Alt with a key: ESC and that key's character.
  const Utf8Decoded c = DecodeUtf8(s.substr(1));
  if (c.status == Utf8Decoded::Status::kIncomplete) return kIncomplete;
  return Drop(1 + c.length);
}

Token ControlToken(std::string_view s) {
  switch (s[0]) {
    case '\r':
    case '\n':
      return KeyToken(1, keys::kEnter);
    case '\x7f':
    case '\b':
      return KeyToken(1, keys::kBackspace);
    case '\0':
      return KeyToken(1, kCtrlAt);
    default:
      return KeyToken(1, Key{static_cast<std::uint8_t>(s[0]), 0});
  }
}

Token TextToken(std::string_view s) {
  const Utf8Decoded c = DecodeUtf8(s);
  switch (c.status) {
    case Utf8Decoded::Status::kIncomplete:
      return kIncomplete;
    case Utf8Decoded::Status::kInvalid:
      return Drop(c.length);
    case Utf8Decoded::Status::kChar:
      break;
  }
  const std::optional<std::uint8_t> code = UnicodeToCp437(c.code_point);
  return code ? KeyToken(c.length, keys::Char(*code)) : Drop(c.length);
}

Token ReadToken(std::string_view s) {
  const auto first = static_cast<std::uint8_t>(s[0]);
  if (s[0] == kEsc) return s.size() == 1 ? kIncomplete : EscapeToken(s);
  if (first < 0x20 || first == 0x7F) return ControlToken(s);
  return TextToken(s);
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  // The decoded front goes before the buffer grows, so that it never holds
  // more than one read and one unfinished key.
  pending_.erase(0, start_);
  start_ = 0;
  pending_.append(bytes);
}

std::optional<Key> KeyDecoder::Next() {
  unfinished_ = false;
  while (start_ < pending_.size()) {
    const std::string_view rest = std::string_view(pending_).substr(start_);
    // No key is longer: a start that has not ended by then never will.
    const std::size_t longest = rest[0] == kEsc ? kMaxSequence : kMaxUtf8;
    const std::string_view front = rest.substr(0, longest);
    bytes_examined_ += front.size();
    Token t = ReadToken(front);
    if (t.kind == Token::Kind::kIncomplete) {
      if (front.size() < longest) {
        unfinished_ = true;
        return std::nullopt;
      }
      t = Drop(longest);
    }
    start_ += t.length;
    if (t.kind == Token::Kind::kKey) return t.key;
  }
  return std::nullopt;
}

std::optional<Key> KeyDecoder::TimedOut() {
  if (!unfinished_) return std::nullopt;
  const bool lone_escape = pending_.size() - start_ == 1 && pending_[start_] == kEsc;
  pending_.clear();
  start_ = 0;
  unfinished_ = false;
  if (lone_escape) return keys::kEscape;
  return std::nullopt;
}

}  // namespace vk
