// The font and string calls on a headless window: the fonts a program finds
// after GpiLoadFonts("COURIER"), the logical font made from a listed record,
// strings placed by their advances, decoding, and WinDrawText's lines.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "font_attrs.h"
#include "platform/gpi/font_catalog.h"
#include "platform/testing/driver.h"
#include "pm/os2.h"

namespace {

constexpr display::Pixel kWhite = display::Rgb(255, 255, 255);

MRESULT PlainProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A visible 200 x 60 top-level window with a white background, and a
// presentation space for it.
class GpiText : public ::testing::Test {
 protected:
  explicit GpiText(driver::ScreenOptions screen = {}) : session_(screen) {}
  void SetUp() override {
    ASSERT_TRUE(WinRegisterClass(session_.hab(), "GpiText", PlainProc, 0, 0));
    hwnd_ = WinCreateWindow(HWND_DESKTOP, "GpiText", "", WS_VISIBLE, 10, 10, 200, 60,
                            NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    ASSERT_NE(hwnd_, NULLHANDLE);
    session_.PumpUntilIdle();
    hps_ = WinGetPS(hwnd_);
    ASSERT_NE(hps_, NULLHANDLE);
    RECTL all{0, 0, 200, 60};
    WinFillRect(hps_, &all, CLR_WHITE);
    GpiSetColor(hps_, CLR_BLACK);
  }
  void TearDown() override {
    if (hps_) WinReleasePS(hps_);
    if (hwnd_) WinDestroyWindow(hwnd_);
  }
  // Any ink in window columns [from, to) and rows [bottom, top).
  bool Ink(LONG from, LONG to, LONG bottom = 0, LONG top = 60) const {
    for (LONG y = bottom; y < top; ++y)
      for (LONG x = from; x < to; ++x)
        if (session_.PixelAt(hwnd_, x, y) != kWhite) return true;
    return false;
  }
  std::vector<FONTMETRICS> QueryFonts() {
    std::vector<FONTMETRICS> table(24);
    LONG count = 24;
    GpiQueryFonts(hps_, QF_PUBLIC | QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS),
                  table.data());
    table.resize(static_cast<size_t>(std::max<LONG>(count, 0)));
    return table;
  }
  // The font set-up of the dump window: the first 8-point record at the
  // resolution of the first record, made logical font 200 and selected.
  std::optional<FONTMETRICS> SelectEightPoint(LONG* result = nullptr) {
    GpiLoadFonts(session_.hab(), "COURIER");
    auto table = QueryFonts();
    for (const FONTMETRICS& m : table) {
      if (m.sXDeviceRes != table[0].sXDeviceRes || m.sYDeviceRes != table[0].sYDeviceRes ||
          m.sNominalPointSize != 80)
        continue;
      FATTRS attrs = AttrsFrom(m);
      LONG r = GpiCreateLogFont(hps_, "myfont  ", 200, &attrs);
      if (result) *result = r;
      GpiSetCharSet(hps_, 200);
      return m;
    }
    return std::nullopt;
  }

