#include "tables/table_rules.h"

namespace vk {

void DrawTableRules(Session& s, int left_x, int right_x, int top_y) {
  if (!ModeClass(s.settings).table_rules) return;
  GraphicsSurface& surface = s.console.surface();
  for (const int y : {top_y, top_y + 5}) surface.DrawLine(Point{left_x, y}, Point{right_x, y});
}

}  // namespace vk
