// WinScrollWindow: the pixels move, exactly the uncovered strip is
// invalidated, and the pending update region moves along.
#include "tests/fixtures/named_cases.h"
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

// Each row y of the 10 x 10 window in its own colour, each column x in
// the green channel, so every pixel is unique.
display::Pixel PatternAt(LONG x, LONG y) { return static_cast<display::Pixel>(((y + 1) * 20) << 16 | (x + 1) * 20 << 8); }

class ScrollTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    w_ = TopLevel(0, 0, 10, 10, CLR_WHITE);
    // The first paint has to be over before the pattern is drawn, or it would cover the pattern in
    // white.
    Pump();
    HPS hps = WinGetPS(w_);
    // Makes the pattern values count as RGB colours; with the default table they would be taken as
    // indices.
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    for (LONG y = 0; y < 10; ++y)
      for (LONG x = 0; x < 10; ++x) {
        RECTL px{x, y, x + 1, y + 1};
        WinFillRect(hps, &px, static_cast<COLOR>(PatternAt(x, y)));
      }
    WinReleasePS(hps);
  }
  HWND w_ = NULLHANDLE;
};

// A positive dy moves the pixels up and a positive dx moves them right, as y counts from the
// bottom. The field uncovered is the strip left behind: for dy = 2 it is rows 0-1.
struct ScrollCase {
  const char* name;
  SHORT dx, dy;
  RECTL uncovered;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class ScrollCases : public ScrollTest, public ::testing::WithParamInterface<ScrollCase> {};

// The strip is checked three times: as the rectangle the call returns, as the window's pending
// update region, and as the size of the paint that follows.
TEST_P(ScrollCases, MovesPixelsAndInvalidatesTheUncoveredStrip) {
  const ScrollCase& c = GetParam();
  RECTL update{};
  SHORT kind = WinScrollWindow(w_, c.dx, c.dy, nullptr, nullptr, NULLHANDLE, &update, SW_INVALIDATERGN);
  EXPECT_EQ(kind, RGN_RECT);
  EXPECT_EQ(update.xLeft, c.uncovered.xLeft);
  EXPECT_EQ(update.yBottom, c.uncovered.yBottom);
  EXPECT_EQ(update.xRight, c.uncovered.xRight);
  EXPECT_EQ(update.yTop, c.uncovered.yTop);
  RECTL pending{};
  ASSERT_TRUE(WinQueryUpdateRect(w_, &pending));
  EXPECT_EQ(pending.xLeft, c.uncovered.xLeft);
  EXPECT_EQ(pending.yBottom, c.uncovered.yBottom);
  EXPECT_EQ(pending.xRight, c.uncovered.xRight);
  EXPECT_EQ(pending.yTop, c.uncovered.yTop);
  for (LONG y = 0; y < 10; ++y)
    for (LONG x = 0; x < 10; ++x) {
      // The place a pixel came from. With dy = 2, pixel (3, 5) must hold the pattern of (3, 3),
      // while (3, 1) would come from row -1 and is skipped as part of the uncovered strip.
      LONG sx = x - c.dx, sy = y - c.dy;
      if (sx >= 0 && sx < 10 && sy >= 0 && sy < 10) {
        ASSERT_EQ(Pixel(w_, x, y), PatternAt(sx, sy)) << x << "," << y;
      }
    }
  // Drops the rectangles of earlier paints, so that exactly one entry after Pump means one paint
  // for this scroll.
  behaviour_[w_].paintRects.clear();
  Pump();
  ASSERT_EQ(behaviour_[w_].paintRects.size(), 1u);
  RECTL painted = behaviour_[w_].paintRects[0];
  EXPECT_EQ(painted.yTop - painted.yBottom, c.uncovered.yTop - c.uncovered.yBottom);
  EXPECT_EQ(painted.xRight - painted.xLeft, c.uncovered.xRight - c.uncovered.xLeft);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollCases,
                         ::testing::Values(ScrollCase{"UpTwo", 0, 2, {0, 0, 10, 2}},
                                           ScrollCase{"DownThree", 0, -3, {0, 7, 10, 10}},
                                           ScrollCase{"RightFour", 4, 0, {0, 0, 4, 10}},
                                           ScrollCase{"LeftOne", -1, 0, {9, 0, 10, 10}}),
                         vexlor::testing::NameOfCase());

// Rows 0-4 scroll up by one: row 3 lands on row 4, row 0 is uncovered, and row 5 must not receive
// what was in row 4.
TEST_F(ScrollTest, OnlyTheScrollRectangleMoves) {
  RECTL area{0, 0, 10, 5};
  RECTL update{};
  WinScrollWindow(w_, 0, 1, &area, nullptr, NULLHANDLE, &update, SW_INVALIDATERGN);
  EXPECT_EQ(update.yBottom, 0);
  EXPECT_EQ(update.yTop, 1);
  EXPECT_EQ(Pixel(w_, 3, 4), PatternAt(3, 3));
  EXPECT_EQ(Pixel(w_, 3, 5), PatternAt(3, 5)) << "above the scroll rectangle nothing moved";
  EXPECT_EQ(Pixel(w_, 3, 9), PatternAt(3, 9));
}

// The invalid row 0 moves to row 2 and the scroll uncovers rows 0-1, so the pending bounds run
// from 0 to 3.
TEST_F(ScrollTest, PendingUpdateRegionMovesWithThePixels) {
  RECTL bottomRow{0, 0, 10, 1};
  WinInvalidateRect(w_, &bottomRow, FALSE);
  WinScrollWindow(w_, 0, 2, nullptr, nullptr, NULLHANDLE, nullptr, SW_INVALIDATERGN);
  RECTL pending{};
  ASSERT_TRUE(WinQueryUpdateRect(w_, &pending));
  EXPECT_EQ(pending.yBottom, 0);
  EXPECT_EQ(pending.yTop, 3) << "the uncovered rows 0-1 and the moved row 2";
}

// The uncovered strip is still reported through update, but the window has no update region
// afterwards.
TEST_F(ScrollTest, WithoutInvalidateRgnNothingIsMarked) {
  RECTL update{};
  WinScrollWindow(w_, 0, 2, nullptr, nullptr, NULLHANDLE, &update, 0);
  EXPECT_EQ(update.yTop, 2);
  EXPECT_FALSE(WinQueryUpdateRect(w_, &update));
}

// Inversion flips all 24 colour bits. Pixel (3, 3) goes from 0x505000 to 0xAFAFFF, and a second
// inversion brings it back.
TEST_F(ScrollTest, InvertingTwiceRestoresThePixels) {
  HPS hps = WinGetPS(w_);
  RECTL r{2, 2, 6, 6};
  WinInvertRect(hps, &r);
  EXPECT_EQ(Pixel(w_, 3, 3), PatternAt(3, 3) ^ 0xFFFFFF);
  EXPECT_EQ(Pixel(w_, 6, 6), PatternAt(6, 6)) << "the right and top edges are not inverted";
  WinInvertRect(hps, &r);
  WinReleasePS(hps);
  for (LONG y = 0; y < 10; ++y)
    for (LONG x = 0; x < 10; ++x) ASSERT_EQ(Pixel(w_, x, y), PatternAt(x, y));
}

// The child covers columns 10-19 of rows 0-9, so its pixel (2, 2) is the parent's (12, 2), inside
// the inverted rectangle.
TEST_F(WinTest, InversionIsClippedToTheVisibleArea) {
  HWND top = TopLevel(0, 0, 20, 20, CLR_WHITE);
  HWND child = Child(top, 10, 0, 10, 10, CLR_RED);
  Pump();
  HPS hps = WinGetPS(top);
  RECTL all{0, 0, 20, 20};
  WinInvertRect(hps, &all);
  WinReleasePS(hps);
  EXPECT_EQ(Pixel(top, 2, 2), kBlack);
  EXPECT_EQ(Pixel(child, 2, 2), kRed) << "the child's pixels are not the parent's";
  // Left equals right, so the rectangle has no width. Had it inverted anything, (5, 5) would have
  // gone from black back to white.
  RECTL empty{5, 5, 5, 9};
  hps = WinGetPS(top);
  WinInvertRect(hps, &empty);
  WinReleasePS(hps);
  EXPECT_EQ(Pixel(top, 5, 5), kBlack);
}

}  // namespace
}  // namespace wintest
