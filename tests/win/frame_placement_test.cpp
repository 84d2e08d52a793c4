// Where a shell-positioned frame goes, and the frame icon's picture.
#include <gtest/gtest.h>

#include "platform/win/std_window/std_window.h"
#include "tests/win/control_resources.h"

namespace {

TEST(ShellPlacement, CentredAndWideEnoughForTheDump) {
  const auto p = win::ShellPlacement(1024, 768, 96, 16);
  // 80 cells of 7 pixels (8 points at 96 dpi), the bar and a little room.
  EXPECT_GE(p.cx, 76 * 7 + 16);
  EXPECT_LE(p.cx, 1024);
  EXPECT_EQ(p.x, (1024 - p.cx) / 2);
  EXPECT_EQ(p.y, (768 - p.cy) / 2);
  EXPECT_GT(p.cy, 768 / 2);
}

TEST(ShellPlacement, NeverLargerThanTheScreen) {
  const auto p = win::ShellPlacement(400, 300, 192, 16);
  EXPECT_LE(p.cx, 400 * 9 / 10);
  EXPECT_LE(p.cy, 300 * 9 / 10);
  EXPECT_GE(p.x, 0);
  EXPECT_GE(p.y, 0);
}

TEST(Icon, ParsesMasksAndColours) {
  // A 32 x 32 icon whose left half shows.
  const testres::Bytes bytes = testres::IconBytes(32, [](int x, int) { return x < 16; });
  const auto icon = win::ParseIcon(bytes.data(), bytes.size());
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->color.Width(), 32);
  ASSERT_EQ(icon->color.Height(), 32);
  EXPECT_EQ(icon->mask.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(icon->color.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(icon->mask.At(31, 31), 0u);
  const testres::Bytes part(bytes.begin(), bytes.begin() + 100);
  EXPECT_FALSE(win::ParseIcon(part.data(), part.size()));
}

}  // namespace
