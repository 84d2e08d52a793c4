// Window chrome at the display's resolution: the action bar, the scroll
// bars of the main window and of list boxes, pull-downs and list items
// grow with the dots per inch as the dump font does, and stay exactly as
// they were at 96 dpi.
#include "program_fixture.h"

namespace {

struct ChromeCase {
  int dpi;
  LONG menuHeight;   // the action bar
  LONG scrollWidth;  // every scroll bar's breadth
  LONG border;       // border lines of pull-downs and list boxes
};

LONG Width(const RECTL& r) { return r.xRight - r.xLeft; }
LONG Height(const RECTL& r) { return r.yTop - r.yBottom; }

HWND OpenPulldown(driver::Probe& p) {
  return p.FindWindow({.className = WC_MENU, .parent = HWND_DESKTOP, .visibleOnly = true});
}

// The pixel columns of a border line along the left edge of a window:
// how many columns from x = 0 have the colour of column 0 (mid-height).
LONG LeftEdgeColumns(driver::Probe& p, HWND hwnd) {
  const RECTL r = p.Rect(hwnd);
  const LONG y = Height(r) / 2;
  const display::Pixel edge = p.PixelAt(hwnd, 0, y);
  LONG n = 0;
  while (n < Width(r) && p.PixelAt(hwnd, n, y) == edge) ++n;
  return n;
}

TEST_F(ProgramTest, ChromeScalesWithTheResolution) {
  const std::string file = MakeFile("chrome.bin", CountingBytes(16 * 100));
  const ChromeCase cases[] = {{96, 20, 16, 1}, {192, 40, 32, 2}};
  for (const ChromeCase& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.dpi) + " dpi");
    std::vector<driver::Step> steps = {
        [&](driver::Probe& p) {
          EXPECT_EQ(Height(p.Rect(WinWindowFromID(shell.hwndFrame, FID_MENU))), c.menuHeight);
          EXPECT_EQ(Width(p.Rect(WinWindowFromID(shell.hwndFrame, FID_VERTSCROLL))), c.scrollWidth);
          EXPECT_EQ(Height(p.Rect(WinWindowFromID(shell.hwndFrame, FID_HORZSCROLL))), c.scrollWidth);
          p.Char('f', KC_ALT);
        },
        [&](driver::Probe& p) {
          const HWND pulldown = OpenPulldown(p);
          ASSERT_NE(pulldown, NULLHANDLE);
          // The pull-down's outline and its rows (about twice the line of
          // the menu font at 192 dpi).
          EXPECT_EQ(LeftEdgeColumns(p, pulldown), c.border);
          EXPECT_GE(Height(p.Rect(pulldown)), c.menuHeight * 3);
          p.Key(VK_ESC);
          p.Key(VK_ESC);
          p.Char('o', KC_CTRL);
        },
        [&](driver::Probe& p) {
          const HWND dialog = p.FindWindow({.text = "Open File", .parent = HWND_DESKTOP});
          ASSERT_NE(dialog, NULLHANDLE);
          const std::vector<HWND> lists = p.FindWindows({.className = WC_LISTBOX});
          ASSERT_FALSE(lists.empty());
          for (HWND list : lists) {
            const HWND bar = WinWindowFromID(list, FID_VERTSCROLL);
            ASSERT_NE(bar, NULLHANDLE);
            EXPECT_EQ(Width(p.Rect(bar)), c.scrollWidth);
            EXPECT_EQ(LeftEdgeColumns(p, list), c.border);
          }
          p.Key(VK_ESC);
        },
    };
    const size_t count = steps.size();
    const driver::RunResult result =
        driver::RunMain(VexlorMain, {file}, std::move(steps), {.dpiX = c.dpi, .dpiY = c.dpi});
    EXPECT_EQ(result.stepsRun, count) << result.failure;
  }
}

}  // namespace
