// The action bar and its pull-downs, by keyboard and mouse.
#include "platform/win/controls/menu.h"
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

// Drives a frame's action bar with keys, clicks and changes of the host's focus, and checks which
// commands and help requests come out and which pull-down shows. SetUp makes the frame afresh for
// each test. A test sends input through session_, calls Pump, and then reads the outcome with
// Commands, from the messages the client received, and with OpenPulldown. Tests that act while a
// menu opens do so through hook_. Help hook calls gather in one static list, which SetUp empties.
struct HelpCall {
  SHORT mode;
  USHORT topic;
  USHORT item;
  bool operator==(const HelpCall&) const = default;
};

// The hook procedure is a plain function with no pointer to the fixture, so its records need a
// static home.
std::vector<HelpCall>& HelpCalls() {
  static std::vector<HelpCall> calls;
  return calls;
}

// The TRUE returned counts the request as handled: the test that installs this hook also expects
// no WM_HELP in the client.
BOOL RecordHelp(HAB, SHORT mode, USHORT topic, USHORT item, PRECTL) {
  HelpCalls().push_back({mode, topic, item});
  return TRUE;
}

class MenuTest : public ControlTest {
 protected:
  // The base class goes first, since the frame is made after it. The static list of help calls
  // outlives a test, so without the clear a later test in the same process would see the calls of
  // an earlier one.
  void SetUp() override {
    ControlTest::SetUp();
    frame_ = MainFrame(&client_);
    bar_ = WinWindowFromID(frame_, FID_MENU);
    HelpCalls().clear();
  }

  // The command ids the client got, with their source.
  std::vector<std::pair<USHORT, USHORT>> Commands(USHORT kind = WM_COMMAND) const {
    // The low word of mp1 is the item's id and that of mp2 the source, so choosing Open gives {11,
    // CMDSRC_MENU}. WM_HELP is read the same way.
    std::vector<std::pair<USHORT, USHORT>> out;
    for (const Received& r : Got({kind})) {
      out.push_back({LOUSHORT(r.mp1), LOUSHORT(r.mp2)});
    }
    return out;
  }

  // The action bar is of class WC_MENU too, but it is a child of the frame; asking for the desktop
  // as parent leaves only pull-downs. NULLHANDLE means that none shows.
  HWND OpenPulldown() const {
    driver::WindowQuery query;
    query.className = WC_MENU;
    query.parent = HWND_DESKTOP;
    query.visibleOnly = true;
    return session_->FindWindow(query);
  }

  // Counts exact matches only, so a pixel blended at the edge of a letter adds nothing.
  size_t CountPixels(HWND hwnd, display::Pixel colour) const {
    const display::Surface pixels = session_->Pixels(hwnd);
    size_t n = 0;
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x) n += pixels.At(x, y) == colour;
    return n;
  }

  HWND frame_ = NULLHANDLE;
  HWND bar_ = NULLHANDLE;
};

TEST_F(MenuTest, KeyboardOpensAndChooses) {
  session_->Key(VK_F10);
  session_->Key(VK_DOWN);
  Pump();
  const HWND pulldown = OpenPulldown();
  ASSERT_NE(pulldown, NULLHANDLE);
  // A pull-down's window id is the id of the bar item it belongs to, 10 for File.
  EXPECT_EQ(WinQueryWindowUShort(pulldown, QWS_ID), 10);
  // Below the File item, in desktop coordinates.
  EXPECT_LE(session_->ScreenRect(pulldown).yTop, session_->ScreenRect(bar_).yBottom + 1);
  session_->Key(VK_ENTER);
  Pump();
  EXPECT_EQ(Commands(), (std::vector<std::pair<USHORT, USHORT>>{{11, CMDSRC_MENU}}));
  EXPECT_EQ(OpenPulldown(), NULLHANDLE);
  EXPECT_EQ(session_->Focus(), client_);
}

