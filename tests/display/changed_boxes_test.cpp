// The changed parts of a surface kept as a few boxes.
#include "platform/display/changed_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using display::Box;
using display::ChangedBoxes;

// The order in which boxes are kept is not part of what is tested, so they are sorted as the table
// lists them.
std::vector<Box> Boxes(const ChangedBoxes& c) {
  std::vector<Box> boxes;
  for (size_t i = 0; i < c.Count(); ++i) boxes.push_back(c[i]);
  std::sort(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.left != b.left ? a.left < b.left : a.top < b.top; });
  return boxes;
}

TEST(ChangedBoxes, KeepsApartWhatOneBoxWouldHoldWithPixelsOfNeither) {
  // Two boxes join when their union adds no pixel: {0,0,10,10} and {10,0,20,10} cover 200, as does
  // {0,0,20,10}. The crossing pair covers 56 (40 + 20 - 4 shared) but its union 200, so both stay.
  // One join can allow another: {0,5,10,10} makes the first box {0,0,10,10}, which then meets
  // {0,10,10,20}.
  const struct {
    const char* name;
    std::vector<Box> added;
    std::vector<Box> kept;  // by left, then top
  } cases[] = {
      {"nothing", {}, {}},
      {"an empty box adds nothing", {{5, 5, 5, 9}}, {}},
      {"one", {{0, 0, 10, 10}}, {{0, 0, 10, 10}}},
      {"held inside another", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
      {"side by side, as high", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"lines at the left, a pane at the right, a status line below",
       {{0, 0, 500, 2100}, {3500, 0, 3840, 2100}, {0, 2100, 3840, 2160}},
       {{0, 0, 500, 2100}, {0, 2100, 3840, 2160}, {3500, 0, 3840, 2100}}},
      {"two that grew into one hold a third", {{0, 0, 10, 5}, {0, 10, 10, 20}, {0, 5, 10, 10}}, {{0, 0, 10, 20}}},
      {"crossing boxes stay two", {{0, 4, 20, 6}, {9, 0, 11, 10}}, {{0, 4, 20, 6}, {9, 0, 11, 10}}},
      {"past four, the two closest become one",
       {{0, 0, 2, 2}, {100, 0, 102, 2}, {0, 100, 2, 102}, {100, 100, 102, 102}, {4, 0, 6, 2}},
       {{0, 0, 6, 2}, {0, 100, 2, 102}, {100, 0, 102, 2}, {100, 100, 102, 102}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChangedBoxes changed;
    Box all;
    for (const Box& b : c.added) {
      changed.Add(b);
      // An empty box such as {5,5,5,9}, which has no width, must not stretch the expected bounds.
      if (!b.Empty()) all = all.Union(b);
    }
    EXPECT_EQ(Boxes(changed), c.kept);
    EXPECT_EQ(changed.Empty(), c.kept.empty());
    EXPECT_EQ(changed.Bounds(), all);
    EXPECT_LE(changed.Count(), ChangedBoxes::kMost);
  }
}

// However many boxes come, every pixel of each is in a kept box.
TEST(ChangedBoxes, EveryChangedPixelStaysInAKeptBox) {
  ChangedBoxes changed;
  std::vector<Box> added;
  for (int i = 0; i < 40; ++i) {
    // The factors scatter the boxes and make them 1 to 7 wide and 1 to 5 high; i = 10 gives
    // {70,130,74,131}.
    const Box b{(i * 37) % 300, (i * 53) % 200, (i * 37) % 300 + 1 + i % 7, (i * 53) % 200 + 1 + i % 5};
    changed.Add(b);
    added.push_back(b);
  }
  ASSERT_LE(changed.Count(), ChangedBoxes::kMost);
  for (const Box& b : added) {
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = b.left; x < b.right; ++x) {
        bool held = false;
        // Right and bottom are exclusive, as in the loops over the added box; one box holding the
        // pixel is enough.
        for (size_t i = 0; i < changed.Count(); ++i)
          held = held || (x >= changed[i].left && x < changed[i].right && y >= changed[i].top && y < changed[i].bottom);
        ASSERT_TRUE(held) << x << "," << y;
      }
  }
  changed.Clear();
  EXPECT_TRUE(changed.Empty());
}

}  // namespace
