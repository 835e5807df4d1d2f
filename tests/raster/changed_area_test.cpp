// The changed area a front end repaints: exactly the rectangle around the
// pixels that differ.
#include "raster/changed_area.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vk {
namespace {

TEST(ChangedArea, SamePicturesChangeNothing) {
  const RgbImage a(16, 8);
  EXPECT_EQ(ChangedArea(a, a), std::nullopt);
}

TEST(ChangedArea, IsTheRectangleAroundEveryDifferingPixel) {
  struct Case {
    std::vector<std::pair<int, int>> changed;
    PixelRect area;
  };
  for (const Case& c : {
           Case{{{0, 0}}, {0, 0, 1, 1}},
           Case{{{15, 7}}, {15, 7, 1, 1}},
           Case{{{3, 1}, {9, 5}}, {3, 1, 7, 5}},
           // The leftmost pixel may lie on a lower line than the first change.
           Case{{{9, 1}, {2, 6}, {5, 3}}, {2, 1, 8, 6}},
       }) {
    const RgbImage before(16, 8);
    RgbImage after = before;
    for (const auto& [x, y] : c.changed) after.Set(x, y, Rgb{0, 0, 1});
    EXPECT_EQ(ChangedArea(before, after), c.area) << c.changed.size() << " pixels";
  }
}

TEST(ChangedArea, UnionHoldsBoth) {
  EXPECT_EQ(Union(PixelRect{2, 3, 4, 1}, PixelRect{10, 0, 2, 2}), (PixelRect{2, 0, 10, 4}));
  EXPECT_EQ(Union(PixelRect{1, 1, 8, 8}, PixelRect{2, 2, 1, 1}), (PixelRect{1, 1, 8, 8}));
}

}  // namespace
}  // namespace vk