// Down on the bar opens a pull-down with its first item highlighted, so in Exit's the second Down
// reaches 20. Up from the first item wraps round to the last.
TEST_F(MenuTest, ArrowsAndMnemonics) {
  struct Case {
    const char* what;
    std::function<void(driver::Probe&)> keys;
    std::vector<std::pair<USHORT, USHORT>> commands;
  };
  const Case cases[] = {
      {"F10 Right Down Down Enter: Resume",
       [](driver::Probe& p) { p.Key(VK_F10); p.Key(VK_RIGHT); p.Key(VK_DOWN); p.Key(VK_DOWN); p.Key(VK_ENTER); },
       {{20, CMDSRC_MENU}}},
      {"F10 x r: Resume by mnemonics",
       [](driver::Probe& p) { p.Key(VK_F10); p.Char('x'); p.Char('r'); }, {{20, CMDSRC_MENU}}},
      {"Alt+F then b: About", [](driver::Probe& p) { p.Char('f', KC_ALT); p.Char('b'); }, {{12, CMDSRC_MENU}}},
      {"F10 Down Up Enter: the last item, About",
       [](driver::Probe& p) { p.Key(VK_F10); p.Key(VK_DOWN); p.Key(VK_UP); p.Key(VK_ENTER); }, {{12, CMDSRC_MENU}}},
      {"F10 Down Esc Esc: nothing", [](driver::Probe& p) { p.Key(VK_F10); p.Key(VK_DOWN); p.Key(VK_ESC); p.Key(VK_ESC); },
       {}},
  };
  for (const Case& c : cases) {
    // All cases share one session, so each must count only its own messages, and must leave the
    // menu closed for the next.
    received_.clear();
    c.keys(*session_);
    Pump();
    EXPECT_EQ(Commands(), c.commands) << c.what;
    EXPECT_EQ(OpenPulldown(), NULLHANDLE) << c.what;
    // The menu took the keys: no key went down in the client.
    for (const Received& r : Got({WM_CHAR})) EXPECT_TRUE(LOUSHORT(r.mp1) & KC_KEYUP) << c.what;
  }
}

// This item answers with WM_HELP in place of WM_COMMAND, so both kinds are checked.
TEST_F(MenuTest, HelpItemSendsHelp) {
  session_->Char('h', KC_ALT);
  Pump();
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(Commands(WM_HELP), (std::vector<std::pair<USHORT, USHORT>>{{42, CMDSRC_MENU}}));
}

TEST_F(MenuTest, InitMenuIsSentBeforeThePulldownShows) {
  // The start values are the failing ones: without a WM_INITMENU, both checks below fail.
  bool shownAtInit = true;
  USHORT initId = 0;
  hook_ = [&](HWND, USHORT msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_INITMENU) {
      initId = SHORT1FROMMP(mp1);
      shownAtInit = WinIsWindowVisible(HWNDFROMMP(mp2)) != FALSE;
    }
    return nullptr;
  };
  session_->Key(VK_F10);
  session_->Key(VK_DOWN);
  Pump();
  EXPECT_EQ(initId, 10);
  EXPECT_FALSE(shownAtInit);
  EXPECT_NE(OpenPulldown(), NULLHANDLE);
}

