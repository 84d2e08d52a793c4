// The 16-bit vertical bar over files of any number of lines.
#include "engine/scroll_mapping.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollMapping, SmallRangesAreTheLinesThemselves) {
  for (int64_t topMax : {0, 1, 100, 32767}) {
    EXPECT_EQ(ScrollMaxFor(topMax), topMax);
    for (int64_t line : {int64_t{0}, topMax / 2, topMax}) {
      EXPECT_EQ(ScrollPosFor(line, topMax), line);
      EXPECT_EQ(LineForScrollPos(static_cast<SHORT>(line), topMax), line);
    }
  }
}

TEST(ScrollMapping, LargeRangesScaleOntoTheWholeBar) {
  const int64_t cases[] = {32768, 100000, 671088640 /* 10 GiB */, int64_t{1} << 40};
  for (int64_t topMax : cases) {
    SCOPED_TRACE(topMax);
    EXPECT_EQ(ScrollMaxFor(topMax), 32767);
    // The ends of the bar are the first and the last top line.
    EXPECT_EQ(LineForScrollPos(0, topMax), 0);
    EXPECT_EQ(LineForScrollPos(32767, topMax), topMax);
    EXPECT_EQ(ScrollPosFor(0, topMax), 0);
    EXPECT_EQ(ScrollPosFor(topMax, topMax), 32767);
    EXPECT_EQ(ScrollPosFor(topMax / 2, topMax), 16384);
    // Every position comes back from the line it stands for, and lines grow
    // with positions.
    int64_t previous = -1;
    for (int pos = 0; pos <= 32767; pos += 4095) {
      const int64_t line = LineForScrollPos(static_cast<SHORT>(pos), topMax);
      EXPECT_GT(line, previous);
      EXPECT_EQ(ScrollPosFor(line, topMax), pos);
      previous = line;
    }
  }
}

TEST(ScrollMapping, OutOfRangeValuesAreClamped) {
  EXPECT_EQ(ScrollPosFor(-5, 1000), 0);
  EXPECT_EQ(ScrollPosFor(5000, 1000), 1000);
  EXPECT_EQ(LineForScrollPos(-1, 1000), 0);
  EXPECT_EQ(LineForScrollPos(2000, 1000), 1000);
  EXPECT_EQ(ScrollMaxFor(-3), 0);
}

}  // namespace
