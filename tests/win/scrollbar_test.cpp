// The scroll bar: notifications for arrows, shaft (with auto-repeat) and
// slider drags as expected message sequences, and the disabled state.
#include "platform/win/controls/scrollbar.h"
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

// One WM_VSCROLL taken apart. The defaulted comparison lets whole vectors of notes be checked at
// once, order and length included.
struct Note {
  USHORT command;
  SHORT position;
  bool operator==(const Note&) const = default;
};

void PrintTo(const Note& n, std::ostream* os) { *os << "{cmd " << n.command << ", pos " << n.position << "}"; }

class ScrollBarTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner_ = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 200, 300, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
    // The bar is 300 high and has the id 7; the coordinates in the tests and the checks on mp1
    // rely on both.
    bar_ = WinCreateWindow(owner_, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 20, 300, owner_, HWND_TOP, 7,
                           nullptr, nullptr);
    WinSendMsg(bar_, SBM_SETSCROLLBAR, MPFROMSHORT(50), MPFROM2SHORT(0, 100));
    Pump();
    // Forgets what the owner received during setup, so each test starts with no notes.
    received_.clear();
  }

  // Takes the position from the low half of mp2 and the command from the high half, and checks
  // that mp1 carries the bar's id. Reading does not clear the list, so a later call returns the
  // earlier notes again.
  std::vector<Note> Notes() const {
    std::vector<Note> out;
    for (const Received& r : Got({WM_VSCROLL})) {
      EXPECT_EQ(r.mp1, 7u);
      out.push_back({SHORT2FROMMP(MPFROMLONG(r.mp2)), static_cast<SHORT>(SHORT1FROMMP(MPFROMLONG(r.mp2)))});
    }
    return out;
  }

  // y of the middle of the slider at the bar's current position.
  LONG SliderMiddle() const {
    const LONG arrow = WinQuerySysValue(HWND_DESKTOP, SV_CYVSCROLLARROW);
    const LONG slider = WinQuerySysValue(HWND_DESKTOP, SV_CYVSLIDER);
    // The distance the slider can move: the bar's length less both arrows and the slider itself.
    const LONG travel = 300 - 2 * arrow - slider;
    const LONG pos = SHORT1FROMMR(WinSendMsg(bar_, SBM_QUERYPOS, nullptr, nullptr));
    // Position 0 is at the top while y counts from the bottom, so the offset is subtracted.
    // Dividing by 100 fits the range 0-100 from SetUp. At position 50 the result is about 150, the
    // middle of the bar, whatever the arrow and slider sizes.
    return 300 - arrow - pos * travel / 100 - slider / 2;
  }

  HWND owner_ = NULLHANDLE;
  HWND bar_ = NULLHANDLE;
};

TEST_F(ScrollBarTest, ArrowsSendLineThenEnd) {
  struct Case {
    LONG y;
    std::vector<Note> expected;
  };
  const Case cases[] = {
      {297, {{SB_LINEUP, 50}, {SB_ENDSCROLL, 50}}},
      {2, {{SB_LINEDOWN, 50}, {SB_ENDSCROLL, 50}}},
  };
  for (const Case& c : cases) {
    received_.clear();
    session_->Click(bar_, 10, c.y);
    Pump();
    EXPECT_EQ(Notes(), c.expected) << "y " << c.y;
  }
  // The bar does not move its own slider.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, SBM_QUERYPOS, nullptr, nullptr)), 50);
}

// The three page notes come from the press, the first delay and one further interval. The longer
// wait after the release must add nothing, which shows that the repeat has stopped.
TEST_F(ScrollBarTest, ShaftRepeatsWhileHeld) {
  const LONG first = WinQuerySysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE);
  const LONG rate = WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE);
  session_->MouseDown(bar_, 10, 40);  // below the slider
  Pump();
  EXPECT_EQ(Notes(), (std::vector<Note>{{SB_PAGEDOWN, 50}}));
  // The wait lets the time pass and the Pump after it handles what fell due, so the two go in
  // pairs.
  session_->Wait(static_cast<unsigned>(first));
  Pump();
  session_->Wait(static_cast<unsigned>(rate));
  Pump();
  session_->MouseUp(bar_, 10, 40);
  Pump();
  session_->Wait(static_cast<unsigned>(first + rate));
  Pump();
  EXPECT_EQ(Notes(), (std::vector<Note>{{SB_PAGEDOWN, 50}, {SB_PAGEDOWN, 50}, {SB_PAGEDOWN, 50}, {SB_ENDSCROLL, 50}}));
}

TEST_F(ScrollBarTest, ShaftAboveSliderPagesUp) {
  session_->Click(bar_, 10, 260);
  Pump();
  EXPECT_EQ(Notes(), (std::vector<Note>{{SB_PAGEUP, 50}, {SB_ENDSCROLL, 50}}));
}

// Pressing on the slider sends nothing by itself. The drag to y = 1 is held at position 100, and
// the release reports that position before the end note.
TEST_F(ScrollBarTest, SliderDragTracksThenPositions) {
  const LONG y = SliderMiddle();
  session_->MouseDown(bar_, 10, y);
  Pump();
  EXPECT_TRUE(Notes().empty());
  session_->MouseMove(bar_, 10, 1);  // past the end of the shaft: the end of the range
  Pump();
  session_->MouseUp(bar_, 10, 1);
  Pump();
  EXPECT_EQ(Notes(), (std::vector<Note>{{SB_SLIDERTRACK, 100}, {SB_SLIDERPOSITION, 100}, {SB_ENDSCROLL, 100}}));
}