  driver::Session session_;
  HWND hwnd_ = NULLHANDLE;
  HPS hps_ = NULLHANDLE;
};

// Characters placed in cells by their advances keep their ink inside their
// cells, so a strip repainted from a cell boundary matches a full repaint;
// without advances a glyph keeps its whole ink.
TEST_F(GpiText, GlyphsPlacedByAdvancesKeepToTheirCells) {
  ASSERT_TRUE(SelectEightPoint());
  POINTL at{50, 20};
  GpiMove(hps_, &at);
  LONG narrow[1] = {2};
  ASSERT_EQ(GpiCharStringPos(hps_, nullptr, CHS_VECTOR, 1, "W", narrow), GPI_OK);
  EXPECT_TRUE(Ink(50, 52));
  EXPECT_FALSE(Ink(0, 50));
  EXPECT_FALSE(Ink(52, 200));

  RECTL all{0, 0, 200, 60};
  WinFillRect(hps_, &all, CLR_WHITE);
  GpiMove(hps_, &at);
  ASSERT_EQ(GpiCharString(hps_, 1, "W"), GPI_OK);
  EXPECT_TRUE(Ink(52, 200)) << "a whole W is wider than two pixels";
}

TEST_F(GpiText, CourierEightPointIsListedAndBecomesTheLogicalFont) {
  LONG result = 0;
  auto font = SelectEightPoint(&result);
  ASSERT_TRUE(font);
  EXPECT_EQ(result, FONT_MATCH);
  EXPECT_EQ(font->sXDeviceRes, 96);
  EXPECT_EQ(font->sYDeviceRes, 96);
  EXPECT_EQ(font->fsType & FM_TYPE_FIXED, FM_TYPE_FIXED);
  EXPECT_GT(font->lMaxCharInc, 0);
  EXPECT_GT(font->lMaxBaselineExt, font->lMaxDescender);
  EXPECT_GT(font->lMaxDescender, 0);
  EXPECT_EQ(GpiQueryCharSet(hps_), 200);
  FONTMETRICS current{};
  ASSERT_TRUE(GpiQueryFontMetrics(hps_, sizeof current, &current));
  EXPECT_EQ(current.lMatch, font->lMatch);
  EXPECT_EQ(current.lMaxCharInc, font->lMaxCharInc);
  EXPECT_STREQ(current.szFacename, font->szFacename);
  // The id stays taken until it is deleted; deleting it selects the
  // default font again.
  FATTRS again{};
  EXPECT_EQ(GpiCreateLogFont(hps_, "myfont  ", 200, &again), GPI_ERROR);
  EXPECT_TRUE(GpiDeleteSetId(hps_, 200));
  EXPECT_EQ(GpiQueryCharSet(hps_), 0);
  EXPECT_FALSE(GpiSetCharSet(hps_, 200));
}

TEST_F(GpiText, QueryReportsWhatItLeftOut) {
  GpiLoadFonts(session_.hab(), "COURIER");
  LONG all = 0;
  LONG notReturned = GpiQueryFonts(hps_, QF_PUBLIC | QF_PRIVATE, nullptr, &all, 0, nullptr);
  EXPECT_EQ(all, 0);
  ASSERT_GT(notReturned, 2);
  std::vector<FONTMETRICS> table(2);
  LONG two = 2;
  EXPECT_EQ(GpiQueryFonts(hps_, QF_PUBLIC | QF_PRIVATE, nullptr, &two, sizeof(FONTMETRICS),
                          table.data()),
            notReturned - 2);
  EXPECT_EQ(two, 2);
  EXPECT_EQ(GpiQueryFonts(0x7777, QF_PUBLIC, nullptr, &two, sizeof(FONTMETRICS), table.data()),
            GPI_ALTERROR);
}

TEST_F(GpiText, VectorAdvancesPlaceEachCharacterAndMoveThePosition) {
  ASSERT_TRUE(SelectEightPoint());
  POINTL start{10, 20};
  GpiMove(hps_, &start);
  LONG advances[] = {20, 20};
  EXPECT_EQ(GpiCharStringPos(hps_, nullptr, CHS_VECTOR, 2, "AB", advances), GPI_OK);
  POINTL now{};
  GpiQueryCurrentPosition(hps_, &now);
  EXPECT_EQ(now.x, 50);
  EXPECT_EQ(now.y, 20);
  EXPECT_FALSE(Ink(0, 10));
  EXPECT_TRUE(Ink(10, 20));   // A, within its first cell
  EXPECT_FALSE(Ink(20, 30));  // the rest of A's 20 pixels
  EXPECT_TRUE(Ink(30, 40));   // B
  EXPECT_FALSE(Ink(40, 200));
  // Only above the baseline: neither A nor B descends.
  EXPECT_TRUE(Ink(0, 200, 20, 40));
  EXPECT_FALSE(Ink(0, 200, 0, 20));
  // The next run starts where this one ended.
  EXPECT_EQ(GpiCharStringPos(hps_, nullptr, CHS_VECTOR, 1, "C", advances), GPI_OK);
  GpiQueryCurrentPosition(hps_, &now);
  EXPECT_EQ(now.x, 70);
  EXPECT_TRUE(Ink(50, 60));
}

TEST_F(GpiText, StaleHandlesAreRefused) {
  LONG advances[] = {20};
  EXPECT_EQ(GpiCharStringPos(0x12345, nullptr, CHS_VECTOR, 1, "A", advances), GPI_ERROR);
  EXPECT_EQ(GpiCharString(0x12345, 1, "A"), GPI_ERROR);
  EXPECT_EQ(GpiCreateLogFont(0x12345, "myfont  ", 200, nullptr), GPI_ERROR);
  EXPECT_FALSE(GpiSetCharSet(0x12345, 0));
  RECTL r{0, 0, 100, 20};
  EXPECT_EQ(WinDrawText(0x12345, 1, "A", &r, CLR_BLACK, CLR_WHITE, DT_LEFT), 0);
}

TEST_F(GpiText, Utf8AndCodePage850DrawTheSameCharacter) {
  ASSERT_TRUE(SelectEightPoint());
  LONG one[] = {20, 0};
  POINTL a{10, 20}, b{110, 20};
  GpiMove(hps_, &a);
  GpiCharStringPos(hps_, nullptr, CHS_VECTOR, 2, "\xC3\xA9", one);  // é in UTF-8
  GpiMove(hps_, &b);
  GpiCharStringPos(hps_, nullptr, CHS_VECTOR, 1, "\x82", one);  // é in code page 850
  ASSERT_TRUE(Ink(10, 30));
  for (LONG y = 0; y < 60; ++y)
    for (LONG x = 0; x < 20; ++x)
      ASSERT_EQ(session_.PixelAt(hwnd_, 10 + x, y), session_.PixelAt(hwnd_, 110 + x, y))
          << x << "," << y;
}

TEST_F(GpiText, DrawTextQueryExtentMeasuresAndWordBreakCountsTheLine) {
  FONTMETRICS system{};
  GpiQueryFontMetrics(hps_, sizeof system, &system);
  EXPECT_EQ(system.sNominalPointSize, 90);
  EXPECT_EQ(system.fsType & FM_TYPE_FIXED, 0);

  RECTL word{0, 0, 200, 60};
  EXPECT_EQ(WinDrawText(hps_, 5, "Hello", &word, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT), 5);
  const LONG helloWidth = word.xRight - word.xLeft;
  EXPECT_GT(helloWidth, 0);
  EXPECT_EQ(word.xLeft, 0);
  EXPECT_EQ(word.yTop, 60);
  EXPECT_EQ(word.yTop - word.yBottom, system.lMaxBaselineExt);
  EXPECT_FALSE(Ink(0, 200));  // measuring draws nothing

  // A box a little wider than "Hello" holds that word and its space.
  const char text[] = "Hello world, once more";
  RECTL box{0, 30, helloWidth + 3, 60};
  SHORT count = WinDrawText(hps_, -1, text, &box, CLR_BLACK, CLR_WHITE,
                            DT_LEFT | DT_TOP | DT_WORDBREAK);
  EXPECT_EQ(count, 6);
  EXPECT_TRUE(Ink(0, helloWidth + 3, 30, 60));
  EXPECT_FALSE(Ink(helloWidth + 3, 200));  // clipped to the box
  EXPECT_FALSE(Ink(0, 200, 0, 30));
  // The next line starts with the next word; a line break ends a line and
  // a text that begins with one is a line of one character.
  RECTL wide{0, 0, 200, 30};
  EXPECT_EQ(WinDrawText(hps_, -1, text + count, &wide, CLR_BLACK, CLR_WHITE,
                        DT_LEFT | DT_TOP | DT_WORDBREAK | DT_QUERYEXTENT),
            static_cast<SHORT>(std::strlen(text) - 6));
  EXPECT_EQ(WinDrawText(hps_, 9, "Help\rText", &wide, 0, 0, DT_WORDBREAK | DT_QUERYEXTENT), 4);
  EXPECT_EQ(WinDrawText(hps_, 5, "\rText", &wide, 0, 0, DT_WORDBREAK | DT_QUERYEXTENT), 1);
}

TEST_F(GpiText, HostWithoutFontsListsNothingAndDrawsNothing) {
  gpi::Fonts().Reset([](gpi::FaceRole) { return std::optional<gpi::FontSource>(); });
  EXPECT_FALSE(GpiLoadFonts(session_.hab(), "COURIER"));
  EXPECT_TRUE(QueryFonts().empty());
  POINTL at{10, 20};
  GpiMove(hps_, &at);
  EXPECT_EQ(GpiCharString(hps_, 5, "Hello"), GPI_OK);
  RECTL box{0, 0, 200, 60};
  EXPECT_GT(WinDrawText(hps_, 5, "Hello", &box, CLR_BLACK, CLR_WHITE, DT_WORDBREAK), 0);
  EXPECT_FALSE(Ink(0, 200));
  gpi::Fonts().Reset(gpi::LocateWithFontconfig);
}

// At another resolution the records carry it, and the first record's
// resolution still has an 8-point Courier.
class GpiTextAt120 : public GpiText {
 protected:
  GpiTextAt120() : GpiText(driver::ScreenOptions{1024, 768, 120, 120}) {}
};

TEST_F(GpiTextAt120, RecordsCarryTheDisplayResolution) {
  auto font = SelectEightPoint();
  ASSERT_TRUE(font);
  EXPECT_EQ(font->sXDeviceRes, 120);
  EXPECT_EQ(font->sYDeviceRes, 120);
  EXPECT_NEAR(font->lEmHeight, 8.0 * 120 / 72, 1.0);
}

}  // namespace
