// Resizing keeps the pixels that WM_CALCVALIDRECTS says stay valid and
// invalidates only the strips the new size uncovers; CS_SIZEREDRAW
// repaints the whole window.
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

class ResizeTest : public WinTest {
 protected:
  // A 30 x 30 top-level window with a 10 x 10 child whose top edge is at
  // y = 28, filled in blue outside painting (its paint colour is green).
  void Build(PCSZ childClass, USHORT answer) {
    top_ = TopLevel(0, 0, 30, 30, CLR_WHITE);
    WinSetWindowULong(top_, QWL_STYLE, WinQueryWindowULong(top_, QWL_STYLE) | WS_CLIPCHILDREN);
    child_ = Child(top_, 2, 18, 10, 10, CLR_GREEN, 1, childClass);
    behaviour_[child_].calcValidRects = answer;
    Pump();
    Fill(child_, {0, 0, 10, 10}, CLR_BLUE);
    ClearLog();
    behaviour_[child_].paintRects.clear();
  }
  // Grows the child to 14 x 12 keeping its top edge (y from 18 to 16).
  void Grow() {
    WinSetWindowPos(child_, NULLHANDLE, 2, 16, 14, 12, SWP_SIZE | SWP_MOVE);
    Pump();
  }
  HWND top_ = NULLHANDLE, child_ = NULLHANDLE;
};

TEST_F(ResizeTest, AlignedLeftAndTopKeepsPixelsAndPaintsOnlyNewStrips) {
  Build(kClass, CVR_ALIGNLEFT | CVR_ALIGNTOP);
  Grow();
  EXPECT_EQ(MessagesFor(child_, {WM_CALCVALIDRECTS, WM_SIZE}), (std::vector<USHORT>{WM_CALCVALIDRECTS, WM_SIZE}));
  // In the new window coordinates the kept 10 x 10 block is x 0-9, y 2-11.
  EXPECT_EQ(Pixel(child_, 0, 11), kBlue);
  EXPECT_EQ(Pixel(child_, 9, 2), kBlue);
  EXPECT_EQ(Pixel(child_, 12, 11), kGreen) << "the new strip at the right";
  EXPECT_EQ(Pixel(child_, 3, 0), kGreen) << "the new strip at the bottom";
  long long paintedArea = 0;
  for (const RECTL& r : behaviour_[child_].paintRects)
    paintedArea += static_cast<long long>(r.xRight - r.xLeft) * (r.yTop - r.yBottom);
  EXPECT_LE(paintedArea, 14 * 12) << "bounded by the window";
  EXPECT_FALSE(behaviour_[child_].paintRects.empty());
}

TEST_F(ResizeTest, DefaultAlignmentKeepsTheBottomLeftCorner) {
  Build(kClass, 0);
  Grow();
  // Bottom-left aligned: the old block is now x 0-9, y 0-9.
  EXPECT_EQ(Pixel(child_, 0, 0), kBlue);
  EXPECT_EQ(Pixel(child_, 9, 9), kBlue);
  EXPECT_EQ(Pixel(child_, 0, 11), kGreen);
  EXPECT_EQ(Pixel(child_, 12, 0), kGreen);
}

TEST_F(ResizeTest, SizeRedrawRepaintsEverythingWithoutAsking) {
  Build(kRedrawClass, CVR_ALIGNLEFT | CVR_ALIGNTOP);
  Grow();
  EXPECT_EQ(MessagesFor(child_, {WM_CALCVALIDRECTS}), std::vector<USHORT>{});
  EXPECT_EQ(Pixel(child_, 0, 11), kGreen);
  EXPECT_EQ(Pixel(child_, 5, 5), kGreen);
}

TEST_F(ResizeTest, ShrinkingUncoversTheParent) {
  Build(kClass, CVR_ALIGNLEFT | CVR_ALIGNTOP);
  Fill(top_, {0, 0, 30, 30}, CLR_RED);
  WinSetWindowPos(child_, NULLHANDLE, 2, 22, 6, 6, SWP_SIZE | SWP_MOVE);
  Pump();
  EXPECT_EQ(Pixel(child_, 0, 5), kBlue) << "the top-left part stays";
  EXPECT_EQ(Pixel(top_, 10, 20), kWhite) << "the parent repainted what the child left";
  EXPECT_EQ(Pixel(top_, 20, 5), kRed) << "elsewhere the parent was not repainted";
}

TEST_F(ResizeTest, HostResizeOfATopLevelWindowKeepsItsTopLeftPixels) {
  Build(kClass, CVR_ALIGNLEFT | CVR_ALIGNTOP);
  session_->ResizeHost(top_, 40, 36);
  Pump();
  EXPECT_EQ(session_->Rect(top_).xRight - session_->Rect(top_).xLeft, 40);
  EXPECT_EQ(MessagesFor(top_, {WM_SIZE}), std::vector<USHORT>{WM_SIZE});
  // The child did not move in the top-level window's coordinates, so its
  // place on the surface moved down by 6 rows: it is repainted whole.
  EXPECT_EQ(Pixel(child_, 5, 5), kGreen);
  EXPECT_EQ(session_->Host(top_)->Spec().width, 40);
}

