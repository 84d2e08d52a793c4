// Check boxes (BS_CHECKBOX, BS_AUTOCHECKBOX): what they tell their owner for
// clicks, double clicks, Space and BM_CLICK, how each kind keeps its check,
// and the tick that shows it.
#include <gtest/gtest.h>

#include <vector>

#include "tests/win/control_session.h"

namespace ctltest {
namespace {

// What the owner learned from one WM_CONTROL: the box's id from the low word of mp1 and the
// notification code from the high word. The defaulted comparison lets EXPECT_EQ compare whole
// sequences.
struct Report {
  USHORT id;
  USHORT code;
  bool operator==(const Report&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Report.
void PrintTo(const Report& r, std::ostream* os) { *os << "{id " << r.id << " code " << r.code << "}"; }

class CheckBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    // The base has to run first: it starts the session and registers kClient, the class of the
    // owner window created next.
    ControlTest::SetUp();
    owner_ = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 300, 300, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
  }
  HWND Add(ULONG style, USHORT id, LONG y) {
    return WinCreateWindow(owner_, WC_BUTTON, "~Match case", WS_VISIBLE | style, 10, static_cast<SHORT>(y), 120, 20,
                           owner_, HWND_BOTTOM, id, nullptr, nullptr);
  }
  std::vector<Report> Reports() const {
    std::vector<Report> out;
    for (const Received& r : Got({WM_CONTROL, WM_COMMAND})) {
      // WM_COMMAND is collected too, so that a box reporting like a push button fails here.
      EXPECT_EQ(r.msg, WM_CONTROL);
      out.push_back({LOUSHORT(r.mp1), HIUSHORT(r.mp1)});
    }
    return out;
  }
  USHORT Check(HWND b) const { return SHORT1FROMMR(WinSendMsg(b, BM_QUERYCHECK, nullptr, nullptr)); }

  HWND owner_ = NULLHANDLE;
};

TEST_F(CheckBoxTest, EachInputReportsAndEachKindKeepsItsCheck) {
  const HWND plain = Add(BS_CHECKBOX, 70, 200);
  const HWND automatic = Add(BS_AUTOCHECKBOX, 71, 150);
  Pump();
  enum Input { kClick, kDoubleClick, kSpace, kBmClick };
  struct Step {
    HWND box;
    Input input;
    std::vector<Report> reports;
    USHORT checkAfter;
  };
  // The rows build on each other, since the check is not reset between them. The automatic box
  // goes 0, 1, 0, 1, 0, and the double click then toggles it to 1 and back to 0; a row moved or
  // added shifts the expected values after it.
  const Step steps[] = {
      {plain, kClick, {{70, BN_CLICKED}}, 0},  // the owner sets a plain box's check
      {plain, kSpace, {{70, BN_CLICKED}}, 0},
      {plain, kBmClick, {{70, BN_CLICKED}}, 0},
      {automatic, kClick, {{71, BN_CLICKED}}, 1},
      {automatic, kClick, {{71, BN_CLICKED}}, 0},
      {automatic, kSpace, {{71, BN_CLICKED}}, 1},
      {automatic, kBmClick, {{71, BN_CLICKED}}, 0},
      // Each press of a double click toggles it.
      {automatic, kDoubleClick, {{71, BN_CLICKED}, {71, BN_DBLCLICKED}}, 0},
  };
  for (const Step& s : steps) {
    received_.clear();
    switch (s.input) {
      case kClick: session_->Click(s.box, 20, 10); break;
      case kDoubleClick: session_->DoubleClick(s.box, 20, 10); break;
      case kSpace:
        // Keys go to the window with the focus, so the box needs it before Space.
        WinSetFocus(HWND_DESKTOP, s.box);
        session_->Key(VK_SPACE);
        break;
      case kBmClick: WinSendMsg(s.box, BM_CLICK, nullptr, nullptr); break;
    }
    Pump();
    SCOPED_TRACE(testing::Message() << "box " << s.box << " input " << s.input);
    EXPECT_EQ(Reports(), s.reports);
    EXPECT_EQ(Check(s.box), s.checkAfter);
  }
  // BM_SETCHECK answers the check before; any nonzero value checks.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(plain, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 0);
  // The 1 returned is the check set by the line before; the 5 is kept as 1, as the query after it
  // shows.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(plain, BM_SETCHECK, MPFROMSHORT(5), nullptr)), 1);
  EXPECT_EQ(Check(plain), 1);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(plain, BM_SETCHECK, MPFROMSHORT(0), nullptr)), 1);
  EXPECT_EQ(Check(plain), 0);
  // A check box is no radio button: clicking one leaves a radio button of
  // its group alone.
  const HWND radio = Add(BS_AUTORADIOBUTTON, 72, 100);
  WinSendMsg(radio, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  // The steps left this box at 0, so the click does check it.
  WinSendMsg(automatic, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(Check(radio), 1);
}

TEST_F(CheckBoxTest, ADisabledBoxTakesNoInput) {
  const HWND box = Add(BS_AUTOCHECKBOX, 71, 150);
  WinEnableWindow(box, FALSE);
  Pump();
  received_.clear();
  session_->Click(box, 20, 10);
  Pump();
  EXPECT_EQ(Reports(), std::vector<Report>{});
  EXPECT_EQ(Check(box), 0);
}

TEST_F(CheckBoxTest, TheTickShowsTheCheck) {
  const HWND box = Add(BS_AUTOCHECKBOX, 71, 150);
  Pump();
  // Counts the pure black pixels in an 11 x 11 square, x 2 to 12 and y 5 to 15, which must hold
  // none while the box is unchecked.
  auto darkInMark = [&] {
    int dark = 0;
    for (LONG x = 2; x < 13; ++x)
      for (LONG y = 5; y < 16; ++y) dark += session_->PixelAt(box, x, y) == 0;
    return dark;
  };
  EXPECT_EQ(darkInMark(), 0);
  WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  Pump();
  EXPECT_GT(darkInMark(), 8);
  WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(0), nullptr);
  Pump();
  EXPECT_EQ(darkInMark(), 0);
}

}  // namespace
}  // namespace ctltest
