// A run's keys written as a key script and read back: the page's link and
// the soak's replay line rest on getting the same keys again.
#include "frontends/headless/key_script_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontends/headless/key_script.h"

namespace vk {
namespace {

TEST(KeyScriptText, EveryKeyComesBackFromItsText) {
  std::vector<Key> all;
  for (int code = 0; code < 256; ++code) all.push_back(keys::Char(static_cast<std::uint8_t>(code)));
  for (Key named : {keys::kEnter, keys::kEscape, keys::kBackspace, keys::kTab, keys::kLeft,
                    keys::kRight, keys::kUp, keys::kDown, keys::kHome, keys::kEnd, keys::kDelete}) {
    all.push_back(named);
  }
  for (int n = 1; n <= 12; ++n) all.push_back(keys::Function(n));
  EXPECT_EQ(ParseKeyScript(KeyScriptText(all)), all);
}

TEST(KeyScriptText, ReadsAsTyped) {
  EXPECT_EQ(KeyScriptText(ParseKeyScript("1\r3.5E6\r")), "1\\r3.5E6\\r");
  // A quote and a backslash are escaped, so the text stands in a shell's
  // single quotes.
  EXPECT_EQ(KeyScriptText(ParseKeyScript("'\\\\")), "\\x27\\\\");
}

}  // namespace
}  // namespace vk
