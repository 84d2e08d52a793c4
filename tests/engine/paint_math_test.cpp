// Which part of a region shows dump lines, the first line to read, and the
// cells a line and the column-number line draw.
#include <gtest/gtest.h>

#include "engine/paint_math.h"
#include "engine/viewport_math.h"

namespace {

ViewState View(uint64_t lines, SHORT cx, SHORT cy) {
  ViewState v;
  v.fileHandle = 5;
  v.lineCount = lines;
  v.charWidth = 8;
  v.lineHeight = 16;
  v.descender = 3;
  FitViewToClient(v, cx, cy);
  ComputeScrollRanges(v);
  return v;
}

TEST(DumpPartToPaint, CutToTheViewAndTheEndOfTheDump) {
  ViewState v = View(100, 800, 418);  // area 400, view x 0..608
  DocRect d = DumpPartToPaint(v, RECTL{0, 0, 800, 418});
  EXPECT_EQ(d.xLeft, 0);
  EXPECT_EQ(d.xRight, 608);
  EXPECT_EQ(d.yTop, 0);
  EXPECT_EQ(d.yBottom, -400);
  // A short file: only its lines.
  ViewState s = View(3, 800, 418);
  d = DumpPartToPaint(s, RECTL{0, 0, 800, 418});
  EXPECT_EQ(d.yBottom, -48);
  // A region below the last line is empty: nothing is read.
  d = DumpPartToPaint(s, RECTL{0, 0, 800, 300});
  EXPECT_LE(d.yTop, d.yBottom);
  // A region over the column-number line only is empty too.
  d = DumpPartToPaint(v, RECTL{0, 401, 800, 418});
  EXPECT_LE(d.yTop, d.yBottom);
}

TEST(FirstLineToPaint, TheLineUnderTheRegionsTop) {
  ViewState v = View(100, 800, 418);
  MoveViewLines(v, 10);
  EXPECT_EQ(FirstLineToPaint(v, DumpPartToPaint(v, RECTL{0, 0, 800, 400})), 10);
  EXPECT_EQ(FirstLineToPaint(v, DumpPartToPaint(v, RECTL{0, 0, 800, 384})), 11);  // top edge excluded
  EXPECT_EQ(FirstLineToPaint(v, DumpPartToPaint(v, RECTL{0, 0, 800, 383})), 11);
  EXPECT_EQ(FirstLineToPaint(v, DumpPartToPaint(v, RECTL{0, 0, 800, 16})), 34);
}

TEST(CellsToDraw, FromTheFirstTouchedCellToTheViewsRightEdge) {
  ViewState v = View(100, 320, 418);  // 40 cells
  EXPECT_EQ(DumpCellsToDraw(v, 0).first, 0);
  EXPECT_EQ(DumpCellsToDraw(v, 0).count, 40);
  EXPECT_EQ(DumpCellsToDraw(v, 100).first, 12);
  EXPECT_EQ(DumpCellsToDraw(v, 100).count, 28);
  MoveViewColumns(v, 36);  // view cells 36-75
  EXPECT_EQ(DumpCellsToDraw(v, 36 * 8).count, 40);
  // The header starts a cell earlier where its half-cell shift needs it.
  EXPECT_EQ(HeaderCellsToDraw(v, 0).first, 35);
  EXPECT_EQ(HeaderCellsToDraw(v, 0).count, 41);
  EXPECT_EQ(HeaderCellsToDraw(v, 8).first, 36);
  ViewState w = View(100, 800, 418);
  EXPECT_EQ(HeaderCellsToDraw(w, 0).first, 0);
  EXPECT_EQ(HeaderCellsToDraw(w, 0).count, 76);
}

}  // namespace
