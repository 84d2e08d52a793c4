// Focus and activation: WM_SETFOCUS and WM_ACTIVATE in order, the active
// frame, and the focus given back when a frame becomes active again.
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

// Builds two top-level frames, one holding a child window, then moves the focus through window
// calls, clicks and host focus changes, and checks who ends up active and focused. Queued work
// runs in Pump, and what the windows receive gathers in log_, which Trail narrows to the focus and
// activation steps. Tests that compare messages clear the log just before the action, so steps
// from their own preparation do not count.
class FocusTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    // Frame windows are what becomes active; this test's own frame class
    // records like the others.
    ASSERT_TRUE(WinRegisterClass(session_->hab(), WC_FRAME, Proc, 0, 8));
    // The two frames lie apart, and the child covers only 5 to 15 each way inside a_. A click at
    // (30, 30) in a_ therefore meets the frame itself, not the child.
    a_ = TopLevel(0, 0, 40, 40, CLR_WHITE, WC_FRAME);
    aChild_ = Child(a_, 5, 5, 10, 10, CLR_RED, 1);
    b_ = TopLevel(100, 0, 40, 40, CLR_WHITE, WC_FRAME);
    Pump();
    ClearLog();
  }
  // (window, message, gaining?) for every WM_SETFOCUS and WM_ACTIVATE.
  struct Step {
    HWND hwnd;
    USHORT msg;
    bool on;
    bool operator==(const Step&) const = default;
  };
  // Keeps the order of log_, since the order is what the tests compare. The gaining flag sits in
  // mp2 for WM_SETFOCUS but in mp1 for WM_ACTIVATE, so the two cannot share one line.
  std::vector<Step> Trail() const {
    std::vector<Step> out;
    for (const Logged& l : log_) {
      if (l.msg == WM_SETFOCUS) out.push_back({l.hwnd, l.msg, SHORT1FROMMP(l.mp2) != 0});
      if (l.msg == WM_ACTIVATE) out.push_back({l.hwnd, l.msg, SHORT1FROMMP(l.mp1) != 0});
    }
    return out;
  }
  HWND a_ = NULLHANDLE, aChild_ = NULLHANDLE, b_ = NULLHANDLE;
};

TEST_F(FocusTest, FocusActivatesItsFrameThenMovesInOrder) {
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, aChild_));
  // No losing steps are expected: neither frame was active before this call.
  EXPECT_EQ(Trail(), (std::vector<Step>{{a_, WM_ACTIVATE, true}, {aChild_, WM_SETFOCUS, true}}));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), a_);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), aChild_);
  ClearLog();
  WinSetFocus(HWND_DESKTOP, b_);
  // The old side finishes first, focus before activation; the new side then goes the other way
  // round, so a frame is active before it is given the focus.
  EXPECT_EQ(Trail(), (std::vector<Step>{{aChild_, WM_SETFOCUS, false},
                                        {a_, WM_ACTIVATE, false},
                                        {b_, WM_ACTIVATE, true},
                                        {b_, WM_SETFOCUS, true}}));
  EXPECT_EQ(session_->TopLevelWindows().front(), b_) << "the active frame comes to the front";
}

TEST_F(FocusTest, ActivatingAFrameGivesBackItsLastFocus) {
  WinSetFocus(HWND_DESKTOP, aChild_);
  WinSetFocus(HWND_DESKTOP, b_);
  // Only the frame is named here, so the child can get the focus only because a_ kept it as its
  // last one while b_ was active.
  WinSetActiveWindow(HWND_DESKTOP, a_);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), aChild_);
}

TEST_F(FocusTest, AClickActivatesItsFrameAndNothingElse) {
  WinSetFocus(HWND_DESKTOP, b_);
  ClearLog();
  session_->Click(a_, 30, 30);
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), a_);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), a_) << "the frame had no earlier focus";
  EXPECT_EQ(MessagesFor(a_, {WM_BUTTON1DOWN, WM_BUTTON1UP}), (std::vector<USHORT>{WM_BUTTON1DOWN, WM_BUTTON1UP}));
  ClearLog();
  // The frame is already active by now, so this click shows what a press alone does to the focus.
  session_->Click(aChild_, 2, 2);
  Pump();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), a_) << "the default procedure does not take the focus";
  EXPECT_EQ(MessagesFor(aChild_, {WM_BUTTON1DOWN}), std::vector<USHORT>{WM_BUTTON1DOWN});
}

TEST_F(FocusTest, AClickWhoseActivationDestroysItsWindowGoesNowhere) {
  // Activating the frame replaces the child under the pointer with a new
  // window; the click belongs to neither.
  WinSetFocus(HWND_DESKTOP, b_);
  HWND replacement = NULLHANDLE;
  // Runs in the middle of the activation that the press causes, so the child goes after the press
  // was aimed at it. The NULLHANDLE test makes the swap happen once, and the new child takes the
  // same rectangle, so the pointer is over it when the press would be delivered.
  behaviour_[a_].extra = [&](HWND, USHORT msg, MPARAM mp1, MPARAM) -> MRESULT {
    if (msg == WM_ACTIVATE && SHORT1FROMMP(mp1) && replacement == NULLHANDLE) {
      WinDestroyWindow(aChild_);
      replacement = Child(a_, 5, 5, 10, 10, CLR_BLUE, 2);
    }
    return nullptr;
  };
  ClearLog();
  session_->MouseDown(aChild_, 2, 2);
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), a_);
  ASSERT_NE(replacement, NULLHANDLE);
  EXPECT_TRUE(MessagesFor(replacement, {WM_BUTTON1DOWN}).empty());
  EXPECT_TRUE(MessagesFor(aChild_, {WM_BUTTON1DOWN}).empty());
}

