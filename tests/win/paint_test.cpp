// Update regions and what WinBeginPaint lets a paint touch.
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

// A paint handler that fills the whole window, whatever the rectangle:
// only the update region may change.
MRESULT FillAllInBlack(HWND hwnd, USHORT msg, MPARAM, MPARAM) {
  // Null for every message but WM_PAINT, and 1 once the paint is done, the same pair of answers
  // the other paint handlers here give.
  if (msg != WM_PAINT) return nullptr;
  RECTL r;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
  // A fixed rectangle used instead of r, so that what stays unpainted shows the presentation space
  // clipping, not the handler holding back.
  RECTL all{0, 0, 10, 10};
  WinFillRect(hps, &all, CLR_BLACK);
  WinEndPaint(hps);
  return MRFROMLONG(1);
}

// The two squares have the bounds {1, 1, 8, 8}. Pixel (4, 4) lies inside those bounds but in
// neither square, so it turns black if the clip is the bounding box instead of the region.
TEST_F(WinTest, BeginPaintReturnsTheBoundsAndClipsToTheRegion) {
  HWND w = TopLevel(0, 0, 10, 10, CLR_WHITE);
  Pump();
  // Set after the first Pump, so the first paint leaves a white ground against which the black
  // shows.
  behaviour_[w].extra = FillAllInBlack;
  RECTL a{1, 1, 3, 3}, b{6, 6, 8, 8};
  WinInvalidateRect(w, &a, FALSE);
  WinInvalidateRect(w, &b, FALSE);
  RECTL bounds;
  // An assertion that stops the test, because bounds holds no values until a query has succeeded.
  ASSERT_TRUE(WinQueryUpdateRect(w, &bounds));
  EXPECT_EQ(bounds.xLeft, 1);
  EXPECT_EQ(bounds.yBottom, 1);
  EXPECT_EQ(bounds.xRight, 8);
  EXPECT_EQ(bounds.yTop, 8);
  Pump();
  EXPECT_EQ(Pixel(w, 1, 1), kBlack);
  EXPECT_EQ(Pixel(w, 7, 7), kBlack);
  EXPECT_EQ(Pixel(w, 4, 4), kWhite) << "between the two rectangles";
  EXPECT_EQ(Pixel(w, 8, 8), kWhite) << "the top and right edges are excluded";
  EXPECT_FALSE(WinQueryUpdateRect(w, &bounds)) << "painting validated the region";
}

// Taking columns 0-4 out of a fully invalid 10 x 10 window leaves {5, 0, 10, 10}. Both calls come
// before Pump, so a single paint sees their combined result.
TEST_F(WinTest, ValidateRectTakesAPartAway) {
  HWND w = TopLevel(0, 0, 10, 10);
  Pump();
  WinInvalidateRect(w, nullptr, FALSE);
  RECTL left{0, 0, 5, 10};
  WinValidateRect(w, &left, FALSE);
  Pump();
  // Guards back(), which must not be called on an empty vector. The last entry is read because the
  // list is not cleared after the first Pump.
  ASSERT_FALSE(behaviour_[w].paintRects.empty());
  RECTL r = behaviour_[w].paintRects.back();
  EXPECT_EQ(r.xLeft, 5);
  EXPECT_EQ(r.xRight, 10);
}

TEST_F(WinTest, ParentPaintNeverCoversAVisibleChild) {
  HWND top = TopLevel(0, 0, 20, 20, CLR_WHITE);
  HWND child = Child(top, 5, 5, 10, 10, CLR_RED);
  Pump();
  behaviour_[top].extra = FillAllInBlack;
  WinInvalidateRect(top, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Pixel(top, 1, 1), kBlack);
  EXPECT_EQ(Pixel(child, 5, 5), kRed);
}

TEST_F(WinTest, InvalidatingWithChildrenRepaintsThem) {
  HWND top = TopLevel(0, 0, 20, 20, CLR_WHITE);
  HWND child = Child(top, 5, 5, 10, 10, CLR_RED);
  // The bit is added to the style read back from the window, so the bits already there survive.
  WinSetWindowULong(top, QWL_STYLE, WinQueryWindowULong(top, QWL_STYLE) | WS_CLIPCHILDREN);
  Pump();
  // A new paint colour shows at the child's next paint and not before. Red therefore means the
  // child was left alone, and blue that it was repainted.
  behaviour_[child].paintColor = CLR_BLUE;
  WinInvalidateRect(top, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Pixel(child, 5, 5), kRed) << "a parent that clips its children leaves them valid";
  WinInvalidateRect(top, nullptr, TRUE);
  Pump();
  EXPECT_EQ(Pixel(child, 5, 5), kBlue);
}

// The same FALSE as in the test above, but without adding WS_CLIPCHILDREN: here the child is
// repainted too.
TEST_F(WinTest, ParentWithoutClipChildrenTakesThemAlong) {
  HWND top = TopLevel(0, 0, 20, 20, CLR_WHITE);
  HWND child = Child(top, 5, 5, 10, 10, CLR_RED);
  Pump();
  behaviour_[child].paintColor = CLR_BLUE;
  WinInvalidateRect(top, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Pixel(child, 5, 5), kBlue);
}

// There is no Pump between WinUpdateWindow and the pixel check, so the green can come from nothing
// but a paint made inside the call.
TEST_F(WinTest, UpdateWindowPaintsBeforeItReturns) {
  HWND w = TopLevel(0, 0, 10, 10, CLR_WHITE);
  Pump();
  behaviour_[w].paintColor = CLR_GREEN;
  WinInvalidateRect(w, nullptr, FALSE);
  WinUpdateWindow(w);
  EXPECT_EQ(Pixel(w, 3, 3), kGreen);
}

