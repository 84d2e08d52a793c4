// Accelerators of the active frame and the system keys.
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

using AcceleratorTest = ControlTest;

TEST_F(AcceleratorTest, KeysBecomeCommandsForTheClient) {
  struct Case {
    const char* what;
    std::function<void(driver::Probe&)> keys;
    USHORT msg;
    ULONG mp1;
  };
  // Proc returns nullptr for WM_COMMAND, WM_HELP and WM_CLOSE before PlainClient sees them, so one
  // frame serves all six cases.
  const Case cases[] = {
      {"Ctrl+O", [](driver::Probe& p) { p.Char('o', KC_CTRL); }, WM_COMMAND, 11},
      {"Ctrl+P", [](driver::Probe& p) { p.Char('p', KC_CTRL); }, WM_COMMAND, 31},
      {"Ctrl+C", [](driver::Probe& p) { p.Char('c', KC_CTRL); }, WM_COMMAND, 41},
      {"F3", [](driver::Probe& p) { p.Key(VK_F3); }, WM_COMMAND, 18},
      {"F1", [](driver::Probe& p) { p.Key(VK_F1); }, WM_HELP, 0},
      {"Alt+F4", [](driver::Probe& p) { p.Key(VK_F4, KC_ALT); }, WM_CLOSE, 0},
  };
  HWND client = NULLHANDLE;
  MainFrame(&client);
  for (const Case& c : cases) {
    received_.clear();
    c.keys(*session_);
    Pump();
    // All three kinds are collected each time, so a key that yields a wrong message or a second
    // one fails its case instead of passing unnoticed.
    const auto got = Got({WM_COMMAND, WM_HELP, WM_CLOSE});
    ASSERT_EQ(got.size(), 1u) << c.what;
    EXPECT_EQ(got[0].hwnd, client) << c.what;
    EXPECT_EQ(got[0].msg, c.msg) << c.what;
    EXPECT_EQ(got[0].mp1, c.mp1) << c.what;
    if (c.msg == WM_COMMAND) {
      EXPECT_EQ(LOUSHORT(got[0].mp2), CMDSRC_ACCELERATOR) << c.what;
    }
    // The key itself does not reach the client.
    for (const Received& r : Got({WM_CHAR})) EXPECT_TRUE(LOUSHORT(r.mp1) & KC_KEYUP) << c.what;
  }
}

// The window words are the program's: a pointer of its own in the frame's,
// the action bar's and a scroll bar's QWL_USER changes nothing of theirs.
TEST_F(AcceleratorTest, ProgramWordsInTheFrameControlsLeaveThemWorking) {
  HWND client = NULLHANDLE;
  const HWND frame = MainFrame(&client);
  // Only the address of this variable matters; it stands for the program's data and must still be
  // in the frame's word at the end.
  int mine = 0;
  for (HWND hwnd : {frame, WinWindowFromID(frame, FID_MENU), WinWindowFromID(frame, FID_VERTSCROLL)}) {
    ASSERT_TRUE(WinSetWindowPtr(hwnd, QWL_USER, &mine));
  }
  session_->Char('o', KC_CTRL);
  Pump();
  const auto commands = Got({WM_COMMAND});
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].mp1, 11u);
  // Position 3 in the range 0 to 9 must read back, which shows that the scroll bar does not depend
  // on QWL_USER for its state.
  WinSendMsg(WinWindowFromID(frame, FID_VERTSCROLL), SBM_SETSCROLLBAR, MPFROMSHORT(3), MPFROM2SHORT(0, 9));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(WinWindowFromID(frame, FID_VERTSCROLL), SBM_QUERYPOS, nullptr, nullptr)), 3);
  session_->KeyDown(VK_F10);
  Pump();
  EXPECT_EQ(session_->Focus(), WinWindowFromID(frame, FID_MENU));
  EXPECT_EQ(WinQueryWindowPtr(frame, QWL_USER), &mine);
}

TEST_F(AcceleratorTest, OtherKeysPassThrough) {
  MainFrame();
  session_->Char('o');
  session_->Char('q', KC_CTRL);
  Pump();
  EXPECT_TRUE(Got({WM_COMMAND}).empty());
  size_t downs = 0;
  // A stroke may also bring a key-up, so only messages without KC_KEYUP count: one for the plain o
  // and one for Ctrl+Q, which has no accelerator.
  for (const Received& r : Got({WM_CHAR})) downs += (LOUSHORT(r.mp1) & KC_KEYUP) == 0;
  EXPECT_EQ(downs, 2u);
}

TEST_F(AcceleratorTest, AltAloneEntersTheActionBar) {
  const HWND frame = MainFrame();
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  session_->KeyDown(VK_ALT);
  // No other key comes between press and release; that is what makes Alt open the bar instead of
  // acting as a modifier.
  session_->KeyUp(VK_ALT);
  Pump();
  EXPECT_EQ(session_->Focus(), bar);
  // Entering the bar selects its first item, ~File with id 10.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYSELITEMID, nullptr, nullptr)), 10);
  session_->Key(VK_ESC);
  Pump();
  EXPECT_EQ(session_->Focus(), client_);
}

}  // namespace
}  // namespace ctltest