TEST_F(ScrollBarTest, DisabledBarSendsNothingAndShowsNoSlider) {
  // Position and colour are both taken while the bar is still enabled, to have a slider to compare
  // with afterwards.
  const LONG y = SliderMiddle();
  const display::Pixel withSlider = session_->PixelAt(bar_, 10, y);
  WinEnableWindow(bar_, FALSE);
  Pump();
  EXPECT_NE(session_->PixelAt(bar_, 10, y), withSlider);
  EXPECT_EQ(session_->PixelAt(bar_, 10, y), session_->PixelAt(bar_, 10, 60));  // plain shaft
  session_->Click(bar_, 10, 2);
  session_->Click(bar_, 10, 40);
  Pump();
  EXPECT_TRUE(Notes().empty());
}

// The position 200 lies above the range 10-20 and is cut to 20, while 15 lies inside and is kept.
TEST_F(ScrollBarTest, SetAndQuery) {
  WinSendMsg(bar_, SBM_SETSCROLLBAR, MPFROMSHORT(200), MPFROM2SHORT(10, 20));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, SBM_QUERYPOS, nullptr, nullptr)), 20);
  const MRESULT range = WinSendMsg(bar_, SBM_QUERYRANGE, nullptr, nullptr);
  EXPECT_EQ(SHORT1FROMMR(range), 10);
  EXPECT_EQ(SHORT2FROMMR(range), 20);
  WinSendMsg(bar_, SBM_SETPOS, MPFROMSHORT(15), nullptr);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar_, SBM_QUERYPOS, nullptr, nullptr)), 15);
}

// The owner may destroy the bar while it handles a notification; the bar
// then sends nothing more and leaves nothing running, even for a new bar
// made in its place.
TEST_F(ScrollBarTest, BarDestroyedByItsOwnerInsideANotification) {
  struct Case {
    LONG y;
    USHORT destroyOn;
  };
  const Case cases[] = {{2, SB_LINEDOWN}, {40, SB_PAGEDOWN}};
  for (const Case& c : cases) {
    HWND replacement = NULLHANDLE;
    // Captures c and replacement by reference, so it has to be removed before this pass of the
    // loop ends.
    hook_ = [&](HWND, USHORT msg, MPARAM, MPARAM mp2) -> MRESULT {
      // The test on replacement lets this happen once per case; otherwise a note from the new bar
      // could destroy that one as well.
      if (msg == WM_VSCROLL && SHORT2FROMMP(mp2) == c.destroyOn && replacement == NULLHANDLE) {
        WinDestroyWindow(bar_);
        // Same owner, place and id as the old bar, so anything it sent would show up in Notes().
        replacement = WinCreateWindow(owner_, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 20, 300, owner_,
                                      HWND_TOP, 7, nullptr, nullptr);
        WinSendMsg(replacement, SBM_SETSCROLLBAR, MPFROMSHORT(50), MPFROM2SHORT(0, 100));
      }
      return nullptr;
    };
    received_.clear();
    session_->MouseDown(bar_, 10, c.y);
    Pump();
    ASSERT_NE(replacement, NULLHANDLE);
    EXPECT_EQ(Notes(), (std::vector<Note>{{c.destroyOn, 50}})) << "y " << c.y;
    // FALSE means that no repeat timer was running for the new bar.
    EXPECT_FALSE(WinStopTimer(session_->hab(), replacement, controls::kScrollRepeatTimer)) << "y " << c.y;
    // The release reaches a bar that did not get the press, and it must not produce an
    // SB_ENDSCROLL.
    session_->MouseUp(replacement, 10, c.y);
    Pump();
    EXPECT_EQ(Notes(), (std::vector<Note>{{c.destroyOn, 50}})) << "y " << c.y;
    hook_ = nullptr;
    // The next case presses on and destroys bar_, which must be a living window.
    bar_ = replacement;
  }
}

// Press and release at the same spot give no SB_SLIDERTRACK, just the final position 50. The owner
// destroys the bar during that note, so the SB_ENDSCROLL that ends a normal drag must not follow.
TEST_F(ScrollBarTest, BarDestroyedAtTheEndOfADragSendsNoMore) {
  HWND replacement = NULLHANDLE;
  hook_ = [&](HWND, USHORT msg, MPARAM, MPARAM mp2) -> MRESULT {
    if (msg == WM_VSCROLL && SHORT2FROMMP(mp2) == SB_SLIDERPOSITION && replacement == NULLHANDLE) {
      WinDestroyWindow(bar_);
      replacement = WinCreateWindow(owner_, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 20, 300, owner_,
                                    HWND_TOP, 7, nullptr, nullptr);
    }
    return nullptr;
  };
  const LONG y = SliderMiddle();
  session_->MouseDown(bar_, 10, y);
  session_->MouseUp(bar_, 10, y);
  Pump();
  ASSERT_NE(replacement, NULLHANDLE);
  EXPECT_EQ(Notes(), (std::vector<Note>{{SB_SLIDERPOSITION, 50}}));
}

}  // namespace
}  // namespace ctltest
