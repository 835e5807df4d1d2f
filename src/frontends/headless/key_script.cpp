#include "frontends/headless/key_script.h"

#include <array>
#include <string>
#include <utility>

#include "host/cp437.h"
#include "host/utf8.h"

namespace vk {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 7> kNamedKeys = {{
    {"left", keys::kLeft},
    {"right", keys::kRight},
    {"up", keys::kUp},
    {"down", keys::kDown},
    {"home", keys::kHome},
    {"end", keys::kEnd},
    {"del", keys::kDelete},
}};

Key NamedKey(std::string_view name) {
  for (const auto& [n, key] : kNamedKeys) {
    if (n == name) return key;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9')
        throw std::invalid_argument("unknown key \\{" + std::string(name) + "}");
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return keys::Function(n);
  }
  throw std::invalid_argument("unknown key \\{" + std::string(name) + "}");
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::vector<Key> ParseKeyScript(std::string_view script) {
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (static_cast<unsigned char>(c) < 32) {
      // Raw control characters, as a shell's $'...' gives them.
      keys.push_back(c == '\n' ? keys::kEnter : keys::Char(static_cast<std::uint8_t>(c)));
      ++i;
      continue;
    }
    if (c != '\\') {
      const Utf8Decoded u = DecodeUtf8(script.substr(i));
      if (u.status != Utf8Decoded::Status::kChar) {
        throw std::invalid_argument("the script is not valid UTF-8");
      }
      i += u.length;
      if (auto code = UnicodeToCp437(u.code_point)) {
        keys.push_back(keys::Char(*code));
      } else {
        throw std::invalid_argument("no key for a character of the script");
      }
      continue;
    }
    if (i + 1 >= script.size()) throw std::invalid_argument("a lone \\ ends the script");
    const char e = script[i + 1];
    i += 2;
    switch (e) {
      case 'r':
      case 'n':
        keys.push_back(keys::kEnter);
        break;
      case 'e':
        keys.push_back(keys::kEscape);
        break;
      case 'b':
        keys.push_back(keys::kBackspace);
        break;
      case 't':
        keys.push_back(keys::kTab);
        break;
      case '\\':
        keys.push_back(keys::Char('\\'));
        break;
      case 'x': {
        const int hi = i < script.size() ? HexDigit(script[i]) : -1;
        const int lo = i + 1 < script.size() ? HexDigit(script[i + 1]) : -1;
        if (hi < 0 || lo < 0) throw std::invalid_argument("\\x needs two hex digits");
        keys.push_back(keys::Char(static_cast<std::uint8_t>(hi * 16 + lo)));
        i += 2;
        break;
      }
      case '{': {
        const std::size_t close = script.find('}', i);
        if (close == std::string_view::npos) throw std::invalid_argument("\\{ without }");
        keys.push_back(NamedKey(script.substr(i, close - i)));
        i = close + 1;
        break;
      }
      default:
        throw std::invalid_argument(std::string("unknown escape \\") + e);
    }
  }
  return keys;
}

}  // namespace vk
