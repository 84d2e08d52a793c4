// Static texts: where the DT_ flags of an SS_TEXT style place the text,
// folding at word breaks, the mnemonic underline, the group box frame and
// title, and the disabled look; read back from the painted pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/win/control_session.h"

namespace ctltest {
namespace {

constexpr LONG kWidth = 200;
constexpr LONG kHeight = 60;

// The box around the pixels that differ from the control's background.
struct Ink {
  LONG xMin = kWidth, yMin = kHeight, xMax = -1, yMax = -1;
  display::Pixel darkest = 0xFFFFFF;
  bool Any() const { return xMax >= 0; }
  LONG MidX() const { return (xMin + xMax) / 2; }
  LONG MidY() const { return (yMin + yMax) / 2; }
};

class StaticTextTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner_ = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 400, 300, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
  }

  HWND Make(ULONG style, PCSZ text, LONG cx = kWidth, LONG cy = kHeight) {
    const HWND h = WinCreateWindow(owner_, WC_STATIC, text, WS_VISIBLE | style, 10, 10, static_cast<SHORT>(cx),
                                   static_cast<SHORT>(cy), owner_, HWND_TOP, 0xFFFF, nullptr, nullptr);
    Pump();
    return h;
  }

  Ink InkOf(HWND h, LONG cx = kWidth, LONG cy = kHeight) const {
    Ink ink;
    const display::Pixel paper = session_->PixelAt(h, 0, 0);
    for (LONG y = 0; y < cy; ++y) {
      for (LONG x = 0; x < cx; ++x) {
        const display::Pixel p = session_->PixelAt(h, x, y);
        if (p == paper) continue;
        ink.xMin = std::min(ink.xMin, x);
        ink.xMax = std::max(ink.xMax, x);
        ink.yMin = std::min(ink.yMin, y);
        ink.yMax = std::max(ink.yMax, y);
        if ((p & 0xFF) < (ink.darkest & 0xFF)) ink.darkest = p;
      }
    }
    return ink;
  }

  // The ink of a static made alone for the measurement.
  Ink Measure(ULONG style, PCSZ text, LONG cx = kWidth, LONG cy = kHeight) {
    const HWND h = Make(style, text, cx, cy);
    const Ink ink = InkOf(h, cx, cy);
    WinDestroyWindow(h);
    Pump();
    return ink;
  }

  HWND owner_ = NULLHANDLE;
};

TEST_F(StaticTextTest, FlagsPlaceTheText) {
  struct Case {
    const char* name;
    ULONG flags;
    bool (*placed)(const Ink&);
  };
  const Case cases[] = {
      {"left top", DT_LEFT | DT_TOP, [](const Ink& i) { return i.xMin < 4 && i.yMax > kHeight - 6; }},
      {"centre", DT_CENTER, [](const Ink& i) { return std::abs(i.MidX() - kWidth / 2) <= 4 && i.xMin > 40; }},
      {"right", DT_RIGHT, [](const Ink& i) { return i.xMax > kWidth - 6 && i.xMin > 100; }},
      {"bottom", DT_BOTTOM, [](const Ink& i) { return i.yMin < 8 && i.yMax < kHeight / 2; }},
      {"vertical centre", DT_VCENTER, [](const Ink& i) { return std::abs(i.MidY() - kHeight / 2) <= 4; }},
      {"centre bottom", DT_CENTER | DT_BOTTOM,
       [](const Ink& i) { return std::abs(i.MidX() - kWidth / 2) <= 4 && i.yMin < 8; }},
  };
  for (const Case& c : cases) {
    const HWND h = Make(SS_TEXT | c.flags, "Directories");
    const Ink ink = InkOf(h);
    ASSERT_TRUE(ink.Any()) << c.name;
    EXPECT_TRUE(c.placed(ink)) << c.name << ": ink x " << ink.xMin << ".." << ink.xMax << " y " << ink.yMin
                               << ".." << ink.yMax;
    EXPECT_EQ(ink.darkest, 0u) << c.name;  // black on the dialog background
    WinDestroyWindow(h);
  }
}

TEST_F(StaticTextTest, WordBreakFoldsIntoLines) {
  const char* text = "one two three four five six seven";
  const Ink single = Measure(SS_TEXT, text, 80);
  const Ink folded = Measure(SS_TEXT | DT_WORDBREAK, text, 80);
  const Ink centred = Measure(SS_TEXT | DT_WORDBREAK | DT_VCENTER | DT_CENTER, text, 80);
  ASSERT_TRUE(single.Any() && folded.Any() && centred.Any());
  const LONG lineSpan = single.yMax - single.yMin;
  EXPECT_GT(folded.yMax - folded.yMin, 2 * lineSpan);
  EXPECT_LT(centred.yMin, folded.yMin);  // the block moved down as a whole
  EXPECT_LT(std::abs(centred.MidY() - kHeight / 2), 6);
}

TEST_F(StaticTextTest, MnemonicIsUnderlinedAndItsMarkNotShown) {
  const Ink plain = Measure(SS_TEXT | DT_MNEMONIC, "File");
  const Ink marked = Measure(SS_TEXT | DT_MNEMONIC, "~File");
  const Ink raw = Measure(SS_TEXT, "~File");
  EXPECT_EQ(marked.xMax, plain.xMax);   // no tilde drawn
  EXPECT_GT(raw.xMax, plain.xMax);      // without DT_MNEMONIC it is a character
  EXPECT_LT(marked.yMin, plain.yMin);   // the underline below the baseline
}

