// The shape every sub-menu shares: clear the screen, its lines, a single
// key (or, for one menu, a typed line), the not-an-option screen for a
// choice outside its entries, and the jump to the chosen screen. The last
// entry is always the main menu.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/session.h"

namespace vk {

struct SubMenu {
  std::span<const TextAt> lines;
  // Entry k opens entries[k - 1]; a null entry goes to the main menu.
  std::span<const Screen> entries;
  // A key outside the entries shows the not-an-option screen, unless the
  // menu simply draws itself again.
  bool silent_redraw = false;
  // A menu whose selection is typed as a line (ended with Enter) asks with
  // this prompt, "?" and a blank; without it the selection is one key.
  std::optional<TextAt> entry_prompt = std::nullopt;
};

Route RunSubMenu(Session& s, const SubMenu& menu);

}  // namespace vk
