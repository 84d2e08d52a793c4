// Where a shell-positioned frame goes, and the frame icon's picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win/std_window/std_window.h"
#include "tests/win/control_resources.h"

namespace {

// Checks win::ShellPlacement on screens of several sizes and resolutions, and win::ParseIcon on a
// generated icon. SizesFor turns a screen into the measurements the placement needs, scaling bars
// and menu with the resolution. The checks then work out the expected size and margins on their
// own. Coordinates have y growing upwards, so the bottom decoration lies below p.y.
struct ShellCase {
  LONG width, height, dpi;
  bool fortyLines;  // the area has room for 40 dump lines
};

win::ShellSizes SizesFor(const ShellCase& c) {
  win::ShellSizes s;
  s.areaWidth = c.width;
  s.areaHeight = c.height;
  // One pixel at each side, 20 above and 5 below, the same numbers the checks write out.
  s.decorations = {1, 1, 20, 5};
  s.cell = win::DumpCellEstimate(c.dpi, c.dpi);
  // 16 pixels at 96 dpi, 32 at 192.
  const LONG bar = 16 * c.dpi / 96;
  s.vertScrollWidth = s.horzScrollHeight = bar;
  s.menuHeight = 20 * c.dpi / 96;
  return s;
}

TEST(ShellPlacement, FitsTheDumpAndKeepsTheDecoratedFrameOnTheArea) {
  const ShellCase cases[] = {
      {1024, 768, 96, false}, {1280, 1024, 96, true}, {1920, 1080, 96, true},
      {2560, 1600, 192, false}, {2560, 2048, 192, true}, {800, 500, 96, false},
  };
  for (const ShellCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dpi));
    const win::ShellSizes s = SizesFor(c);
    const win::FramePlacement p = win::ShellPlacement(s);
    // The client beside the bar holds the 76 cells of a line.
    EXPECT_GE(p.cx - s.vertScrollWidth, 76 * s.cell.cx);
    const LONG fortyLines = s.menuHeight + 41 * s.cell.cy + 2 + s.horzScrollHeight;
    if (c.fortyLines) {
      EXPECT_EQ(p.cy, fortyLines);
    } else {
      // Without room for forty lines the height is three fifths of the area, unless the
      // decorations leave less: for 800 x 500 that is min(475, 300) = 300.
      EXPECT_EQ(p.cy, std::min(c.height - 20 - 5, c.height * 3 / 5));
    }
    // The whole frame, decorations included, on the area and centred.
    EXPECT_GE(p.x - 1, 0);
    EXPECT_LE(p.x + p.cx + 1, c.width);
    EXPECT_GE(p.y - 5, 0);
    EXPECT_LE(p.y + p.cy + 20, c.height);
    // An odd number of spare pixels can't be split evenly, so the two margins may differ by one.
    EXPECT_LE(std::abs((p.x - 1) - (c.width - (p.x + p.cx + 1))), 1);
    EXPECT_LE(std::abs((p.y - 5) - (c.height - (p.y + p.cy + 20))), 1);
  }
}

TEST(ShellPlacement, NeverLargerThanTheArea) {
  win::ShellSizes s = SizesFor({400, 300, 192, false});
  const win::FramePlacement p = win::ShellPlacement(s);
  // The width fills the area: 400 less one decoration pixel on each side is 398.
  EXPECT_EQ(p.cx + 2, 400);
  EXPECT_EQ(p.cy, 300 * 3 / 5);
  EXPECT_EQ(p.x, 1);
  // The height is 180, so 300 - 25 - 180 = 95 is spare; half of it, 47, plus the bottom decoration
  // of 5 gives 52.
  EXPECT_EQ(p.y, (300 - 25 - p.cy) / 2 + 5);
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
