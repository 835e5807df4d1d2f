#include "frontends/headless/key_script_text.h"

#include <array>
#include <cstdio>
#include <utility>

namespace vk {
namespace {

constexpr std::array<std::pair<Key, const char*>, 11> kNamed = {{
    {keys::kEnter, "\\r"},
    {keys::kEscape, "\\e"},
    {keys::kBackspace, "\\b"},
    {keys::kTab, "\\t"},
    {keys::kLeft, "\\{left}"},
    {keys::kRight, "\\{right}"},
    {keys::kUp, "\\{up}"},
    {keys::kDown, "\\{down}"},
    {keys::kHome, "\\{home}"},
    {keys::kEnd, "\\{end}"},
    {keys::kDelete, "\\{del}"},
}};

std::string One(Key key) {
  for (const auto& [named, text] : kNamed) {
    if (key == named) return text;
  }
  char buffer[16];
  // Code 0 with no scan code is the NUL character a script writes \x00,
  // not an extended key.
  if (key.extended() && key.scan != 0) {
    for (int n = 1; n <= 12; ++n) {
      if (key == keys::Function(n)) {
        std::snprintf(buffer, sizeof buffer, "\\{f%d}", n);
        return buffer;
      }
    }
    // Not a key a script can name; the soak does not type such keys.
    std::snprintf(buffer, sizeof buffer, "\\{scan%u}", static_cast<unsigned>(key.scan));
    return buffer;
  }
  if (key.code == '\\') return "\\\\";
  if (key.code >= 32 && key.code < 127 && key.code != '\'') {
    return std::string(1, static_cast<char>(key.code));
  }
  std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(key.code));
  return buffer;
}

}  // namespace

std::string KeyScriptText(std::span<const Key> keys) {
  std::string script;
  for (Key key : keys) script += One(key);
  return script;
}

}  // namespace vk
