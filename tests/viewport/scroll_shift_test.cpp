// The shifts that scroll commands ask for, and moving the view by them.
#include <gtest/gtest.h>

#include "engine/scroll_mapping.h"
#include "pm/win.h"
#include "view_fixture.h"

namespace {

struct VertCase {
  const char* name;
  int64_t top;
  USHORT command;
  SHORT slider;
  int64_t d;
};

TEST(VertShift, CommandsAndClamps) {
  // 100 lines, 25 visible: top lines 0..75.
  const VertCase cases[] = {
      {"line down", 0, SB_LINEDOWN, 0, 1},
      {"line up at the top", 0, SB_LINEUP, 0, 0},
      {"line up", 10, SB_LINEUP, 0, -1},
      {"page down", 0, SB_PAGEDOWN, 0, 25},
      {"page down clamped at the end", 60, SB_PAGEDOWN, 0, 15},
      {"page up clamped at the top", 10, SB_PAGEUP, 0, -10},
      {"line down at the end", 75, SB_LINEDOWN, 0, 0},
      {"slider track", 10, SB_SLIDERTRACK, 40, 30},
      {"slider track beyond the range", 10, SB_SLIDERTRACK, 200, 65},
      {"slider position does nothing", 10, SB_SLIDERPOSITION, 40, 0},
      {"end scroll does nothing", 10, SB_ENDSCROLL, 40, 0},
      {"unknown command does nothing", 10, 99, 40, 0},
  };
  for (const VertCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState v = OpenView(100, 8, 16, 800, 418);
    MoveViewLines(v, c.top);
    EXPECT_EQ(VertShift(v, c.command, c.slider), c.d);
  }
}

TEST(VertShift, PageIsAtLeastOneLine) {
  ViewState v = OpenView(100, 8, 16, 800, 25);  // area of 7 pixels
  EXPECT_EQ(VertShift(v, SB_PAGEDOWN, 0), 1);
}

TEST(VertShift, ScaledBarReachesEveryLine) {
  const int64_t lines = 10'000'000;
  ViewState v = OpenView(lines, 8, 16, 800, 418);
  const int64_t last = lines - 25;
  ASSERT_EQ(v.topLineMax, last);
  // The slider's end is the last top line, its start the first.
  MoveViewLines(v, VertShift(v, SB_SLIDERTRACK, 32767));
  EXPECT_EQ(v.topLine, last);
  EXPECT_EQ(v.vertPos, 32767);
  MoveViewLines(v, VertShift(v, SB_SLIDERTRACK, 0));
  EXPECT_EQ(v.topLine, 0);
  // Arrows move by single lines even where the bar cannot show the change.
  MoveViewLines(v, VertShift(v, SB_LINEDOWN, 0));
  EXPECT_EQ(v.topLine, 1);
  EXPECT_EQ(v.vertPos, 0);
  // Paging walks to the very end.
  MoveViewLines(v, last - 30);
  while (int64_t d = VertShift(v, SB_PAGEDOWN, 0)) MoveViewLines(v, d);
  EXPECT_EQ(v.topLine, last);
  // A slider event at the position the bar already shows does not jump.
  MoveViewLines(v, 12345 - v.topLine);
  EXPECT_EQ(VertShift(v, SB_SLIDERTRACK, v.vertPos), 0);
  EXPECT_EQ(v.vertPos, ScrollPosFor(12345, last));
}

struct HorzCase {
  const char* name;
  SHORT pos;
  USHORT command;
  SHORT slider;
  int64_t d;
};

TEST(HorzShift, CommandsAndClamps) {
  // A client of 40 cells: horzMax 36.
  const HorzCase cases[] = {
      {"line right", 0, SB_LINERIGHT, 0, 1},
      {"line left at the start", 0, SB_LINELEFT, 0, 0},
      {"page right is 8", 0, SB_PAGERIGHT, 0, 8},
      {"last page right is 4", 32, SB_PAGERIGHT, 0, 4},
      {"page left", 20, SB_PAGELEFT, 0, -8},
      {"page left clamped", 3, SB_PAGELEFT, 0, -3},
      {"slider", 5, SB_SLIDERTRACK, 30, 25},
      {"slider beyond", 5, SB_SLIDERTRACK, 99, 31},
      {"other command", 5, SB_ENDSCROLL, 30, 0},
  };
  for (const HorzCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState v = OpenView(100, 8, 16, 320, 418);
    ASSERT_EQ(v.horzMax, 36);
    MoveViewColumns(v, c.pos);
    EXPECT_EQ(HorzShift(v, c.command, c.slider), c.d);
  }
}

TEST(MoveView, KeepsTheInvariants) {
  ViewState v = OpenView(100, 8, 16, 320, 418);
  MoveViewLines(v, 7);
  MoveViewColumns(v, 36);
  EXPECT_EQ(v.viewRect.yTop, -7 * 16);
  EXPECT_EQ(v.viewRect.yBottom, -7 * 16 - 400);
  EXPECT_EQ(v.vertPos, 7);
  EXPECT_EQ(v.horzPos, 36);
  EXPECT_EQ(v.viewRect.xLeft, 36 * 8);
  EXPECT_EQ(v.viewRect.xRight, 76 * 8);
}

TEST(CursorAfterVertScroll, KeepsItsRowAndStaysOnTheFile) {
  ViewState v = OpenView(100, 8, 16, 800, 418);
  PlaceCursor(v, 0, 3);
  MoveViewLines(v, 1);
  EXPECT_TRUE(CursorOutsideHeight(v));
  EXPECT_EQ(CursorLineAfterVertScroll(v, 1), 1);
  // A cursor left below the view of a smaller window never leaves the file.
  PlaceCursor(v, 99, 3);
  EXPECT_EQ(CursorLineAfterVertScroll(v, 5), 99);
  PlaceCursor(v, 2, 3);
  EXPECT_EQ(CursorLineAfterVertScroll(v, -5), 0);
  // In the middle of the view the cursor is not outside.
  PlaceCursor(v, 10, 3);
  EXPECT_FALSE(CursorOutsideHeight(v));
}

struct ColumnCase {
  const char* name;
  SHORT clientCells;
  SHORT horzPos;
  int32_t column;
  int32_t expected;
};

TEST(CursorAfterHorzScroll, GoesToTheNearestVisibleByte) {
  // Cells of 8 pixels; hex of byte b at cells 10 + 3b, 11 + 3b; character at 59 + b.
  const ColumnCase cases[] = {
      {"cursor left of the view", 20, 20, 0, 4},     // cells 20-39: byte 4 (22-23) first whole pair
      {"cursor right of the view", 20, 0, 15, 2},    // cells 0-19: bytes 0-2 (10-17); byte 3 at 19-20 cut
      {"visible cursor stays", 20, 10, 6, 6},        // cells 10-29
      {"only characters visible", 20, 56, 3, 3},     // cells 56-75: characters 59-74
      {"only characters visible, far left", 10, 66, 0, 7},  // cells 66-75: characters 66-74 = bytes 7-15
      {"nothing of a byte visible", 1, 5, 9, 0},     // a one-cell view on the address
      {"one cell inside the hex area", 1, 30, 9, 6}, // cell 30 belongs to byte 6
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState v = OpenView(100, 8, 16, static_cast<SHORT>(c.clientCells * 8), 418);
    MoveViewColumns(v, c.horzPos);
    PlaceCursor(v, 0, c.column);
    const int32_t column = CursorColumnAfterHorzScroll(v);
    EXPECT_EQ(column, c.expected);
    EXPECT_GE(column, 0);
    EXPECT_LE(column, 15);
  }
  // A view narrower than a cell on a character cell: the byte of that cell.
  ViewState v = OpenView(100, 8, 16, 4, 418);
  MoveViewColumns(v, 62);  // character cell of byte 3
  PlaceCursor(v, 0, 9);
  EXPECT_EQ(CursorColumnAfterHorzScroll(v), 3);
}

}  // namespace