TEST_F(FocusTest, DestroyingTheActiveFrameActivatesAnother) {
  WinSetFocus(HWND_DESKTOP, aChild_);
  WinDestroyWindow(a_);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), b_);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), b_);
}

TEST_F(FocusTest, HidingTheFocusChildGivesTheFocusToItsParent) {
  WinSetFocus(HWND_DESKTOP, aChild_);
  WinShowWindow(aChild_, FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), a_);
}

TEST_F(FocusTest, DisabledFrameTakesNoClicks) {
  WinEnableWindow(a_, FALSE);
  EXPECT_FALSE(WinIsWindowEnabled(a_));
  EXPECT_EQ(MessagesFor(a_, {WM_ENABLE}), std::vector<USHORT>{WM_ENABLE});
  // The child itself was not disabled; its frame's state is enough to keep the click from it.
  session_->Click(aChild_, 2, 2);
  Pump();
  EXPECT_TRUE(MessagesFor(aChild_, {WM_BUTTON1DOWN}).empty());
  session_->CloseHost(a_);
  Pump();
  EXPECT_TRUE(MessagesFor(a_, {WM_CLOSE}).empty()) << "no close under a modal dialog";
  // The same close request now gets through, which shows that the disabled state held back the
  // first one.
  WinEnableWindow(a_, TRUE);
  session_->CloseHost(a_);
  Pump();
  EXPECT_EQ(MessagesFor(a_, {WM_CLOSE}), std::vector<USHORT>{WM_CLOSE});
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

TEST_F(FocusTest, FocusInAPopupLeavesTheFrameActiveAndComesBack) {
  WinSetFocus(HWND_DESKTOP, aChild_);
  HWND popup = TopLevel(10, 10, 20, 20, CLR_WHITE);  // not a frame: like an open pull-down
  HWND item = Child(popup, 0, 0, 5, 5, CLR_RED);
  ClearLog();
  WinSetFocus(HWND_DESKTOP, item);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), a_);
  EXPECT_TRUE(MessagesFor(a_, {WM_ACTIVATE}).empty());
  session_->Key(VK_DOWN);
  Pump();
  EXPECT_EQ(MessagesFor(item, {WM_CHAR}).size(), 2u);
  // The focus returns to the child that had it before the popup, not to the parent of the hidden
  // item, which is hidden too.
  WinShowWindow(popup, FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), aChild_);
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

TEST_F(FocusTest, PressOnAFrameDisabledByItsDialogBringsTheDialogUp) {
  // The dialog's owner is the child, not a_, so a press on a_ must find a dialog owned from inside
  // the frame.
  HWND dialog = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 10, 10, 20, 20, aChild_, HWND_TOP, 0,
                                nullptr, nullptr);
  WinEnableWindow(a_, FALSE);
  // With b_ active first, the dialog has to be brought up by the press and cannot merely have
  // stayed active.
  WinSetFocus(HWND_DESKTOP, b_);
  session_->Click(a_, 30, 30);
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), dialog);
  EXPECT_TRUE(MessagesFor(a_, {WM_BUTTON1DOWN}).empty());
}

}  // namespace
}  // namespace wintest

namespace wintest {
namespace {

// The window manager moves the host's keyboard focus (a click on a title
// bar, Alt+Tab, a taskbar): the frame it went to becomes active and the
// keys go where that frame last had them.
TEST_F(FocusTest, TheHostsFocusActivatesItsFrameWithItsLastFocus) {
  WinSetFocus(HWND_DESKTOP, aChild_);
  WinSetFocus(HWND_DESKTOP, b_);
  ClearLog();
  session_->HostFocusLost(b_);
  session_->HostFocusGained(a_);
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), a_);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), aChild_);
  EXPECT_EQ(Trail(), (std::vector<Step>{{b_, WM_SETFOCUS, false},
                                        {b_, WM_ACTIVATE, false},
                                        {a_, WM_ACTIVATE, true},
                                        {aChild_, WM_SETFOCUS, true}}));
  session_->Key(VK_RIGHT);
  Pump();
  EXPECT_EQ(MessagesFor(aChild_, {WM_CHAR}).size(), 2u) << "the keys follow the host's focus";
  EXPECT_TRUE(MessagesFor(b_, {WM_CHAR}).empty());
  // And back again.
  session_->HostFocusGained(b_);
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), b_);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), b_);
}

TEST_F(FocusTest, TheHostsFocusChangesNothingWhereItCannotGo) {
  struct Case {
    const char* what;
    // A function rather than a handle, so that disabling a_ or making the popup happens inside the
    // loop, after the reset, which would otherwise enable a_ again.
    std::function<HWND()> target;  // the window the host focuses
  };
  const std::vector<Case> cases = {
      {"a frame disabled under a modal dialog",
       [this] {
         WinEnableWindow(a_, FALSE);
         return a_;
       }},
      {"a popup (an open pull-down)", [this] { return TopLevel(10, 10, 20, 20, CLR_WHITE); }},
      {"the frame already active", [this] { return b_; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts alike: this undoes the first case's disabling, and the two focus calls
    // leave b_ active.
    WinEnableWindow(a_, TRUE);
    WinSetFocus(HWND_DESKTOP, aChild_);
    WinSetFocus(HWND_DESKTOP, b_);
    // Called before the log is cleared, because preparing the target may itself send messages.
    const HWND target = c.target();
    Pump();
    ClearLog();
    session_->HostFocusGained(target);
    Pump();
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), b_);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), b_);
    EXPECT_TRUE(Trail().empty());
  }
}

}  // namespace
}  // namespace wintest
