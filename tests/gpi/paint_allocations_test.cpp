// Painting text and rectangles allocates nothing once the glyphs are cached
// and the paint's target is worked out: every allocation of the test
// program is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "font_attrs.h"
#include "platform/testing/driver.h"
#include "pm/os2.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC's sanitizer builds take the free() below for a mismatch with this
// operator new, which allocates with malloc().
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// What the window's WM_PAINT does; the tests set it.
std::function<void(HWND)> painter;

MRESULT PaintingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT && painter) {
    painter(hwnd);
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A dump-like paint: the background, 12 lines of 4 colour runs placed by
// their advances, a second fill and a cursor inversion, in the window's own
// micro presentation space as the program paints.
TEST(PaintAllocations, TextRunsAndFillsInAPaintAllocateNothing) {
  driver::Session session;
  ASSERT_TRUE(WinRegisterClass(session.hab(), "PaintAllocations", PaintingProc, 0, 0));
  const HWND hwnd = WinCreateWindow(HWND_DESKTOP, "PaintAllocations", "", WS_VISIBLE, 10, 10, 400, 200,
                                    NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
  ASSERT_NE(hwnd, NULLHANDLE);
  SIZEL size{0, 0};
  const HPS hps = GpiCreatePS(session.hab(), WinOpenWindowDC(hwnd), &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(hps, NULLHANDLE);
  GpiLoadFonts(session.hab(), "COURIER");
  FONTMETRICS metrics[24];
  LONG count = 24;
  GpiQueryFonts(hps, QF_PUBLIC | QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), metrics);
  ASSERT_GT(count, 0);
  FATTRS attrs = AttrsFrom(metrics[0]);
  GpiCreateLogFont(hps, "myfont  ", 200, &attrs);
  GpiSetCharSet(hps, 200);
  LONG advances[76];
  for (LONG& a : advances) a = 7;
  const char line[] = "0000:000- 48 65 6C 6C 6F 2C 20 57 6F 72 6C 64 21 0D 0A 00  Hello, World!... ";

  long counted = -1;
  RECTL painted{};
  painter = [&](HWND w) {
    WinBeginPaint(w, hps, &painted);
    // The paint's first drawing works out where it may draw (the window
    // manager's region arithmetic); from then on nothing is allocated.
    WinFillRect(hps, &painted, CLR_WHITE);
    const long before = allocations.load();
    for (int row = 0; row < 12; ++row) {
      POINTL at{0, 4 + 14 * row};
      GpiMove(hps, &at);
      for (int run = 0; run < 4; ++run) {
        GpiSetColor(hps, run % 2 ? CLR_RED : CLR_BLACK);
        GpiCharStringPos(hps, nullptr, CHS_VECTOR, 19, line + 19 * run, advances);
      }
    }
    RECTL strip{0, 0, 40, 20};
    WinFillRect(hps, &strip, CLR_WHITE);
    RECTL cursor{70, 20, 84, 34};
    WinInvertRect(hps, &cursor);
    counted = allocations.load() - before;
    WinEndPaint(hps);
  };
  for (int round = 0; round < 2; ++round) {  // the first renders the glyphs
    WinInvalidateRect(hwnd, nullptr, FALSE);
    WinUpdateWindow(hwnd);
  }
  painter = nullptr;
  EXPECT_EQ(painted.xRight - painted.xLeft, 400);
  EXPECT_EQ(painted.yTop - painted.yBottom, 200);
  EXPECT_EQ(counted, 0);
  // The picture was drawn: the runs left ink.
  int ink = 0;
  for (LONG x = 0; x < 300; ++x) ink += session.PixelAt(hwnd, x, 8) != display::Rgb(255, 255, 255);
  EXPECT_GT(ink, 0);
  GpiDestroyPS(hps);
  WinDestroyWindow(hwnd);
}

}  // namespace
