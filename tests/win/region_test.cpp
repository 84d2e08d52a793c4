// The rectangle-list region: what it covers, whatever the order of edits.
#include <gtest/gtest.h>

#include "platform/win/region.h"

namespace {

using win::Region;

// Asks about each point of the half-open area separately. A point counts once however many
// rectangles hold it, so comparing the result with Area() brings double counting to light.
long long CountCovered(const Region& r, RECTL area) {
  long long n = 0;
  for (LONG y = area.yBottom; y < area.yTop; ++y)
    for (LONG x = area.xLeft; x < area.xRight; ++x) n += r.Contains(x, y) ? 1 : 0;
  return n;
}

// Compares each pair once. A region of no rectangles or one passes.
bool NoOverlap(const Region& r) {
  const auto& rects = r.Rects();
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      if (!win::RectEmpty(win::RectIntersect(rects[i], rects[j]))) return false;
  return true;
}

// The squares share {3, 3, 6, 6}, 9 points, so the union is 63.
TEST(Region, OverlappingAdditionsCoverTheirUnionOnce) {
  Region r;
  r.Add({0, 0, 6, 6});
  r.Add({3, 3, 9, 9});
  EXPECT_TRUE(NoOverlap(r));
  EXPECT_EQ(r.Area(), 36 + 36 - 9);
  EXPECT_EQ(CountCovered(r, {0, 0, 10, 10}), r.Area());
  EXPECT_EQ(r.Complexity(), RGN_COMPLEX);
  EXPECT_EQ(r.Bounds().xRight, 9);
}

// Leaves a frame 2 wide with 64 points; (1, 5) is in its left side.
TEST(Region, SubtractingTheMiddleLeavesAFrame) {
  Region r(RECTL{0, 0, 10, 10});
  r.Subtract(RECTL{2, 2, 8, 8});
  EXPECT_TRUE(NoOverlap(r));
  EXPECT_EQ(r.Area(), 100 - 36);
  EXPECT_FALSE(r.Contains(5, 5));
  EXPECT_TRUE(r.Contains(1, 5));
}

// Ten separate additions must end as one rectangle, not ten.
TEST(Region, AdjacentStripsMergeIntoOneRectangle) {
  Region r;
  for (LONG y = 0; y < 10; ++y) r.Add(RECTL{0, y, 10, y + 1});
  EXPECT_EQ(r.Complexity(), RGN_RECT);
  EXPECT_EQ(r.Area(), 100);
}

// The intersection is {5, 0, 10, 5}, and the offset makes it {6, 2, 11, 7}. Subtracting its own
// bounds empties it.
TEST(Region, IntersectAndOffset) {
  Region r(RECTL{0, 0, 10, 10});
  r.Intersect(RECTL{5, -5, 20, 5});
  r.Offset(1, 2);
  ASSERT_EQ(r.Complexity(), RGN_RECT);
  RECTL b = r.Bounds();
  EXPECT_EQ(b.xLeft, 6);
  EXPECT_EQ(b.yBottom, 2);
  EXPECT_EQ(b.xRight, 11);
  EXPECT_EQ(b.yTop, 7);
  r.Subtract(b);
  EXPECT_TRUE(r.Empty());
  EXPECT_EQ(r.Complexity(), RGN_NULL);
}

}  // namespace
