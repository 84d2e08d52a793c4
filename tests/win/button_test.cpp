// Buttons: what push buttons and radio buttons tell their owner for clicks,
// double clicks, Space and BM_CLICK, as expected sequences, and the checks
// of a group of automatic radio buttons.
#include <gtest/gtest.h>

#include <vector>

#include "tests/win/control_session.h"

namespace ctltest {
namespace {

// One report to the owner: a WM_COMMAND or a WM_CONTROL code, with the id.
struct Report {
  USHORT msg;
  USHORT id;
  USHORT code;  // WM_CONTROL: the notification; WM_COMMAND: the source
  bool operator==(const Report&) const = default;
};

void PrintTo(const Report& r, std::ostream* os) {
  *os << "{" << (r.msg == WM_COMMAND ? "WM_COMMAND" : "WM_CONTROL") << " id " << r.id << " code " << r.code << "}";
}

class ButtonTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner_ = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 300, 300, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
  }

  // Children in dialog order: each new one goes below the others, so
  // QW_NEXT walks them in the order they were made.
  HWND Add(ULONG style, USHORT id, PCSZ text, LONG y) {
    return WinCreateWindow(owner_, WC_BUTTON, text, WS_VISIBLE | style, 10, static_cast<SHORT>(y), 120, 20, owner_,
                           HWND_BOTTOM, id, nullptr, nullptr);
  }

  std::vector<Report> Reports() const {
    std::vector<Report> out;
    for (const Received& r : Got({WM_COMMAND, WM_CONTROL}))
      out.push_back({r.msg, LOUSHORT(r.mp1), r.msg == WM_CONTROL ? HIUSHORT(r.mp1) : LOUSHORT(r.mp2)});
    return out;
  }
  USHORT Check(HWND b) const { return SHORT1FROMMR(WinSendMsg(b, BM_QUERYCHECK, nullptr, nullptr)); }

  HWND owner_ = NULLHANDLE;
};

TEST_F(ButtonTest, WhatEachKindReports) {
  const HWND push = Add(BS_PUSHBUTTON | BS_DEFAULT, 1, "Open", 200);
  const HWND radio = Add(WS_GROUP | BS_RADIOBUTTON, 54, "Background", 150);
  Pump();
  struct Step {
    HWND button;
    enum { Click, DoubleClick, Space, BmClick } input;
    std::vector<Report> reports;
  };
  const Step steps[] = {
      {push, Step::Click, {{WM_COMMAND, 1, CMDSRC_PUSHBUTTON}}},
      {push, Step::Space, {{WM_COMMAND, 1, CMDSRC_PUSHBUTTON}}},
      {push, Step::BmClick, {{WM_COMMAND, 1, CMDSRC_PUSHBUTTON}}},
      {radio, Step::Click, {{WM_CONTROL, 54, BN_CLICKED}}},
      {radio, Step::DoubleClick, {{WM_CONTROL, 54, BN_CLICKED}, {WM_CONTROL, 54, BN_DBLCLICKED}}},
      {radio, Step::Space, {{WM_CONTROL, 54, BN_CLICKED}}},
      {radio, Step::BmClick, {{WM_CONTROL, 54, BN_CLICKED}}},
  };
  for (const Step& s : steps) {
    received_.clear();
    switch (s.input) {
      case Step::Click: session_->Click(s.button, 20, 10); break;
      case Step::DoubleClick: session_->DoubleClick(s.button, 20, 10); break;
      case Step::Space:
        WinSetFocus(HWND_DESKTOP, s.button);
        session_->Key(VK_SPACE);
        break;
      case Step::BmClick: WinSendMsg(s.button, BM_CLICK, nullptr, nullptr); break;
    }
    Pump();
    EXPECT_EQ(Reports(), s.reports) << "button " << s.button << " input " << s.input;
  }
  // A plain radio button leaves its check to the owner.
  EXPECT_EQ(Check(radio), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(radio, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 0);  // the check before
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(radio, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 1);
  EXPECT_EQ(Check(radio), 1);
  EXPECT_EQ(Check(push), 0);
}

TEST_F(ButtonTest, ReleasingOutsideReportsNothing) {
  const HWND radio = Add(BS_AUTORADIOBUTTON, 54, "Background", 150);
  Pump();
  received_.clear();
  session_->MouseDown(radio, 20, 10);
  session_->MouseMove(radio, 200, 10);
  session_->MouseUp(radio, 200, 10);
  Pump();
  EXPECT_EQ(Reports(), std::vector<Report>{});
  EXPECT_EQ(Check(radio), 0);
}

// The buttons of the Preferences dialog: a static text opens the group and
// the four automatic radio buttons follow it without WS_GROUP of their own;
// the push buttons after them begin groups of their own.
TEST_F(ButtonTest, AutomaticRadioButtonsCheckOneOfTheirGroup) {
  const HWND before = Add(WS_GROUP | BS_AUTORADIOBUTTON, 40, "Other group", 260);
  WinCreateWindow(owner_, WC_STATIC, "name", WS_VISIBLE | WS_GROUP | SS_TEXT, 150, 10, 50, 10, owner_, HWND_BOTTOM,
                  67, nullptr, nullptr);
  const HWND background = Add(WS_TABSTOP | BS_AUTORADIOBUTTON, 54, "Background", 200);
  const HWND printable = Add(WS_TABSTOP | BS_AUTORADIOBUTTON, 56, "Printable", 170);
  const HWND nonPrintable = Add(WS_TABSTOP | BS_AUTORADIOBUTTON, 57, "Non-printable", 140);
  const HWND addresses = Add(WS_TABSTOP | BS_AUTORADIOBUTTON, 55, "Addresses", 110);
  const HWND after = Add(WS_GROUP | BS_AUTORADIOBUTTON, 41, "Next group", 20);
  WinSendMsg(before, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  WinSendMsg(after, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  WinSendMsg(background, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  Pump();

  const HWND group[] = {background, printable, nonPrintable, addresses};
  struct Step {
    HWND clicked;
    SHORT index;  // BM_QUERYCHECKINDEX afterwards
  };
  const Step steps[] = {{addresses, 3}, {printable, 1}, {printable, 1}, {background, 0}};
  for (const Step& s : steps) {
    received_.clear();
    // The owner sees the new check when it hears of the click.
    USHORT checkSeen = 9;
    hook_ = [&](HWND, USHORT msg, MPARAM, MPARAM) -> MRESULT {
      if (msg == WM_CONTROL) checkSeen = Check(s.clicked);
      return nullptr;
    };
    session_->Click(s.clicked, 20, 10);
    Pump();
    hook_ = nullptr;
    EXPECT_EQ(checkSeen, 1);
    for (HWND b : group) EXPECT_EQ(Check(b), b == s.clicked ? 1 : 0) << "after clicking " << s.clicked;
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(nonPrintable, BM_QUERYCHECKINDEX, nullptr, nullptr))),
              s.index);
    EXPECT_EQ(Reports(), (std::vector<Report>{{WM_CONTROL, WinQueryWindowUShort(s.clicked, QWS_ID), BN_CLICKED}}));
  }
  EXPECT_EQ(Check(before), 1);
  EXPECT_EQ(Check(after), 1);

  for (HWND b : group) WinSendMsg(b, BM_SETCHECK, MPFROMSHORT(0), nullptr);
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(printable, BM_QUERYCHECKINDEX, nullptr, nullptr))), -1);
}