TEST_F(StaticTextTest, GroupBoxFrameAndTitle) {
  const HWND box = Make(SS_GROUPBOX, "Colors", kWidth, 100);
  const display::Pixel face = session_->PixelAt(box, kWidth / 2, 50);
  // The frame: left, right and bottom edges.
  EXPECT_NE(session_->PixelAt(box, 0, 50), face);
  EXPECT_NE(session_->PixelAt(box, kWidth - 2, 50), face);
  EXPECT_NE(session_->PixelAt(box, kWidth / 2, 0), face);
  // The title is drawn near the top left, breaking the top edge; further
  // right the top edge runs on.
  const Ink title = InkOf(box, 60, 100);
  EXPECT_GT(title.yMax, 85);
  EXPECT_EQ(title.darkest, 0u);
  LONG frameTop = -1;
  for (LONG y = 99; y > 50 && frameTop < 0; --y)
    if (session_->PixelAt(box, kWidth - 20, y) != face) frameTop = y;
  ASSERT_GT(frameTop, 80);
  EXPECT_NE(session_->PixelAt(box, kWidth - 20, frameTop), face);
  EXPECT_EQ(session_->PixelAt(box, 5, frameTop), face);  // the gap before the title
}

// As in a dialog, the group box comes first and lies above the controls
// it stands around.
TEST_F(StaticTextTest, ControlsInsideAGroupBoxShowAndTakeClicks) {
  const HWND box = WinCreateWindow(owner_, WC_STATIC, "Colors", WS_VISIBLE | WS_GROUP | SS_GROUPBOX, 10, 10, 200,
                                   150, owner_, HWND_BOTTOM, 0xFFFF, nullptr, nullptr);
  const HWND radio = WinCreateWindow(owner_, WC_BUTTON, "Background", WS_VISIBLE | BS_AUTORADIOBUTTON, 20, 100, 120,
                                     20, owner_, HWND_BOTTOM, 54, nullptr, nullptr);
  ASSERT_EQ(WinQueryWindow(box, QW_NEXT, FALSE), radio);
  Pump();
  EXPECT_EQ(InkOf(radio, 120, 20).darkest, 0u);  // its text is drawn
  session_->Click(radio, 30, 10);
  Pump();
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(radio, BM_QUERYCHECK, nullptr, nullptr)), 1);
  // Repainting the box leaves the button as it is.
  const display::Surface before = session_->Pixels(radio);
  WinInvalidateRect(box, nullptr, FALSE);
  Pump();
  const display::Surface after = session_->Pixels(radio);
  ASSERT_EQ(after.Width(), before.Width());
  ASSERT_EQ(after.Height(), before.Height());
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
  // Where no control lies, the box still takes the click (and does nothing).
  session_->Click(box, 100, 40);
  Pump();
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(radio, BM_QUERYCHECK, nullptr, nullptr)), 1);
}

// The Open File dialog's "Filename" label is wider than its word and
// reaches under the entry field beside it; the Preferences dialog's colour
// names lie inside its group box, which comes before them.
TEST_F(StaticTextTest, LabelsLetTheirNeighboursShowAndTakeClicks) {
  auto make = [&](PCSZ cls, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy) {
    return WinCreateWindow(owner_, cls, text, WS_VISIBLE | style, static_cast<SHORT>(x), static_cast<SHORT>(y),
                           static_cast<SHORT>(cx), static_cast<SHORT>(cy), owner_, HWND_BOTTOM, 0xFFFF, nullptr,
                           nullptr);
  };
  const HWND box = make(WC_STATIC, "Colors", WS_GROUP | SS_GROUPBOX, 10, 10, 250, 150);
  const HWND name = make(WC_STATIC, "Dark Green", WS_GROUP | SS_TEXT, 150, 100, 90, 16);
  const HWND label = make(WC_STATIC, "Filename", WS_GROUP | SS_TEXT | DT_BOTTOM, 10, 200, 120, 20);
  const HWND field = make(WC_ENTRYFIELD, "", WS_TABSTOP | ES_MARGIN, 80, 200, 200, 20);
  Pump();
  EXPECT_EQ(InkOf(name, 90, 16).darkest, 0u);   // the name shows inside the box
  EXPECT_EQ(InkOf(label, 70, 20).darkest, 0u);  // and the label's word beside the field
  EXPECT_EQ(session_->PixelAt(field, 20, 10), 0xFFFFFFu);  // the field where the label's box reaches
  session_->Click(field, 20, 10);
  Pump();
  EXPECT_EQ(session_->Focus(), field);
  // Repainting the box leaves the name inside it as it was.
  const display::Pixel before = session_->PixelAt(name, 5, 8);
  WinInvalidateRect(box, nullptr, FALSE);
  Pump();
  EXPECT_EQ(InkOf(name, 90, 16).darkest, 0u);
  EXPECT_EQ(session_->PixelAt(name, 5, 8), before);
}

TEST_F(StaticTextTest, DisabledTextIsGreyAndNewTextShows) {
  const HWND h = Make(SS_TEXT, "Current Volume");
  WinEnableWindow(h, FALSE);
  Pump();
  const Ink grey = InkOf(h);
  ASSERT_TRUE(grey.Any());
  EXPECT_NE(grey.darkest, 0u);
  WinEnableWindow(h, TRUE);
  WinSetWindowText(h, "x");
  Pump();
  const Ink shorter = InkOf(h);
  EXPECT_EQ(shorter.darkest, 0u);
  EXPECT_LT(shorter.xMax, grey.xMax);
  WinSetWindowText(h, "");
  Pump();
  EXPECT_FALSE(InkOf(h).Any());
}

}  // namespace
}  // namespace ctltest
