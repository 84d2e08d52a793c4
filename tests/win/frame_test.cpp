// WinCreateStdWindow and the frame window.
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

using FrameTest = ControlTest;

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
  EXPECT_EQ(f.xLeft, (1024 - width) / 2);
}

TEST_F(FrameTest, HostWindowHasTitleIconAndSizingBorder) {
  const HWND frame = MainFrame();
  const display::HeadlessWindow* host = session_->Host(frame);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->Spec().title, "Vexlor");
  EXPECT_TRUE(host->Spec().resizable);
  EXPECT_TRUE(host->HasIcon());
}

TEST_F(FrameTest, CloseGoesToTheClient) {
  HWND client = NULLHANDLE;
  const HWND frame = MainFrame(&client);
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
  WinSendMsg(vert, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  Pump();
  const RECTL v = session_->Rect(vert);
  session_->Click(vert, (v.xRight - v.xLeft) / 2, 2);  // the down arrow
  Pump();
  const auto got = Got({WM_VSCROLL});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].mp1, FID_VERTSCROLL);
  EXPECT_EQ(SHORT2FROMMP(MPFROMLONG(got[0].mp2)), SB_LINEDOWN);
  EXPECT_EQ(SHORT2FROMMP(MPFROMLONG(got[1].mp2)), SB_ENDSCROLL);
}

}  // namespace
}  // namespace ctltest
