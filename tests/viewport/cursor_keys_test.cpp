// Where the cursor keys put the cursor.
#include <gtest/gtest.h>

#include "engine/cursor_math.h"
#include "pm/win.h"
#include "view_fixture.h"

namespace {

using Kind = KeyMove::Kind;

struct KeyCase {
  const char* name;
  uint64_t lines;
  int64_t line;
  int32_t column;
  USHORT vk;
  Kind kind;
  // Compared only when kind is kMoveCursor; the zeros in the paging and kNothing rows are fillers,
  // not an expected position.
  int64_t toLine;
  int32_t toColumn;
};

TEST(MoveForKey, EveryKeyWithItsEdges) {
  const KeyCase cases[] = {
      {"page up always pages", 100, 0, 0, VK_PAGEUP, Kind::kPageUp, 0, 0},
      {"page down always pages", 1, 0, 0, VK_PAGEDOWN, Kind::kPageDown, 0, 0},
      {"end", 100, 3, 4, VK_END, Kind::kMoveCursor, 99, 15},
      {"end at the last position", 100, 99, 15, VK_END, Kind::kNothing, 0, 0},
      {"end on the last line", 100, 99, 3, VK_END, Kind::kMoveCursor, 99, 15},
      {"home", 100, 50, 7, VK_HOME, Kind::kMoveCursor, 0, 0},
      {"home at the first byte", 100, 0, 0, VK_HOME, Kind::kNothing, 0, 0},
      {"home on line 0", 100, 0, 5, VK_HOME, Kind::kMoveCursor, 0, 0},
      {"left", 100, 5, 3, VK_LEFT, Kind::kMoveCursor, 5, 2},
      {"left wraps to the line above", 100, 5, 0, VK_LEFT, Kind::kMoveCursor, 4, 15},
      {"left at the first byte", 100, 0, 0, VK_LEFT, Kind::kNothing, 0, 0},
      {"up", 100, 5, 3, VK_UP, Kind::kMoveCursor, 4, 3},
      {"up on line 0", 100, 0, 3, VK_UP, Kind::kNothing, 0, 0},
      {"right", 100, 5, 3, VK_RIGHT, Kind::kMoveCursor, 5, 4},
      {"right wraps to the line below", 100, 4, 15, VK_RIGHT, Kind::kMoveCursor, 5, 0},
      {"right at the last position", 100, 99, 15, VK_RIGHT, Kind::kNothing, 0, 0},
      {"right on the last line walks on", 1, 0, 2, VK_RIGHT, Kind::kMoveCursor, 0, 3},
      {"down", 100, 5, 3, VK_DOWN, Kind::kMoveCursor, 6, 3},
      {"down on the last line", 100, 99, 3, VK_DOWN, Kind::kNothing, 0, 0},
      {"up in a one-line file", 1, 0, 3, VK_UP, Kind::kNothing, 0, 0},
      {"down in a one-line file", 1, 0, 3, VK_DOWN, Kind::kNothing, 0, 0},
      {"end in a one-line file", 1, 0, 2, VK_END, Kind::kMoveCursor, 0, 15},
      {"empty file: down", 0, 0, 0, VK_DOWN, Kind::kNothing, 0, 0},
      {"empty file: right", 0, 0, 0, VK_RIGHT, Kind::kNothing, 0, 0},
      {"empty file: end", 0, 0, 0, VK_END, Kind::kNothing, 0, 0},
      {"empty file: home", 0, 0, 0, VK_HOME, Kind::kNothing, 0, 0},
      {"empty file: left", 0, 0, 0, VK_LEFT, Kind::kNothing, 0, 0},
      {"empty file: up", 0, 0, 0, VK_UP, Kind::kNothing, 0, 0},
      {"a key not in the table", 100, 5, 3, VK_F5, Kind::kNothing, 0, 0},
      {"end in a file of 2^32 lines", uint64_t{1} << 32, 0, 0, VK_END, Kind::kMoveCursor, (int64_t{1} << 32) - 1, 15},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 418 pixels less the 16-pixel column line and 2 more leave 400, or 25 whole lines, and 800
    // pixels hold a full line.
    ViewState v = OpenView(c.lines, 8, 16, 800, 418);
    PlaceCursor(v, c.line, c.column);
    const KeyMove m = MoveForKey(v, c.vk);
    EXPECT_EQ(m.kind, c.kind);
    if (c.kind == Kind::kMoveCursor) {
      EXPECT_EQ(m.to.line, c.toLine);
      EXPECT_EQ(m.to.column, c.toColumn);
    }
  }
}

// One click: how far the view is scrolled, in cells and lines, the point in window pixels with y
// growing upward, and the expected cursor.
struct ClickCase {
  const char* name;
  uint64_t lines;
  SHORT horzPos;
  int64_t top;
  SHORT x, y;
  int64_t line;
  int32_t column;
};

// From the top pixel row the line is top + (399 - y) / 16: y 384 gives 0, 383 gives 1 and 200
// gives 12. Hex cells map to byte (cell - 10) / 3, so cells 19 to 21 are all byte 3, and character
// cells to cell - 59. A point outside these areas leaves that coordinate of the cursor as it was.
TEST(CursorForClick, MapsThePointToLineAndByte) {
  // Cells of 8 x 16, an area of 400 pixels (25 lines) with the column line
  // above it; the cursor starts at line 2, column 5.
  const ClickCase cases[] = {
      {"first hex digit of byte 0, top line", 100, 0, 0, 80, 399, 0, 0},
      {"bottom pixel row of line 0", 100, 0, 0, 80, 384, 0, 0},
      {"top pixel row of line 1", 100, 0, 0, 80, 383, 1, 0},
      {"second hex digit of byte 3", 100, 0, 0, 8 * 20, 399, 0, 3},
      {"the space after byte 3's digits", 100, 0, 0, 8 * 21 + 7, 399, 0, 3},
      {"the space after byte 15 (cell 57)", 100, 0, 0, 8 * 57, 399, 0, 15},
      {"cell 58 keeps the column", 100, 0, 0, 8 * 58, 399, 0, 5},
      {"character of byte 0", 100, 0, 0, 8 * 59, 399, 0, 0},
      {"character of byte 15", 100, 0, 0, 8 * 74 + 7, 399, 0, 15},
      {"cell 75 keeps the column", 100, 0, 0, 8 * 75, 399, 0, 5},
      {"the address keeps the column", 100, 0, 0, 8 * 3, 200, 12, 5},
      {"the column line keeps the line", 100, 0, 0, 8 * 13, 405, 2, 1},
      {"scrolled view: line and column shift", 100, 10, 20, 0, 399, 20, 0},
      {"below the last line selects the last line", 10, 0, 0, 80, 10, 9, 0},
      {"empty file stays on the first position", 0, 0, 0, 80, 300, 2, 5},
      {"a point left of the window (captured) keeps the column", 100, 0, 0, -3, 399, 0, 5},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A scrolled view needs a client narrower than the line.
    ViewState v = OpenView(c.lines, 8, 16, c.horzPos != 0 ? 320 : 800, 418);
    // Both moves take a distance, not a position; they land on horzPos and top because a newly
    // opened view starts at 0. At 320 pixels 40 of the 76 cells show, so up to 36 columns can be
    // scrolled.
    MoveViewColumns(v, c.horzPos);
    MoveViewLines(v, c.top);
    PlaceCursor(v, 2, 5);
    const CursorPos p = CursorForClick(v, c.x, c.y);
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.column, c.column);
  }
}

// Above 4 GiB the address takes four more cells, which moves the hex area from cell 10 to 14 and
// the characters from 59 to 63. Cell 10, byte 0 in the narrow layout, now belongs to the address.
TEST(CursorForClick, WideLayoutMovesTheAreas) {
  // OpenView takes lines, so the 20 GiB size is divided by 16 bytes a line.
  ViewState v = OpenView((uint64_t{5} << 32) / 16, 8, 16, 800, 418);
  // The clicks below are written for this layout and would mean nothing in the narrow one.
  ASSERT_EQ(v.layout.hexStart, 14);
  PlaceCursor(v, 0, 5);
  EXPECT_EQ(CursorForClick(v, 8 * 14, 399).column, 0);
  EXPECT_EQ(CursorForClick(v, 8 * 10, 399).column, 5);  // inside the wider address
  EXPECT_EQ(CursorForClick(v, 8 * 63, 399).column, 0);
  EXPECT_EQ(CursorForClick(v, 8 * 78, 399).column, 15);
}

}  // namespace