TEST_F(MenuTest, DisabledItemIsGreyAndCannotBeChosen) {
  // The pull-down with every item enabled, for comparison.
  session_->Key(VK_F10);
  session_->Key(VK_DOWN);
  Pump();
  ASSERT_NE(OpenPulldown(), NULLHANDLE);
  // Both counts are taken with the first item highlighted, as they are again after the item is
  // disabled, so the difference comes from that item's text.
  const size_t blackEnabled = CountPixels(OpenPulldown(), 0x000000);
  const size_t greyEnabled = CountPixels(OpenPulldown(), 0x808080);
  // The first Esc closes the pull-down, the second leaves the bar.
  session_->Key(VK_ESC);
  session_->Key(VK_ESC);
  Pump();

  // The program's WM_INITMENU: disable Print File (31) through the action bar.
  hook_ = [&](HWND, USHORT msg, MPARAM mp1, MPARAM) -> MRESULT {
    if (msg == WM_INITMENU && SHORT1FROMMP(mp1) == 10) {
      // Item 31 is in the pull-down, not on the bar, so TRUE asks for the submenus to be searched.
      // The second parameter is the mask and then the new value of the masked bits.
      WinSendMsg(bar_, MM_SETITEMATTR, MPFROM2SHORT(31, TRUE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
    }
    return nullptr;
  };
  session_->Key(VK_F10);
  session_->Key(VK_DOWN);
  Pump();
  const HWND pulldown = OpenPulldown();
  ASSERT_NE(pulldown, NULLHANDLE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_QUERYITEMATTR, MPFROM2SHORT(31, TRUE), MPFROMSHORT(MIA_DISABLED))),
            MIA_DISABLED);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_QUERYITEMATTR, MPFROM2SHORT(31, FALSE), MPFROMSHORT(MIA_DISABLED))),
            0);  // not searched for without the flag
  session_->Key(VK_DOWN);  // Print File
  session_->Key(VK_ENTER);
  // Neither Enter nor the mnemonic may choose the disabled item, and neither may close the
  // pull-down.
  session_->Char('p');
  Pump();
  EXPECT_TRUE(Commands().empty());
  EXPECT_NE(OpenPulldown(), NULLHANDLE);
  // Its text is drawn grey instead of black.
  EXPECT_LT(CountPixels(pulldown, 0x000000), blackEnabled);
  EXPECT_GT(CountPixels(pulldown, 0x808080), greyEnabled);
  session_->Key(VK_ESC);
  session_->Key(VK_ESC);
  Pump();
}

TEST_F(MenuTest, QueriesOfItems) {
  char text[40] = {};  // compared below even if the query wrote nothing
  // The second half is the buffer's size, which leaves no room for a submenu flag, yet item 11 is
  // found in its pull-down. The answer is the length without the final zero: 8 for "~Open...", 1
  // for the tab and 6 for "Ctrl+O" make 15.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_QUERYITEMTEXT, MPFROM2SHORT(11, sizeof text), MPFROMP(text))), 15);
  EXPECT_STREQ(text, "~Open...\tCtrl+O");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_QUERYITEMCOUNT, nullptr, nullptr)), 3);
  MENUITEM item{};
  ASSERT_TRUE(SHORT1FROMMR(WinSendMsg(bar_, MM_QUERYITEM, MPFROM2SHORT(17, FALSE), MPFROMP(&item))));
  // Positions count from 0, so Exit is second on the bar.
  EXPECT_EQ(item.iPosition, 1);
  EXPECT_NE(item.hwndSubMenu, NULLHANDLE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, nullptr, nullptr)), 2);
  // No item has the id 999, so the setting is refused.
  EXPECT_FALSE(SHORT1FROMMR(WinSendMsg(bar_, MM_SETITEMATTR, MPFROM2SHORT(999, TRUE), MPFROM2SHORT(1, 1))));
}

TEST_F(MenuTest, MouseOpensAndChooses) {
  const RECTL b = session_->Rect(bar_);
  session_->Click(bar_, 8, (b.yTop - b.yBottom) / 2);  // on "File"
  Pump();
  const HWND pulldown = OpenPulldown();
  ASSERT_NE(pulldown, NULLHANDLE);
  // The pull-down's first row is Open.
  const RECTL r = session_->Rect(pulldown);
  // Window coordinates grow upwards, so the first row is at the top of the height: 6 pixels below
  // the upper edge.
  session_->Click(pulldown, (r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) - 6);
  Pump();
  EXPECT_EQ(Commands(), (std::vector<std::pair<USHORT, USHORT>>{{11, CMDSRC_MENU}}));
  EXPECT_EQ(OpenPulldown(), NULLHANDLE);
}

TEST_F(MenuTest, ClickOutsideCloses) {
  const RECTL b = session_->Rect(bar_);
  session_->Click(bar_, 8, (b.yTop - b.yBottom) / 2);
  Pump();
  ASSERT_NE(OpenPulldown(), NULLHANDLE);
  session_->Click(client_, 300, 50);
  Pump();
  EXPECT_EQ(OpenPulldown(), NULLHANDLE);
  EXPECT_TRUE(Commands().empty());
}

