// WinCreateStdWindow and the frame window.
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

using FrameTest = ControlTest;

// Nothing is pumped between the creation and the look at the log, so both messages have to reach
// the client while WinCreateStdWindow is still running, and WM_CREATE has to come first.
TEST_F(FrameTest, ClientGetsCreateAndSizeInsideTheCall) {
  ULONG flags = kMainFlags;
  HWND client = NULLHANDLE;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE | FS_ICON | FS_ACCELTABLE, &flags, kClient,
                                        "Vexlor", 0, 0, 3, &client);
  ASSERT_NE(frame, NULLHANDLE);
  ASSERT_NE(client, NULLHANDLE);
  const auto got = Got({WM_CREATE, WM_SIZE});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].msg, WM_CREATE);
  EXPECT_EQ(got[1].msg, WM_SIZE);
  RECTL r{};
  WinQueryWindowRect(client, &r);
  // The window rectangle starts at 0,0, so xRight and yTop are the client's width and height.
  // WM_SIZE packs the new width into the low half of mp2 and the new height into the high half.
  EXPECT_EQ(got[1].mp2, MAKEULONG(static_cast<USHORT>(r.xRight), static_cast<USHORT>(r.yTop)));
  EXPECT_GT(r.xRight, 0);
  EXPECT_TRUE(WinIsWindowVisible(frame));
}

TEST_F(FrameTest, FrameControlsAreLaidOut) {
  HWND client = NULLHANDLE;
  const HWND frame = MainFrame(&client);
  const HWND menu = WinWindowFromID(frame, FID_MENU);
  const HWND vert = WinWindowFromID(frame, FID_VERTSCROLL);
  const HWND horz = WinWindowFromID(frame, FID_HORZSCROLL);
  ASSERT_NE(menu, NULLHANDLE);
  ASSERT_NE(vert, NULLHANDLE);
  ASSERT_NE(horz, NULLHANDLE);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  const RECTL f = session_->Rect(frame);
  const LONG width = f.xRight - f.xLeft;
  const LONG height = f.yTop - f.yBottom;
  const LONG cyMenu = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
  const LONG cxV = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
  const LONG cyH = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
  const RECTL m = session_->Rect(menu), v = session_->Rect(vert), h = session_->Rect(horz),
              c = session_->Rect(client);
  // The controls are compared with the frame's width and height, not with its place on the screen:
  // their rectangles count from the frame's lower left corner, with y growing upwards. In a frame
  // 400 high with a menu of 20 and a horizontal bar of 16, the client has to span y from 16 to
  // 380.
  EXPECT_EQ(m.yTop, height);
  EXPECT_EQ(m.yTop - m.yBottom, cyMenu);
  EXPECT_EQ(m.xRight - m.xLeft, width);
  EXPECT_EQ(v.xRight, width);
  EXPECT_EQ(v.xRight - v.xLeft, cxV);
  EXPECT_EQ(v.yTop, height - cyMenu);
  EXPECT_EQ(h.yBottom, 0);
  EXPECT_EQ(h.yTop, cyH);
  EXPECT_EQ(c.xLeft, 0);
  EXPECT_EQ(c.yBottom, cyH);
  EXPECT_EQ(c.xRight, width - cxV);
  EXPECT_EQ(c.yTop, height - cyMenu);
  // Wide enough for the dump line and centred on the screen.
  EXPECT_GE(c.xRight, 76 * 7);
  // This fixes the test screen at 1024 pixels wide. A frame 624 wide starts at 200, and so does
  // one 623 wide, because the division drops the half.
  EXPECT_EQ(f.xLeft, (1024 - width) / 2);
}

TEST_F(FrameTest, HostWindowHasTitleIconAndSizingBorder) {
  const HWND frame = MainFrame();
  const display::HeadlessWindow* host = session_->Host(frame);
  // Host gives a pointer, so the test has to stop here on null before the checks below read
  // through it.
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->Spec().title, "Vexlor");
  EXPECT_TRUE(host->Spec().resizable);
  EXPECT_TRUE(host->HasIcon());
}

TEST_F(FrameTest, CloseGoesToTheClient) {
  HWND client = NULLHANDLE;
  const HWND frame = MainFrame(&client);
  // The close request is made on the host window, and it has to end up as one WM_CLOSE at the
  // client, not at the frame.
  session_->CloseHost(frame);
  Pump();
  const auto got = Got({WM_CLOSE});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].hwnd, client);
}