TEST_F(WinTest, MicroPresentationSpacePaintsWithItsOwnColours) {
  HWND w = TopLevel(0, 0, 10, 10, CLR_WHITE);
  Pump();
  HDC hdc = WinOpenWindowDC(w);
  SIZEL size{0, 0};
  HPS micro = GpiCreatePS(session_->hab(), hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(micro, NULLHANDLE);
  // With LCOLF_RGB the colour arguments are RGB values rather than table indices. Without it
  // 0x123456 below would be looked up as an index.
  ASSERT_TRUE(GpiCreateLogColorTable(micro, 0, LCOLF_RGB, 0, 0, nullptr));
  behaviour_[w].extra = [micro](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> MRESULT {
    if (msg != WM_PAINT) return nullptr;
    RECTL r;
    EXPECT_EQ(WinBeginPaint(hwnd, micro, &r), micro);
    WinFillRect(micro, &r, 0x123456);
    // Ends the paint but not the presentation space, which is used again below for drawing and for
    // a colour query.
    WinEndPaint(micro);
    return MRFROMLONG(1);
  };
  // Smaller than the window, so (1, 1) takes the new colour while (5, 5) keeps the white of the
  // first paint.
  RECTL part{0, 0, 4, 4};
  WinInvalidateRect(w, &part, FALSE);
  Pump();
  EXPECT_EQ(Pixel(w, 1, 1), 0x123456u);
  EXPECT_EQ(Pixel(w, 5, 5), kWhite);
  // Outside painting the micro PS draws straight to the visible pixels.
  RECTL other{6, 6, 8, 8};
  WinFillRect(micro, &other, 0x00FF00);
  EXPECT_EQ(Pixel(w, 7, 7), kGreen);
  EXPECT_EQ(GpiQueryRGBColor(micro, 0, 0x00ABCDEF), 0x00ABCDEF);
}

// No RGB table is created here, unlike in the test above, so the CLR_ constants go through the
// default table. A failure prints the index of the row at fault.
TEST_F(WinTest, DefaultColourTableHasTheUsualValues) {
  HWND w = TopLevel(0, 0, 10, 10);
  HPS hps = WinGetPS(w);
  struct Row {
    COLOR index;
    LONG rgb;
  };
  for (Row row : {Row{CLR_WHITE, 0xFFFFFF}, Row{CLR_BLACK, 0}, Row{CLR_BLUE, 0x0000FF}, Row{CLR_RED, 0xFF0000},
                  Row{CLR_NEUTRAL, 0}, Row{CLR_DARKGRAY, 0x808080}, Row{CLR_DARKBLUE, 0x000080},
                  Row{CLR_BROWN, 0x808000}, Row{CLR_PALEGRAY, 0xCCCCCC}})
    EXPECT_EQ(GpiQueryRGBColor(hps, 0, row.index), row.rgb) << row.index;
  EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPBACKGROUND, 0), 0xFFFFFF);
  WinReleasePS(hps);
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

// The direct fill and the invalidation both happen while updates are off, and the pixel stays
// white. Nothing is invalidated again after updates are enabled, so the red shows that the need to
// paint was not lost.
TEST_F(WinTest, DisabledUpdatesDrawNothingUntilEnabledAgain) {
  HWND w = TopLevel(0, 0, 10, 10, CLR_WHITE);
  Pump();
  behaviour_[w].paintColor = CLR_RED;
  WinEnableWindowUpdate(w, FALSE);
  Fill(w, {0, 0, 10, 10}, CLR_BLUE);
  WinInvalidateRect(w, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Pixel(w, 5, 5), kWhite);
  WinEnableWindowUpdate(w, TRUE);
  Pump();
  EXPECT_EQ(Pixel(w, 5, 5), kRed);
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

TEST_F(WinTest, APaintIsPresentedOnceAtItsEnd) {
  HWND w = TopLevel(0, 0, 10, 10, CLR_WHITE);
  Pump();
  behaviour_[w].extra = [](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> MRESULT {
    if (msg != WM_PAINT) return nullptr;
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    for (LONG x = 0; x < 3; ++x) {
      // For x = 0, 1, 2 the cells cover columns 0, 2 and 4 of row 0. Their bounds are columns 0-4,
      // hence the box from 0 to 5 expected below, gaps included.
      RECTL cell{x * 2, 0, x * 2 + 1, 1};
      WinFillRect(hps, &cell, CLR_RED);
    }
    WinEndPaint(hps);
    return MRFROMLONG(1);
  };
  // The count runs on from the first paint, so the test compares differences, not totals.
  int before = session_->Host(w)->PresentCount();
  WinInvalidateRect(w, nullptr, FALSE);
  Pump();
  EXPECT_EQ(session_->Host(w)->PresentCount(), before + 1);
  // Surface rows count down: window row 0 is surface row 9.
  EXPECT_EQ(session_->Host(w)->LastPresented(), (display::Box{0, 9, 5, 10}));
  int afterPaint = session_->Host(w)->PresentCount();
  Fill(w, {0, 0, 1, 1}, CLR_BLUE);
  EXPECT_EQ(session_->Host(w)->PresentCount(), afterPaint + 1) << "drawing outside a paint shows at once";
}

}  // namespace
}  // namespace wintest