TEST_F(ButtonTest, DisabledButtonsTakeNoInput) {
  const HWND push = Add(BS_PUSHBUTTON, 1, "Open", 200);
  const HWND radio = Add(BS_AUTORADIOBUTTON, 54, "Background", 150);
  WinEnableWindow(push, FALSE);
  WinEnableWindow(radio, FALSE);
  Pump();
  received_.clear();
  session_->Click(push, 20, 10);
  session_->Click(radio, 20, 10);
  Pump();
  EXPECT_EQ(Reports(), std::vector<Report>{});
  EXPECT_EQ(Check(radio), 0);
}

TEST_F(ButtonTest, DefaultButtonHasTheHeavierBorder) {
  const HWND plain = Add(BS_PUSHBUTTON, 2, "Esc=Cancel", 200);
  const HWND chosen = Add(BS_PUSHBUTTON | BS_DEFAULT, 1, "Open", 150);
  Pump();
  // Both have a black outline; the default one a second ring inside it.
  EXPECT_EQ(session_->PixelAt(plain, 0, 10), 0u);
  EXPECT_EQ(session_->PixelAt(chosen, 0, 10), 0u);
  EXPECT_NE(session_->PixelAt(plain, 1, 10), 0u);
  EXPECT_EQ(session_->PixelAt(chosen, 1, 10), 0u);
}

TEST_F(ButtonTest, RadioMarkShowsTheCheck) {
  const HWND radio = Add(BS_AUTORADIOBUTTON, 54, "Background", 150);
  Pump();
  auto darkInMark = [&] {
    int dark = 0;
    for (LONG x = 1; x < 16; ++x)
      for (LONG y = 2; y < 18; ++y) dark += session_->PixelAt(radio, x, y) == 0;
    return dark;
  };
  EXPECT_EQ(darkInMark(), 0);
  WinSendMsg(radio, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  Pump();
  EXPECT_GT(darkInMark(), 0);
}

}  // namespace
}  // namespace ctltest