TEST_F(FrameTest, ScrollBarNotificationsReachTheClient) {
  HWND client = NULLHANDLE;
  const HWND frame = MainFrame(&client);
  const HWND vert = WinWindowFromID(frame, FID_VERTSCROLL);
  // Position 0 in a range of 0 to 100 leaves the bar room to move down, so the arrow clicked below
  // is live.
  WinSendMsg(vert, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  Pump();
  const RECTL v = session_->Rect(vert);
  // y counts from the bottom of the window, so a point 2 pixels up lies in the arrow at the lower
  // end.
  session_->Click(vert, (v.xRight - v.xLeft) / 2, 2);  // the down arrow
  Pump();
  const auto got = Got({WM_VSCROLL});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].mp1, FID_VERTSCROLL);
  // The high half of mp2 holds the command. The log keeps mp2 as a plain number, so it is turned
  // back into a message parameter before it is split.
  EXPECT_EQ(SHORT2FROMMP(MPFROMLONG(got[0].mp2)), SB_LINEDOWN);
  EXPECT_EQ(SHORT2FROMMP(MPFROMLONG(got[1].mp2)), SB_ENDSCROLL);
}

// The wheel: three line steps a notch of the bar the pointer's window has
// (through its frame), then SB_ENDSCROLL; sideways with Shift or a
// horizontal wheel; nothing from a disabled bar.
TEST_F(FrameTest, WheelTurnsIntoLineStepsOfTheScrollBars) {
  HWND client = NULLHANDLE;
  const HWND frame = MainFrame(&client);
  const HWND vert = WinWindowFromID(frame, FID_VERTSCROLL);
  const HWND horz = WinWindowFromID(frame, FID_HORZSCROLL);
  // The two bars get different positions, 7 and 2, so that the position carried in each message
  // also shows which bar it came from.
  WinSendMsg(vert, SBM_SETSCROLLBAR, MPFROMSHORT(7), MPFROM2SHORT(0, 100));
  WinSendMsg(horz, SBM_SETSCROLLBAR, MPFROMSHORT(2), MPFROM2SHORT(0, 30));
  Pump();
  // up and right are signed notches, so -1 in up turns the wheel down. steps is three for each
  // notch, without the closing SB_ENDSCROLL.
  struct Case {
    const char* name;
    HWND over;
    int up, right;
    USHORT modifiers;
    USHORT msg, id, command;
    size_t steps;
  };
  const Case cases[] = {
      {"down over the client", client, -1, 0, 0, WM_VSCROLL, FID_VERTSCROLL, SB_LINEDOWN, 3},
      {"two notches up", client, 2, 0, 0, WM_VSCROLL, FID_VERTSCROLL, SB_LINEUP, 6},
      {"over the bar itself", vert, -1, 0, 0, WM_VSCROLL, FID_VERTSCROLL, SB_LINEDOWN, 3},
      {"over the other bar", horz, 1, 0, 0, WM_VSCROLL, FID_VERTSCROLL, SB_LINEUP, 3},
      {"Shift and down", client, -1, 0, KC_SHIFT, WM_HSCROLL, FID_HORZSCROLL, SB_LINERIGHT, 3},
      {"Shift and up", client, 1, 0, KC_SHIFT, WM_HSCROLL, FID_HORZSCROLL, SB_LINELEFT, 3},
      {"horizontal wheel right", client, 0, 1, 0, WM_HSCROLL, FID_HORZSCROLL, SB_LINERIGHT, 3},
      {"horizontal wheel left", client, 0, -1, 0, WM_HSCROLL, FID_HORZSCROLL, SB_LINELEFT, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log keeps growing until it is cleared, so without this each case would also count the
    // messages of the cases before it.
    received_.clear();
    session_->Wheel(c.over, 3, 3, c.up, c.right, c.modifiers);
    Pump();
    const auto got = Got({WM_VSCROLL, WM_HSCROLL});
    // A whole turn ends with one SB_ENDSCROLL, however many notches it has: two notches up give 6
    // steps and 7 messages.
    ASSERT_EQ(got.size(), c.steps + 1);
    for (size_t i = 0; i < got.size(); ++i) {
      // The receiver is the client in each case, even when the pointer is over one of the bars.
      EXPECT_EQ(got[i].hwnd, client);
      EXPECT_EQ(got[i].msg, c.msg);
      EXPECT_EQ(got[i].mp1, c.id);
      const USHORT command = SHORT2FROMMP(MPFROMLONG(got[i].mp2));
      EXPECT_EQ(command, i < c.steps ? c.command : SB_ENDSCROLL);
      EXPECT_EQ(SHORT1FROMMP(MPFROMLONG(got[i].mp2)), c.msg == WM_VSCROLL ? 7 : 2);  // the bar's position
    }
  }
  // A disabled bar turns nothing.
  WinEnableWindow(vert, FALSE);
  // Only the vertical bar is disabled. Both messages are looked for, so a turn passed on to the
  // horizontal bar instead would fail here too.
  received_.clear();
  session_->Wheel(client, 3, 3, -1);
  Pump();
  EXPECT_TRUE(Got({WM_VSCROLL, WM_HSCROLL}).empty());
}

}  // namespace
}  // namespace ctltest
