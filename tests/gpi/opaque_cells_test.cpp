// Opaque text in cells (GpiCharStringPos with CHS_OPAQUE and advances) is
// written from ready cell images; its pixels must be exactly those of the
// plain path: filling the box with the back colour, then drawing the text
// over it.  A table of strings, advances, colours, boxes and clip regions,
// each drawn both ways over the same busy picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_attrs.h"
#include "platform/gpi/colors.h"
#include "platform/testing/driver.h"
#include "pm/os2.h"

namespace {

MRESULT PlainProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

constexpr LONG kWidth = 240;
constexpr LONG kHeight = 60;

struct Case {
  const char* name;
  std::string text;
  std::vector<LONG> advances;  // empty: the font's cell width for each byte
  COLOR ink;
  COLOR back;
  LONG boxLeftPad;   // box edges beyond the cells, in pixels
  LONG boxRightPad;
  LONG boxBelow;     // box from the baseline: this far down...
  LONG boxAbove;     // ...and this far up (0 and 0: the font's line)
  std::vector<RECTL> update;  // the region painted; empty: the whole window
  bool clip = false;          // CHS_CLIP: nothing drawn outside the box
};

class OpaqueCells : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WinRegisterClass(session_.hab(), "OpaqueCells", PlainProc, 0, 0));
    hwnd_ = WinCreateWindow(HWND_DESKTOP, "OpaqueCells", "", WS_VISIBLE, 10, 10, kWidth, kHeight, NULLHANDLE,
                            HWND_TOP, 1, nullptr, nullptr);
    ASSERT_NE(hwnd_, NULLHANDLE);
    session_.PumpUntilIdle();
    // The window's own micro presentation space, as the dump window has.
    SIZEL page{0, 0};
    hps_ = GpiCreatePS(session_.hab(), WinOpenWindowDC(hwnd_), &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    ASSERT_NE(hps_, NULLHANDLE);
    GpiLoadFonts(session_.hab(), "COURIER");
    std::vector<FONTMETRICS> table(24);
    LONG count = 24;
    GpiQueryFonts(hps_, QF_PUBLIC | QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), table.data());
    for (LONG i = 0; i < count; ++i) {
      if (table[i].sNominalPointSize != 80 || table[i].sXDeviceRes != table[0].sXDeviceRes) continue;
      FATTRS attrs = AttrsFrom(table[i]);
      GpiCreateLogFont(hps_, "myfont  ", 200, &attrs);
      GpiSetCharSet(hps_, 200);
      metrics_ = table[i];
      break;
    }
    ASSERT_GT(metrics_.lMaxCharInc, 0);
  }
  void TearDown() override {
    if (hps_) GpiDestroyPS(hps_);
    if (hwnd_) WinDestroyWindow(hwnd_);
  }

  // Stripes of three colours, so that a pixel drawn outside the box, or
  // left undrawn inside it, shows.
  void PaintBusyPicture() {
    for (LONG x = 0; x < kWidth; x += 3) {
      RECTL stripe{x, 0, x + 3, kHeight};
      WinFillRect(hps_, &stripe, x % 9 == 0 ? CLR_YELLOW : x % 9 == 3 ? CLR_DARKCYAN : CLR_PINK);
    }
  }

  display::Surface Draw(const Case& c, bool opaque) {
    PaintBusyPicture();
    if (c.update.empty()) {
      WinInvalidateRect(hwnd_, nullptr, FALSE);
    } else {
      for (RECTL r : c.update) WinInvalidateRect(hwnd_, &r, FALSE);
    }
    RECTL painted{};
    WinBeginPaint(hwnd_, hps_, &painted);
    const LONG cell = metrics_.lMaxCharInc;
    std::vector<LONG> advances = c.advances;
    if (advances.empty()) advances.assign(c.text.size(), cell);
    LONG cellsWidth = 0;
    for (LONG a : advances) cellsWidth += a;
    const LONG x = 20;
    const LONG baseline = 20;
    const LONG below = c.boxBelow || c.boxAbove ? c.boxBelow : metrics_.lMaxDescender;
    const LONG above = c.boxBelow || c.boxAbove ? c.boxAbove : metrics_.lMaxBaselineExt - metrics_.lMaxDescender;
    RECTL box{x - c.boxLeftPad, baseline - below, x + cellsWidth + c.boxRightPad, baseline + above};
    GpiSetColor(hps_, c.ink);
    GpiSetBackColor(hps_, c.back);
    POINTL at{x, baseline};
    GpiMove(hps_, &at);
    const ULONG clip = c.clip ? CHS_CLIP : 0;
    if (opaque) {
      GpiCharStringPos(hps_, &box, CHS_VECTOR | CHS_OPAQUE | clip, static_cast<LONG>(c.text.size()), c.text.data(),
                       advances.data());
    } else {
      WinFillRect(hps_, &box, c.back);
      GpiCharStringPos(hps_, c.clip ? &box : nullptr, CHS_VECTOR | clip, static_cast<LONG>(c.text.size()),
                       c.text.data(), advances.data());
    }
    POINTL after{};
    GpiQueryCurrentPosition(hps_, &after);
    EXPECT_EQ(after.x, x + cellsWidth) << c.name;
    WinEndPaint(hps_);
    return session_.Pixels(hwnd_);
  }

  driver::Session session_;
  HWND hwnd_ = NULLHANDLE;
  HPS hps_ = NULLHANDLE;
  FONTMETRICS metrics_{};
};

