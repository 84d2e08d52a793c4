// The cursor's rectangles and the shift that brings it into view.
#include <gtest/gtest.h>

#include "pm/win.h"
#include "view_fixture.h"

namespace {

TEST(CursorInversion, HexPairAndCharacterCellOneWider) {
  ViewState v = OpenView(100, 8, 16, 800, 418);
  PlaceCursor(v, 1, 2);
  const CursorInversion inv = CursorInversionRects(v);
  ASSERT_TRUE(inv.hexVisible);
  ASSERT_TRUE(inv.chrVisible);
  // Line 1 spans window y 368..384.
  EXPECT_EQ(inv.hex.xLeft, 8 * 16);
  EXPECT_EQ(inv.hex.xRight, 8 * 18);
  EXPECT_EQ(inv.hex.yBottom, 368);
  EXPECT_EQ(inv.hex.yTop, 384);
  EXPECT_EQ(inv.chr.xLeft, 8 * 61);
  EXPECT_EQ(inv.chr.xRight, 8 * 62 + 1);
  EXPECT_EQ(inv.chr.yBottom, 368);
  EXPECT_EQ(inv.chr.yTop, 384);
  EXPECT_EQ(CursorHexRect(v).yBottom, -32);
}

TEST(CursorInversion, ClippedToTheView) {
  ViewState v = OpenView(100, 8, 16, 320, 418);  // 40 cells: the character area is out of view
  PlaceCursor(v, 0, 0);
  CursorInversion inv = CursorInversionRects(v);
  EXPECT_TRUE(inv.hexVisible);
  EXPECT_FALSE(inv.chrVisible);
  // A cursor on a line above the view shows nothing: never the column line.
  MoveViewLines(v, 3);
  inv = CursorInversionRects(v);
  EXPECT_FALSE(inv.hexVisible);
  EXPECT_FALSE(inv.chrVisible);
  // A line half under the bottom edge shows its upper part only.
  ViewState w = OpenView(100, 8, 16, 800, 410);  // area 392: line 24 has 8 pixels
  PlaceCursor(w, 24, 0);
  inv = CursorInversionRects(w);
  ASSERT_TRUE(inv.hexVisible);
  EXPECT_EQ(inv.hex.yBottom, 0);
  EXPECT_EQ(inv.hex.yTop, 8);
  EXPECT_EQ(inv.chr.yBottom, 0);
}

TEST(ShiftToShowCursor, NothingWhenVisible) {
  ViewState v = OpenView(100, 8, 16, 800, 418);
  PlaceCursor(v, 24, 15);
  const ViewShift s = ShiftToShowCursor(v);
  EXPECT_EQ(s.dx, 0);
  EXPECT_EQ(s.dy, 0);
}

TEST(ShiftToShowCursor, EndPutsTheLastLineLowestWhollyVisible) {
  ViewState v = OpenView(1000, 8, 16, 800, 410);  // area 392: 24 whole lines and a half
  PlaceCursor(v, 999, 15);
  ApplyViewShift(v, ShiftToShowCursor(v));
  EXPECT_EQ(v.topLine, 1000 - 24);
  EXPECT_EQ(v.vertPos, 976);
  EXPECT_GE(v.cursorRect.yBottom, v.viewRect.yBottom);
  EXPECT_LT(v.cursorRect.yBottom - 16, v.viewRect.yBottom);
  EXPECT_EQ(v.viewRect.yTop, -976 * 16);
}

TEST(ShiftToShowCursor, HomeAfterScrollingRightStopsAtCell10) {
  ViewState v = OpenView(1000, 8, 16, 320, 418);
  MoveViewColumns(v, 36);
  MoveViewLines(v, 500);
  PlaceCursor(v, 0, 0);
  ApplyViewShift(v, ShiftToShowCursor(v));
  EXPECT_EQ(v.topLine, 0);
  EXPECT_EQ(v.horzPos, 10);
  EXPECT_EQ(v.viewRect.xLeft, 80);
  EXPECT_EQ(v.viewRect.xRight, 400);
}

TEST(ShiftToShowCursor, RoundsToWholeCellsAndLines) {
  // A view 1.5 cells past the cursor's right edge needs 2 whole cells.
  ViewState v = OpenView(100, 8, 16, 8 * 20 + 4, 418);
  PlaceCursor(v, 0, 3);  // hex cells 19-20, view 0-20.5 cells
  const ViewShift s = ShiftToShowCursor(v);
  EXPECT_EQ(s.dx, -8);
  EXPECT_EQ(s.dy, 0);
  ViewState w = OpenView(100, 8, 16, 800, 418 - 5);  // area 395
  PlaceCursor(w, 24, 0);  // 5 pixels of it below the view
  EXPECT_EQ(ShiftToShowCursor(w).dy, 16);
}

TEST(ShiftToShowCursor, WorksFarBeyond32BitCoordinates) {
  const uint64_t lines = uint64_t{10} << 30;  // a 160 GiB file
  ViewState v = OpenView(lines, 8, 16, 800, 418);
  PlaceCursor(v, static_cast<int64_t>(lines) - 1, 15);
  ApplyViewShift(v, ShiftToShowCursor(v));
  EXPECT_EQ(v.topLine, static_cast<int64_t>(lines) - 25);
  EXPECT_EQ(v.vertPos, 32767);
  EXPECT_EQ(v.viewRect.yBottom, -static_cast<int64_t>(lines) * 16);
}

TEST(ShiftToShowLines, DownAsFarAsTheLinesNeedAndTheFirstAllows) {
  struct Case {
    const char* what;
    int64_t top, first, last;
    int64_t newTop;
  };
  // 24 whole lines in view (area 392), of a 1000-line file.
  const Case cases[] = {
      {"already in view", 0, 5, 23, 0},
      {"one line below", 0, 23, 24, 1},
      {"far below", 100, 500, 502, 479},
      {"more lines than the view holds: the first at the top", 0, 20, 60, 20},
      {"at the end of the file", 960, 980, 999, 976},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewState v = OpenView(1000, 8, 16, 800, 410);
    MoveViewLines(v, c.top);
    ApplyViewShift(v, ShiftToShowLines(v, c.first, c.last));
    EXPECT_EQ(v.topLine, c.newTop);
  }
}

}  // namespace
