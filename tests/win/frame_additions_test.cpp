// What a program adds to a standard window after making it: a pull-down
// from a menu template of its own (WinLoadMenu, MM_INSERTITEM), keys from
// an accelerator table of its own joined to the frame's (WinLoadAccelTable,
// WinCopyAccelTable, WinCreateAccelTable, WinSetAccelTable), a status line
// (FID_STATUSLINE) laid out below the other frame controls, and text put on
// the desktop's clipboard.
#include <gtest/gtest.h>

#include <vector>

#include "tests/win/control_session.h"
#include "pm/host.h"

namespace ctltest {
namespace {

constexpr USHORT kEditMenu = 700;
constexpr USHORT kEditKeys = 700;

class FrameAdditionsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    resources_.Add(RT_MENU, kEditMenu,
                   testres::MenuBytes({{MIS_TEXT, 0, 701, "~Copy\tCtrl+Ins", {}},
                                       {MIS_SEPARATOR, MIA_DISABLED, 0xFFFF, "", {}},
                                       {MIS_TEXT, 0, 702, "~Find...", {}}}));
    resources_.Add(RT_ACCELTABLE, kEditKeys,
                   testres::AccelBytes({{AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 701}, {AF_CHAR | AF_CONTROL, 'f', 702}}));
    resources_.Install();
    frame_ = MainFrame();
    bar_ = WinWindowFromID(frame_, FID_MENU);
  }

  std::vector<ACCEL> Entries(HACCEL table) const {
    std::vector<BYTE> bytes(WinCopyAccelTable(table, nullptr, 0));
    if (bytes.empty()) return {};
    auto* copy = reinterpret_cast<ACCELTABLE*>(bytes.data());
    EXPECT_EQ(WinCopyAccelTable(table, copy, static_cast<USHORT>(bytes.size())), bytes.size());
    return std::vector<ACCEL>(copy->aaccel, copy->aaccel + copy->cAccel);
  }

  std::vector<USHORT> Commands() const {
    std::vector<USHORT> out;
    for (const Received& r : Got({WM_COMMAND})) out.push_back(LOUSHORT(r.mp1));
    return out;
  }

  HWND frame_ = NULLHANDLE;
  HWND bar_ = NULLHANDLE;
};

TEST_F(FrameAdditionsTest, ALoadedPullDownInsertedAfterFileOpensAndChooses) {
  const HWND pulldown = WinLoadMenu(bar_, 0, kEditMenu);
  ASSERT_NE(pulldown, NULLHANDLE);
  EXPECT_EQ(WinLoadMenu(bar_, 0, 999), NULLHANDLE);  // no such template
  MENUITEM item{1, MIS_TEXT | MIS_SUBMENU, 0, 700, pulldown, 0};
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_INSERTITEM, MPFROMP(&item), MPFROMP("~Edit"))), 1);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_QUERYITEMCOUNT, nullptr, nullptr)), 4);
  const USHORT order[] = {10, 700, 17, 42};
  for (SHORT i = 0; i < 4; ++i)
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), nullptr)), order[i]) << i;
  // Its items are found through the action bar like the others'.
  char text[32] = {};
  WinSendMsg(bar_, MM_QUERYITEMTEXT, MPFROM2SHORT(702, sizeof text), MPFROMP(text));
  EXPECT_STREQ(text, "~Find...");
  EXPECT_TRUE(SHORT1FROMMR(WinSendMsg(bar_, MM_SETITEMATTR, MPFROM2SHORT(701, TRUE), MPFROM2SHORT(MIA_DISABLED, 0))));
  // Alt+E opens it (after WM_INITMENU with its id), Down and Enter choose
  // its first item, which becomes WM_COMMAND for the client.
  session_->Char('e', KC_ALT);
  Pump();
  const auto init = Got({WM_INITMENU});
  ASSERT_FALSE(init.empty());
  EXPECT_EQ(LOUSHORT(init.back().mp1), 700);
  session_->Key(VK_ENTER);
  Pump();
  EXPECT_EQ(Commands(), (std::vector<USHORT>{701}));
  // An item inserted at MIT_END goes last.
  MENUITEM last{MIT_END, MIS_TEXT, 0, 703, NULLHANDLE, 0};
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, MM_INSERTITEM, MPFROMP(&last), MPFROMP("~More"))), 4);
}

