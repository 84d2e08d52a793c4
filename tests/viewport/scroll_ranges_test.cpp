// Fitting the view to the client and the scroll ranges that follow.
#include <gtest/gtest.h>

#include "pm/win.h"
#include "view_fixture.h"

namespace {

struct RangeCase {
  const char* name;
  uint64_t lines;
  SHORT cx, cy;
  SHORT vertMax, horzMax;
  int64_t topLineMax;
};

// Cells of 8 x 16 pixels; the dump area is cy - 16 - 2 pixels high.
TEST(ScrollRanges, FollowTheFileAndTheClient) {
  const RangeCase cases[] = {
      {"file fits", 10, 800, 402, 0, 0, 0},
      {"client wider than the line", 100, 700, 418, 75, 0, 75},  // 25 lines visible
      {"client of 40 cells", 100, 320, 418, 75, 36, 75},
      {"client of 40.5 cells counts 41", 100, 324, 418, 75, 35, 75},
      {"partly visible line does not count", 100, 800, 425, 75, 0, 75},
      {"exactly 32767 top lines", 32767 + 25, 800, 418, 32767, 0, 32767},
      {"more lines than the bar has units", 1000000, 800, 418, 32767, 0, 1000000 - 25},
      {"empty file", 0, 800, 418, 0, 0, 0},
      // No whole line fits: the view may still go no further than the last line.
      {"area smaller than one line", 100, 800, 20, 99, 0, 99},
      {"client smaller than the column line", 100, 800, 5, 99, 0, 99},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ViewState v = OpenView(c.lines, 8, 16, c.cx, c.cy);
    EXPECT_EQ(v.vertMax, c.vertMax);
    EXPECT_EQ(v.horzMax, c.horzMax);
    EXPECT_EQ(v.topLineMax, c.topLineMax);
    EXPECT_EQ(v.vertPos, 0);
    EXPECT_EQ(v.horzPos, 0);
    // The invariants of the view.
    EXPECT_EQ(v.viewRect.yTop - v.viewRect.yBottom, v.areaHeight);
    EXPECT_EQ(v.viewRect.yTop, -v.topLine * v.lineHeight);
    EXPECT_EQ(v.viewRect.xRight, std::min<int64_t>(v.clientWidth, 76 * 8));
  }
}

TEST(ScrollRanges, WideLayoutHasEightyCells) {
  // A file above 4 GiB: 80 cells, so a 40-cell client leaves 40 columns.
  const ViewState v = OpenView((uint64_t{5} << 32) / 16, 8, 16, 320, 418);
  EXPECT_EQ(v.layout.lineCells, 80);
  EXPECT_EQ(v.horzMax, 40);
  EXPECT_EQ(v.viewRect.xRight, 320);
}

TEST(ScrollRanges, TallerWindowAtTheEndKeepsTheView) {
  ViewState v = OpenView(100, 8, 16, 800, 418);  // 25 lines, vertMax 75
  MoveViewLines(v, 75);
  ComputeScrollRanges(v);
  ASSERT_EQ(v.vertPos, 75);
  FitViewToClient(v, 800, 818);  // 50 lines visible
  ComputeScrollRanges(v);
  EXPECT_EQ(v.vertPos, 75);
  EXPECT_EQ(v.vertMax, 75);
  EXPECT_EQ(v.viewRect.yTop, -75 * 16);
}

TEST(ScrollRanges, NoFileKeepsTheViewAndGivesNoRange) {
  ViewState v;
  v.charWidth = 8;
  v.lineHeight = 16;
  FitViewToClient(v, 800, 418);
  ComputeScrollRanges(v);
  EXPECT_EQ(v.clientWidth, 800);
  EXPECT_EQ(v.areaHeight, 400);
  EXPECT_EQ(v.viewRect.xRight, 0);
  EXPECT_EQ(v.viewRect.yBottom, 0);
  EXPECT_EQ(v.vertMax, 0);
}

TEST(ScrollRanges, FontSetUpCorrectionThenResizeFitsTheView) {
  // The first WM_SIZE comes with a 1 x 1 cell; the font then corrects the
  // area height and the posted WM_SIZE completes the view.
  ViewState v = OpenView(100, 1, 1, 800, 418);
  EXPECT_EQ(v.areaHeight, 415);
  v.charWidth = 8;
  v.lineHeight = 16;
  v.areaHeight = static_cast<SHORT>(v.areaHeight - (v.lineHeight - 1));
  EXPECT_EQ(v.areaHeight, 400);
  FitViewToClient(v, v.clientWidth, static_cast<SHORT>(v.areaHeight + v.lineHeight + 2));
  ComputeScrollRanges(v);
  EXPECT_EQ(v.areaHeight, 400);
  EXPECT_EQ(v.vertMax, 75);
  EXPECT_EQ(v.viewRect.yBottom, -400);
}

}  // namespace