TEST_F(ResizeTest, MovingAChildCarriesItsPixels) {
  Build(kClass, 0);
  WinSetWindowPos(child_, NULLHANDLE, 15, 3, 0, 0, SWP_MOVE);
  Pump();
  EXPECT_TRUE(behaviour_[child_].paintRects.empty()) << "nothing of the child needs painting";
  EXPECT_EQ(Pixel(child_, 5, 5), kBlue);
  EXPECT_EQ(Pixel(top_, 3, 20), kWhite) << "its old place was repainted by the parent";
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

// The main window's case: the host resizes a frame-like top-level window
// whose WM_SIZE lays its client out below a 10-pixel band at the top; the
// client answers CVR_ALIGNLEFT | CVR_ALIGNTOP and keeps its pixels.
// A bar that the frame keeps along its bottom edge moves up when the host
// makes the frame lower; its old place is cut off the surface, so it is
// painted afresh at the new one.
// A window larger than the screen has a host window and surface of the
// screen's size at most, which show its top-left part; growing it further
// costs nothing more.
TEST_F(WinTest, HostSurfaceOfAnOutsizedWindowIsCutToTheScreen) {
  const HWND top = TopLevel(0, 0, 5000, 4000, CLR_RED);
  Pump();
  const display::HeadlessWindow* host = session_->Host(top);
  ASSERT_NE(host, nullptr);
  RECTL screen{};
  WinQueryWindowRect(HWND_DESKTOP, &screen);
  EXPECT_EQ(host->Spec().width, screen.xRight);
  EXPECT_EQ(host->Spec().height, screen.yTop);
  EXPECT_EQ(host->Pixels().Width(), screen.xRight);
  EXPECT_EQ(host->Pixels().Height(), screen.yTop);
  EXPECT_EQ(Pixel(top, 0, 3999), kRed) << "the top-left corner is painted";
  EXPECT_EQ(Pixel(top, screen.xRight - 1, 4000 - screen.yTop), kRed) << "the screen's worth below it too";
  WinSetWindowPos(top, NULLHANDLE, 0, 0, 30000, 30000, SWP_SIZE);
  Pump();
  EXPECT_EQ(host->Pixels().Width(), screen.xRight);
  EXPECT_EQ(host->Pixels().Height(), screen.yTop);
  WinSetWindowPos(top, NULLHANDLE, 0, 0, 200, 100, SWP_SIZE);
  Pump();
  EXPECT_EQ(host->Pixels().Width(), 200);
  EXPECT_EQ(host->Pixels().Height(), 100);
  EXPECT_EQ(Pixel(top, 199, 0), kRed);
}

TEST_F(WinTest, ChildMovedFromACutOffPlaceIsRepainted) {
  HWND frame = TopLevel(0, 0, 40, 40, CLR_WHITE, kRedrawClass);
  HWND bar = Child(frame, 0, 0, 40, 5, CLR_RED, 1);
  behaviour_[frame].extra = [bar](HWND, USHORT msg, MPARAM, MPARAM mp2) -> MRESULT {
    if (msg == WM_SIZE)
      WinSetWindowPos(bar, NULLHANDLE, 0, 0, static_cast<SHORT>(SHORT1FROMMP(mp2) - 4), 5, SWP_SIZE | SWP_MOVE);
    return nullptr;
  };
  Pump();
  Fill(frame, {0, 0, 40, 40}, CLR_BLUE);  // what the frame's own pixels hold
  WinValidateRect(frame, nullptr, FALSE);
  session_->ResizeHost(frame, 40, 20);
  Pump();
  EXPECT_EQ(Pixel(bar, 1, 1), kRed);
  EXPECT_EQ(Pixel(bar, 30, 4), kRed);
}

TEST_F(WinTest, HostResizeOfAFrameRepaintsOnlyTheClientsNewStrips) {
  HWND frame = TopLevel(0, 0, 40, 40, CLR_WHITE, kRedrawClass);
  WinSetWindowULong(frame, QWL_STYLE, WinQueryWindowULong(frame, QWL_STYLE) | WS_CLIPCHILDREN);
  HWND client = Child(frame, 0, 0, 40, 30, CLR_GREEN, 1);
  behaviour_[client].calcValidRects = CVR_ALIGNLEFT | CVR_ALIGNTOP;
  behaviour_[frame].extra = [client](HWND, USHORT msg, MPARAM, MPARAM mp2) -> MRESULT {
    if (msg == WM_SIZE)
      WinSetWindowPos(client, NULLHANDLE, 0, 0, static_cast<SHORT>(SHORT1FROMMP(mp2)),
                      static_cast<SHORT>(SHORT2FROMMP(mp2) - 10), SWP_SIZE | SWP_MOVE);
    return nullptr;
  };
  Pump();
  Fill(client, {0, 0, 40, 30}, CLR_BLUE);
  behaviour_[client].paintRects.clear();
  session_->ResizeHost(frame, 50, 46);
  Pump();
  EXPECT_EQ(session_->Rect(client).yTop, 36);
  EXPECT_EQ(Pixel(client, 0, 35), kBlue) << "the client's top-left pixels stayed";
  EXPECT_EQ(Pixel(client, 39, 6), kBlue);
  EXPECT_EQ(Pixel(client, 45, 20), kGreen) << "new at the right";
  EXPECT_EQ(Pixel(client, 10, 2), kGreen) << "new at the bottom";
  // The client's paint fills its whole paint rectangle (the bounds of the
  // two strips); the blue that is left shows the clip held to the strips.
  EXPECT_FALSE(behaviour_[client].paintRects.empty());
}

}  // namespace
}  // namespace wintest
