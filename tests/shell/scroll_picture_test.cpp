// Scrolling moves pixels and paints only what it uncovers: the picture it
// leaves must be the one a full repaint gives, and the cursor must follow
// a horizontal scroll that leaves its byte outside the view.
#include <string>

#include "program_fixture.h"

namespace {

// Keys that make the view follow the cursor up and down (the window is
// wide enough for the whole line, so only vertical shifts): after each the
// picture is the one a full repaint gives.
TEST_F(ProgramTest, CursorKeyScrollsLeaveThePictureOfAFullRepaint) {
  const std::string file = MakeFile("keys.bin", CountingBytes(16 * 400 + 5));
  const struct {
    const char* name;
    USHORT vk;
    int repeat;
  } keys[] = {
      {"down past the bottom, one line at a time", VK_DOWN, 14},
      {"page down", VK_PAGEDOWN, 1},
      {"up past the top", VK_UP, 13},
      {"end: a long way down", VK_END, 1},
      {"up from the end", VK_UP, 20},
      {"home: a long way up", VK_HOME, 1},
  };
  std::vector<driver::Step> steps;
  steps.push_back([](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 90 * viewState.charWidth, 10 * viewState.lineHeight + 60); });
  for (const auto& k : keys) {
    steps.push_back([&k](driver::Probe& p) {
      ASSERT_GE(viewState.clientWidth, 76 * viewState.charWidth);
      for (int i = 0; i < k.repeat; ++i) p.Key(k.vk);
    });
    steps.push_back([&k](driver::Probe& p) {
      SCOPED_TRACE(k.name);
      EXPECT_EQ(DiffersFromFullRepaint(p), 0);
      Nudge(p);
    });
  }
  int64_t lowest = 0;
  steps.push_back([&lowest](driver::Probe& p) {
    lowest = viewState.topLine;
    Nudge(p);
  });
  Run({file}, std::move(steps));
  EXPECT_EQ(lowest, 0);
}

// A horizontal scroll that leaves the cursor's hex cells outside the view
// moves the cursor to the nearest byte whose hex cells are wholly visible,
// and shows it there.
TEST_F(ProgramTest, HorizontalScrollMovesTheCursorIntoTheView) {
  const std::string file = MakeFile("wide.bin", CountingBytes(16 * 20));
  Run({file}, {
      [](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 40 * viewState.charWidth, 300); },
      [](driver::Probe& p) {
        ASSERT_EQ(viewState.cursorColumn, 0);
        WinSendMsg(shell.hwndClient, WM_HSCROLL, nullptr, MPFROM2SHORT(0, SB_PAGERIGHT));
        WinSendMsg(shell.hwndClient, WM_HSCROLL, nullptr, MPFROM2SHORT(0, SB_PAGERIGHT));
        Nudge(p);
      },
      [](driver::Probe& p) {
        ASSERT_EQ(viewState.horzPos, 16);
        // Byte 0's hex cells (10, 11) left the view; byte 2's (16, 17) are its first.
        EXPECT_EQ(viewState.cursorColumn, 2);
        EXPECT_EQ(viewState.cursorLine, 0);
        // Shown there: the cells' background is inverted to black.
        RECTL hex = CellRect(16, 0);
        hex.xRight += viewState.charWidth;
        EXPECT_GT(CountColor(p, shell.hwndClient, hex, Rgb(CLR_BLACK)), Area(hex) / 2);
        EXPECT_EQ(DiffersFromFullRepaint(p), 0);
        // Back to the left edge: byte 2 stays visible, so the cursor stays.
        WinSendMsg(shell.hwndClient, WM_HSCROLL, nullptr, MPFROM2SHORT(0, SB_PAGELEFT));
        WinSendMsg(shell.hwndClient, WM_HSCROLL, nullptr, MPFROM2SHORT(0, SB_PAGELEFT));
        Nudge(p);
      },
      [](driver::Probe& p) {
        ASSERT_EQ(viewState.horzPos, 0);
        EXPECT_EQ(viewState.cursorColumn, 2);
        Nudge(p);
      },
  });
}

}  // namespace