// The topic is the id of the menu that holds the highlight and the item is the highlighted one: 10
// and 11 inside File, but FID_MENU and 17 once the highlight is back on the bar.
TEST_F(MenuTest, HelpHookFromOpenPulldown) {
  WinSetHook(session_->hab(), HMQ_CURRENT, HK_HELP, RecordHelp, 0);
  session_->Key(VK_F10);
  session_->Key(VK_DOWN);  // File open, Open highlighted
  session_->Key(VK_F1);
  session_->Key(VK_RIGHT);  // Exit open, Exit Vexlor highlighted
  session_->Key(VK_F1);
  session_->Key(VK_ESC);  // Exit closed, "Exit" highlighted on the bar
  session_->Key(VK_F1);
  Pump();
  EXPECT_EQ(HelpCalls(), (std::vector<HelpCall>{{HLPM_MENU, 10, 11}, {HLPM_MENU, 17, 18}, {HLPM_MENU, FID_MENU, 17}}));
  EXPECT_TRUE(Got({WM_HELP}).empty());
  WinReleaseHook(session_->hab(), HMQ_CURRENT, HK_HELP, RecordHelp, 0);
}

}  // namespace
}  // namespace ctltest

namespace ctltest {
namespace {

// A pull-down ends when the program loses the host's keyboard focus (the
// user clicks another program or the desktop) and no window of its own
// gains it within a moment, or when another of its frames gains it; a move
// of the focus from the frame to its own pull-down (a host that focuses
// pull-downs as they show, Wayland) keeps it open.
TEST_F(MenuTest, APulldownEndsWhenTheHostsFocusLeavesIt) {
  ULONG flags = FCF_TITLEBAR;
  const HWND other = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, nullptr, "", 0, NULLHANDLE, 0, nullptr);
  ASSERT_NE(other, NULLHANDLE);
  struct Case {
    const char* what;
    std::function<void(HWND pulldown)> focusMoves;
    bool stays;
  };
  const std::vector<Case> cases = {
      {"to another program",
       [this](HWND) {
         session_->HostFocusLost(frame_);
         // Long enough for the moment of grace to run out with no window gaining the focus.
         session_->Wait(300);  // no gain follows
       },
       false},
      {"to another of the program's frames",
       [this, other](HWND) {
         session_->HostFocusLost(frame_);
         session_->HostFocusGained(other);
       },
       false},
      {"from the frame to its pull-down, a moment later",
       [this](HWND pulldown) {
         session_->HostFocusLost(frame_);
         session_->Wait(100);
         session_->HostFocusGained(pulldown);
         // Waits past the moment of grace again, to show that the gain called off the pending end
         // and did not just delay it.
         session_->Wait(300);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left the focus elsewhere, and F10 must start from the client.
    WinSetFocus(HWND_DESKTOP, client_);
    session_->Key(VK_F10);
    session_->Key(VK_DOWN);
    Pump();
    const HWND pulldown = OpenPulldown();
    ASSERT_NE(pulldown, NULLHANDLE);
    c.focusMoves(pulldown);
    Pump();
    EXPECT_EQ(OpenPulldown() != NULLHANDLE, c.stays);
    // The bar must agree with what shows: a hidden pull-down with the menu still taking keys would
    // fail here.
    EXPECT_EQ(controls::IsMenuActive(bar_), c.stays);
    if (c.stays) {
      session_->Key(VK_ESC);
      session_->Key(VK_ESC);
      Pump();
    }
    EXPECT_EQ(OpenPulldown(), NULLHANDLE);
    EXPECT_TRUE(Commands().empty());
  }
  WinSetActiveWindow(HWND_DESKTOP, frame_);
  EXPECT_EQ(session_->Focus(), client_) << "the frame keeps the focus it had before the menu";
}

}  // namespace
}  // namespace ctltest
