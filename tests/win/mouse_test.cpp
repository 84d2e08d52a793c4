// Mouse messages go to the window under the pointer in its own
// coordinates, or to the capture window; double clicks follow the system
// values.
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

class MouseTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    top_ = TopLevel(200, 200, 20, 20);
    child_ = Child(top_, 5, 5, 10, 10, CLR_RED);
    Pump();
    ClearLog();
  }
  // The positions (SHORTs of mp1) of the logged messages of one kind.
  std::vector<std::pair<HWND, std::pair<SHORT, SHORT>>> Positions(USHORT msg) const {
    std::vector<std::pair<HWND, std::pair<SHORT, SHORT>>> out;
    for (const Logged& l : log_)
      if (l.msg == msg)
        out.push_back({l.hwnd, {static_cast<SHORT>(SHORT1FROMMP(l.mp1)), static_cast<SHORT>(SHORT2FROMMP(l.mp1))}});
    return out;
  }
  HWND top_ = NULLHANDLE, child_ = NULLHANDLE;
};

using Hit = std::pair<HWND, std::pair<SHORT, SHORT>>;

TEST_F(MouseTest, ButtonsGoToTheWindowUnderThePointer) {
  session_->MouseDown(top_, 1, 2);
  session_->MouseDown(top_, 7, 8);  // inside the child, at child (2, 3)
  session_->MouseMove(child_, 9, 0);
  Pump();
  EXPECT_EQ(Positions(WM_BUTTON1DOWN), (std::vector<Hit>{{top_, {1, 2}}, {child_, {2, 3}}}));
  EXPECT_EQ(Positions(WM_MOUSEMOVE), (std::vector<Hit>{{child_, {9, 0}}}));
}

TEST_F(MouseTest, CaptureTakesEveryMouseMessage) {
  WinSetCapture(HWND_DESKTOP, child_);
  session_->MouseMove(top_, 1, 1);
  session_->MouseUp(top_, 19, 19);
  Pump();
  EXPECT_EQ(Positions(WM_MOUSEMOVE), (std::vector<Hit>{{child_, {-4, -4}}}));
  EXPECT_EQ(Positions(WM_BUTTON1UP), (std::vector<Hit>{{child_, {14, 14}}}));
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  session_->MouseMove(top_, 1, 1);
  Pump();
  EXPECT_EQ(Positions(WM_MOUSEMOVE).back().first, top_);
}

TEST_F(MouseTest, DoubleClickWithinTimeAndDistance) {
  session_->DoubleClick(child_, 2, 2);
  Pump();
  EXPECT_EQ(MessagesFor(child_, {WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK}),
            (std::vector<USHORT>{WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK, WM_BUTTON1UP}));
}

TEST_F(MouseTest, SlowOrDistantSecondClickIsAnotherSingleClick) {
  session_->Click(child_, 2, 2);
  session_->Click(child_, 2, 2);  // after the double-click time
  session_->MouseDown(child_, 2, 2);
  session_->MouseUp(child_, 2, 2);
  LONG far = WinQuerySysValue(HWND_DESKTOP, SV_CXDBLCLK) + 3;
  session_->MouseDown(child_, 2 + far, 2);  // quickly, but too far away
  Pump();
  EXPECT_EQ(MessagesFor(child_, {WM_BUTTON1DOWN, WM_BUTTON1DBLCLK}),
            (std::vector<USHORT>{WM_BUTTON1DOWN, WM_BUTTON1DOWN, WM_BUTTON1DBLCLK, WM_BUTTON1DOWN}));
}

TEST_F(MouseTest, MovingTheMouseSetsTheArrowPointer) {
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
  EXPECT_EQ(session_->Cursor(), display::Cursor::Wait);
  session_->MouseMove(child_, 1, 1);
  Pump();
  EXPECT_EQ(session_->Cursor(), display::Cursor::Arrow);
}

}  // namespace
}  // namespace wintest
