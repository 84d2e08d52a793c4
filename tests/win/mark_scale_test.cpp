// The marks of radio buttons and check boxes grow with the display's
// resolution as their text does, and keep a gap from it that grows too.
#include <gtest/gtest.h>

#include "platform/gpi/colors.h"
#include "platform/testing/driver.h"
#include "tests/win/plain_client.h"

namespace wintest {
namespace {

struct MarkGeometry {
  LONG markWidth = 0;  // columns of the rim colour from the left
  LONG gap = 0;        // face columns between the mark and the text's first ink
};

// A checked control of `style` at `dpi`, measured on its middle rows.
MarkGeometry Measure(ULONG style, int dpi) {
  driver::ScreenOptions screen;
  screen.dpiX = screen.dpiY = dpi;
  driver::Session session(screen);
  EXPECT_TRUE(WinRegisterClass(session.hab(), "Owner", PlainClient, 0, 0));
  const LONG scale = dpi / 96;
  const HWND owner = WinCreateWindow(HWND_DESKTOP, "Owner", "", WS_VISIBLE, 10, 10, 400 * scale, 100 * scale,
                                     NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  const HWND button = WinCreateWindow(owner, WC_BUTTON, "~Match case", WS_VISIBLE | style, 10, 10,
                                      static_cast<SHORT>(200 * scale), static_cast<SHORT>(24 * scale), owner,
                                      HWND_TOP, 1, nullptr, nullptr);
  WinSendMsg(button, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  session.PumpUntilIdle();
  const display::Surface pixels = session.Pixels(button);
  const display::Pixel rim = gpi::DefaultTableColor(CLR_DARKGRAY);
  const display::Pixel face = gpi::DefaultTableColor(CLR_PALEGRAY);
  MarkGeometry g;
  LONG markRight = -1;
  LONG textLeft = pixels.Width();
  for (int y = 0; y < pixels.Height(); ++y) {
    int x = 1;
    while (x < pixels.Width() && pixels.At(x, y) == face) ++x;
    if (x >= pixels.Width() || pixels.At(x, y) != rim) continue;
    // A row through the mark: its rim, inside and rim again, then the face
    // up to the text.
    int right = x;
    while (right + 1 < pixels.Width() && pixels.At(right + 1, y) != face) ++right;
    markRight = std::max<LONG>(markRight, right);
    g.markWidth = std::max<LONG>(g.markWidth, right - x + 1);
  }
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = static_cast<int>(markRight) + 1; x < pixels.Width(); ++x)
      if (pixels.At(x, y) != face) {
        textLeft = std::min<LONG>(textLeft, x);
        break;
      }
  g.gap = textLeft - markRight - 1;
  return g;
}

TEST(MarkScaleTest, MarksAndTheirGapGrowWithTheResolution) {
  for (ULONG style : {ULONG{BS_AUTORADIOBUTTON}, ULONG{BS_AUTOCHECKBOX}}) {
    SCOPED_TRACE(style == BS_AUTORADIOBUTTON ? "radio button" : "check box");
    const MarkGeometry at96 = Measure(style, 96);
    const MarkGeometry at192 = Measure(style, 192);
    ASSERT_GT(at96.markWidth, 8);
    EXPECT_GE(at192.markWidth * 10, at96.markWidth * 17) << at96.markWidth << " px at 96 dpi, " << at192.markWidth
                                                         << " px at 192 dpi";
    EXPECT_GE(at96.gap, 3);
    EXPECT_GE(at192.gap, 2 * at96.gap - 1) << "the text keeps its distance from the mark";
  }
}

}  // namespace
}  // namespace wintest
