// Where a shell-positioned frame goes, and the frame icon's picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win/std_window/std_window.h"
#include "tests/win/control_resources.h"

namespace {

struct ShellCase {
  LONG width, height;
  display::FrameExtents decorations;
};

// Three quarters of the area each way, decorations included, centred.
TEST(ShellPlacement, TakesThreeQuartersOfTheAreaCentred) {
  const ShellCase cases[] = {
      {1024, 768, {1, 1, 20, 5}}, {1920, 1080, {1, 1, 20, 5}}, {2560, 1600, {2, 2, 40, 10}},
      {800, 500, {0, 0, 0, 0}},   {400, 300, {5, 5, 30, 5}},
  };
  for (const ShellCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const win::FramePlacement p = win::ShellPlacement({c.width, c.height, c.decorations});
    const display::FrameExtents& e = c.decorations;
    EXPECT_EQ(p.cx + e.left + e.right, c.width * 3 / 4);
    EXPECT_EQ(p.cy + e.top + e.bottom, c.height * 3 / 4);
    EXPECT_LE(std::abs((p.x - e.left) - (c.width - (p.x + p.cx + e.right))), 1);
    EXPECT_LE(std::abs((p.y - e.bottom) - (c.height - (p.y + p.cy + e.top))), 1);
  }
}

// Decorations larger than three quarters of the area leave the frame a
// pixel, still on the area.
TEST(ShellPlacement, NeverNothingAndNeverLargerThanTheArea) {
  const win::FramePlacement p = win::ShellPlacement({40, 40, {20, 20, 20, 20}});
  EXPECT_EQ(p.cx, 1);
  EXPECT_EQ(p.cy, 1);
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
  // The far corner is in the right half, which the shape leaves out, so its mask is 0.
  EXPECT_EQ(icon->mask.At(31, 31), 0u);
  // The first 100 bytes are too few for the whole picture, and a cut-off icon must be refused, not
  // half read.
  const testres::Bytes part(bytes.begin(), bytes.begin() + 100);
  EXPECT_FALSE(win::ParseIcon(part.data(), part.size()));
}

}  // namespace
