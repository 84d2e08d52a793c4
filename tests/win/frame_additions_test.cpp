// What a program adds to a standard window after making it: a pull-down
// from a menu template of its own (WinLoadMenu, MM_INSERTITEM), keys from
// an accelerator table of its own joined to the frame's (WinLoadAccelTable,
// WinCopyAccelTable, WinCreateAccelTable, WinSetAccelTable), a control of
// its own laid out among the frame controls by subclassing the frame
// (WM_QUERYFRAMECTLCOUNT, WM_FORMATFRAME, WinCalcFrameRect), and text put
// on the desktop's clipboard.
#include <gtest/gtest.h>

#include <algorithm>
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

// A subclass that lays a control of its own, 30 pixels high, along the
// frame's bottom edge, below the horizontal scroll bar: the published way.
constexpr USHORT kOwnControl = 0x0300;
constexpr LONG kOwnHeight = 30;
PFNWP frameProc = nullptr;

MRESULT WithOwnControl(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_QUERYFRAMECTLCOUNT:
      return MRFROMSHORT(SHORT1FROMMR(frameProc(frame, msg, mp1, mp2)) + 1);
    case WM_FORMATFRAME: {
      auto* swps = static_cast<SWP*>(PVOIDFROMMP(mp1));
      const RECTL area = *static_cast<RECTL*>(PVOIDFROMMP(mp2));
      const USHORT n = SHORT1FROMMR(frameProc(frame, msg, mp1, mp2));
      // Every control but the action bar moves up; those that reach above
      // the client's bottom keep their top edge.
      const HWND client = WinWindowFromID(frame, FID_CLIENT);
      const SHORT clientBottom = std::find_if(swps, swps + n, [&](const SWP& s) { return s.hwnd == client; })->y;
      for (USHORT i = 0; i < n; ++i) {
        SWP& s = swps[i];
        if (s.y > clientBottom) continue;
        const bool reaches = s.y + s.cy > clientBottom;
        s.y = static_cast<SHORT>(s.y + kOwnHeight);
        if (reaches) s.cy = static_cast<SHORT>(s.cy - kOwnHeight);
      }
      static_cast<RECTL*>(PVOIDFROMMP(mp2))->yBottom += kOwnHeight;
      swps[n] = SWP{SWP_MOVE | SWP_SIZE, static_cast<SHORT>(kOwnHeight), static_cast<SHORT>(area.xRight - area.xLeft),
                    static_cast<SHORT>(area.yBottom), static_cast<SHORT>(area.xLeft), NULLHANDLE,
                    WinWindowFromID(frame, kOwnControl)};
      return MRFROMSHORT(n + 1);
    }
    default:
      return frameProc(frame, msg, mp1, mp2);
  }
}

TEST_F(FrameAdditionsTest, ASubclassedFrameLaysOutAControlOfItsOwn) {
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(frame_, WM_QUERYFRAMECTLCOUNT, nullptr, nullptr)), 4);
  const HWND own = WinCreateWindow(frame_, kClient, "", WS_VISIBLE, 0, 0, 0, 0, frame_, HWND_TOP, kOwnControl, nullptr,
                                   nullptr);
  frameProc = WinSubclassWindow(frame_, WithOwnControl);
  ASSERT_NE(frameProc, nullptr);
  EXPECT_EQ(WinSubclassWindow(0xDEAD, WithOwnControl), nullptr);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(frame_, WM_QUERYFRAMECTLCOUNT, nullptr, nullptr)), 5);
  WinSendMsg(frame_, WM_UPDATEFRAME, nullptr, nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Pump();
    RECTL f{};
    WinQueryWindowRect(frame_, &f);
    const RECTL s = session_->Rect(own);
    const RECTL h = session_->Rect(WinWindowFromID(frame_, FID_HORZSCROLL));
    const RECTL v = session_->Rect(WinWindowFromID(frame_, FID_VERTSCROLL));
    const RECTL c = session_->Rect(client_);
    EXPECT_EQ(s.xLeft, 0);
    EXPECT_EQ(s.yBottom, 0);
    EXPECT_EQ(s.xRight, f.xRight);
    EXPECT_EQ(s.yTop, kOwnHeight);
    EXPECT_EQ(h.yBottom, kOwnHeight);
    EXPECT_EQ(v.yBottom, h.yTop);
    EXPECT_EQ(c.yBottom, h.yTop);
    EXPECT_EQ(c.xRight, v.xLeft);
    EXPECT_EQ(c.yTop, session_->Rect(bar_).yBottom);
    // The frame and its client's rectangle, either way round.
    for (const bool fromFrame : {true, false}) {
      RECTL r = fromFrame ? f : c;
      const RECTL& expected = fromFrame ? c : f;
      ASSERT_TRUE(WinCalcFrameRect(frame_, &r, fromFrame ? TRUE : FALSE));
      EXPECT_EQ((std::vector<LONG>{r.xLeft, r.yBottom, r.xRight, r.yTop}),
                (std::vector<LONG>{expected.xLeft, expected.yBottom, expected.xRight, expected.yTop}))
          << fromFrame;
    }
    session_->ResizeHost(frame_, 400, 300);  // the next round: the same layout at another size
  }
  EXPECT_FALSE(WinCalcFrameRect(client_, nullptr, TRUE));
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