TEST_F(OpaqueCells, CellImagesDrawWhatFillingAndBlendingDraw) {
  const std::string printable = "0123ABCDabcd ~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./";
  const Case cases[] = {
      {"printable ASCII", printable, {}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0, {}},
      {"coloured on dark", "Hex 0F 7E ..", {}, CLR_YELLOW, CLR_DARKBLUE, 0, 0, 0, 0, {}},
      {"same ink and back", "same", {}, CLR_RED, CLR_RED, 0, 0, 0, 0, {}},
      {"box wider than the cells", "pad", {}, CLR_BLACK, CLR_PALEGRAY, 5, 9, 0, 0, {}},
      {"cells narrower than the glyphs", "WMWM@@", {3, 3, 3, 3, 3, 3}, CLR_DARKRED, CLR_WHITE, 0, 0, 0, 0, {}},
      {"cells wider than the glyphs", "a b c", {13, 13, 13, 13, 13}, CLR_DARKGREEN, CLR_WHITE, 0, 0, 0, 0, {}},
      {"cells of several widths (plain path)", "a b c", {7, 11, 5, 13, 9}, CLR_DARKGREEN, CLR_WHITE, 0, 0, 0, 0, {}},
      {"taller box", "tall", {}, CLR_BLACK, CLR_CYAN, 0, 0, 8, 20, {}},
      {"box cutting the glyphs (plain path)", "gjpqy", {}, CLR_BLACK, CLR_WHITE, 0, 0, 1, 4, {}},
      {"box cutting the glyphs, clipped to it", "gjpqy\xC3\x85\xC3\x89", {7, 7, 7, 7, 7, 7, 0, 7, 0}, CLR_BLACK,
       CLR_WHITE, 0, 0, 1, 4, {}, true},
      {"beyond ASCII (plain path)", "caf\xC3\xA9 \xE9", {}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0, {}},
      // A character column in another set: each character of several bytes
      // advances by one cell on its first byte.
      {"UTF-8 characters in cells", "\xC3\xA9\xC2\xB7\xE2\x94\x82\xE2\x96\xA0" "a", {7, 0, 7, 0, 7, 0, 0, 7, 0, 0, 7},
       CLR_DARKBLUE, CLR_WHITE, 0, 0, 0, 0, {}},
      {"UTF-8 with an advance on a later byte (plain path)", "\xC3\xA9" "b", {7, 7, 7}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0,
       {}},
      {"control byte (plain path)", "a\tb\x01", {}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0, {}},
      {"zero advance (plain path)", "ab", {0, 7}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0, {}},
      {"update cutting cells", printable, {}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0, {{23, 0, 61, 24}, {90, 17, 131, 60}}},
      {"update of one row", printable, {}, CLR_BLUE, CLR_WHITE, 0, 0, 0, 0, {{0, 21, kWidth, 22}}},
      {"update outside the text", "none", {}, CLR_BLACK, CLR_WHITE, 0, 0, 0, 0, {{150, 40, 200, 60}}},
      {"text past the window's edge", printable + printable, {}, CLR_BLACK, CLR_WHITE, 0, 30, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const display::Surface plain = Draw(c, false);
    const display::Surface cells = Draw(c, true);
    ASSERT_EQ(plain.Width(), cells.Width());
    ASSERT_EQ(plain.Height(), cells.Height());
    int differing = 0;
    for (int y = 0; y < plain.Height(); ++y)
      for (int x = 0; x < plain.Width(); ++x) differing += plain.At(x, y) != cells.At(x, y);
    EXPECT_EQ(differing, 0);
    // Something was drawn: the back colour shows wherever the update
    // meets the box.
    int back = 0;
    for (int y = 0; y < cells.Height(); ++y)
      for (int x = 0; x < cells.Width(); ++x) back += cells.At(x, y) == gpi::DefaultTableColor(c.back);
    if (std::string(c.name) != "update outside the text") {
      EXPECT_GT(back, 0);
    }
  }
}

}  // namespace