TEST_F(FrameAdditionsTest, AJoinedTableKeepsTheFramesKeysAndAddsItsOwn) {
  const HACCEL current = WinQueryAccelTable(session_->hab(), frame_);
  const HACCEL added = WinLoadAccelTable(session_->hab(), 0, kEditKeys);
  ASSERT_NE(current, NULLHANDLE);
  ASSERT_NE(added, NULLHANDLE);
  EXPECT_EQ(WinLoadAccelTable(session_->hab(), 0, 999), NULLHANDLE);
  std::vector<ACCEL> entries = Entries(current);
  ASSERT_EQ(entries.size(), 4u);
  const std::vector<ACCEL> more = Entries(added);
  ASSERT_EQ(more.size(), 2u);
  entries.insert(entries.end(), more.begin(), more.end());
  std::vector<BYTE> bytes(offsetof(ACCELTABLE, aaccel) + entries.size() * sizeof(ACCEL));
  auto* table = reinterpret_cast<ACCELTABLE*>(bytes.data());
  table->cAccel = static_cast<USHORT>(entries.size());
  table->codepage = TEMPLATE_CODEPAGE;
  std::copy(entries.begin(), entries.end(), table->aaccel);
  const HACCEL joined = WinCreateAccelTable(session_->hab(), table);
  EXPECT_TRUE(WinSetAccelTable(session_->hab(), joined, frame_));
  for (HACCEL h : {current, added, joined}) EXPECT_TRUE(WinDestroyAccelTable(h));
  EXPECT_FALSE(WinDestroyAccelTable(joined));  // gone; the frame keeps its copy

  session_->Char('o', KC_CTRL);
  session_->Key(VK_INSERT, KC_CTRL);
  session_->Char('f', KC_CTRL);
  session_->Key(VK_F3);
  Pump();
  EXPECT_EQ(Commands(), (std::vector<USHORT>{11, 701, 702, 18}));
  // A copy into too small a buffer takes the entries that fit.
  const HACCEL now = WinQueryAccelTable(session_->hab(), frame_);
  std::vector<BYTE> small(offsetof(ACCELTABLE, aaccel) + 2 * sizeof(ACCEL));
  auto* part = reinterpret_cast<ACCELTABLE*>(small.data());
  EXPECT_EQ(WinCopyAccelTable(now, part, static_cast<USHORT>(small.size())), small.size());
  EXPECT_EQ(part->cAccel, 2);
  WinDestroyAccelTable(now);
}

TEST_F(FrameAdditionsTest, TheStatusLineLiesBelowEverythingAtItsOwnHeight) {
  const HWND status = WinCreateWindow(frame_, kClient, "", WS_VISIBLE, 0, 0, 0, 30, frame_, HWND_TOP, FID_STATUSLINE,
                                      nullptr, nullptr);
  WinSendMsg(frame_, WM_UPDATEFRAME, nullptr, nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Pump();
    RECTL f{};
    WinQueryWindowRect(frame_, &f);
    const RECTL s = session_->Rect(status);
    const RECTL h = session_->Rect(WinWindowFromID(frame_, FID_HORZSCROLL));
    const RECTL v = session_->Rect(WinWindowFromID(frame_, FID_VERTSCROLL));
    const RECTL c = session_->Rect(client_);
    EXPECT_EQ(s.xLeft, 0);
    EXPECT_EQ(s.yBottom, 0);
    EXPECT_EQ(s.xRight, f.xRight);
    EXPECT_EQ(s.yTop, 30);
    EXPECT_EQ(h.yBottom, 30);
    EXPECT_EQ(v.yBottom, h.yTop);
    EXPECT_EQ(c.yBottom, h.yTop);
    EXPECT_EQ(c.yTop, session_->Rect(bar_).yBottom);
    session_->ResizeHost(frame_, 400, 300);  // the next round: the same layout at another size
  }
}

TEST_F(FrameAdditionsTest, TextGoesOnTheDesktopsClipboard) {
  session_->Display().SetClipboardText("old");
  EXPECT_TRUE(WinSetClipbrdText(session_->hab(), "DE AD BE EF"));
  EXPECT_EQ(session_->Display().ClipboardText(), "DE AD BE EF");
  EXPECT_FALSE(WinSetClipbrdText(session_->hab(), nullptr));
  EXPECT_EQ(session_->Display().ClipboardText(), "DE AD BE EF");
}

}  // namespace
}  // namespace ctltest
