// Scrolling moves pixels and paints only the uncovered strips; the picture
// after any scroll, by the scroll bars or by keys that move the cursor out
// of the view, must be exactly what a repaint of the whole client draws.
#include "program_fixture.h"

namespace {

using Action = std::function<void(driver::Probe&)>;

struct ScrollCase {
  const char* name;
  Action action;
};

void PostScroll(USHORT msg, USHORT command, SHORT position = 0) {
  WinPostMsg(shell.hwndClient, msg, nullptr, MPFROM2SHORT(static_cast<USHORT>(position), command));
}

void Keys(driver::Probe& p, USHORT vk, int times) {
  for (int i = 0; i < times; ++i) p.Key(vk);
}

TEST_F(ProgramTest, EveryScrollLeavesThePictureOfAFullRepaint) {
  // Bytes of every value, so lines mix printable and other bytes and every
  // glyph stands at a strip's edge somewhere.
  const std::string file = MakeFile("pixels.bin", CountingBytes(16 * 600));
  const ScrollCase cases[] = {
      {"bar line right", [](driver::Probe&) { PostScroll(WM_HSCROLL, SB_LINERIGHT); }},
      {"bar page right", [](driver::Probe&) { PostScroll(WM_HSCROLL, SB_PAGERIGHT); }},
      {"bar line left", [](driver::Probe&) { PostScroll(WM_HSCROLL, SB_LINELEFT); }},
      {"bar drag right", [](driver::Probe&) { PostScroll(WM_HSCROLL, SB_SLIDERTRACK, 23); }},
      {"bar page left", [](driver::Probe&) { PostScroll(WM_HSCROLL, SB_PAGELEFT); }},
      {"bar line down", [](driver::Probe&) { PostScroll(WM_VSCROLL, SB_LINEDOWN); }},
      {"bar page down", [](driver::Probe&) { PostScroll(WM_VSCROLL, SB_PAGEDOWN); }},
      {"bar line up", [](driver::Probe&) { PostScroll(WM_VSCROLL, SB_LINEUP); }},
      {"bar drag down", [](driver::Probe&) { PostScroll(WM_VSCROLL, SB_SLIDERTRACK, 77); }},
      {"keys right past the edge", [](driver::Probe& p) { Keys(p, VK_RIGHT, 14); }},
      {"keys left past the edge", [](driver::Probe& p) { Keys(p, VK_LEFT, 13); }},
      {"keys down past the bottom", [](driver::Probe& p) { Keys(p, VK_DOWN, 40); }},
      {"keys up past the top", [](driver::Probe& p) { Keys(p, VK_UP, 45); }},
      {"page down key", [](driver::Probe& p) { p.Key(VK_PAGEDOWN); }},
      {"end key", [](driver::Probe& p) { p.Key(VK_END); }},
      {"home key", [](driver::Probe& p) { p.Key(VK_HOME); }},
  };
  std::vector<driver::Step> steps;
  // Narrow enough to scroll sideways, short enough that the bottom line is
  // cut by the window's edge.
  steps.push_back([](driver::Probe& p) {
    p.ResizeHost(shell.hwndFrame, 37 * viewState.charWidth + 7, 20 * viewState.lineHeight + 5);
  });
  int64_t lastTop = -1, lastLeft = -1;
  for (const ScrollCase& c : cases) {
    steps.push_back([&c](driver::Probe& p) {
      ASSERT_GT(viewState.horzMax, 0);
      c.action(p);
    });
    steps.push_back([&c, &lastTop, &lastLeft](driver::Probe& p) {
      SCOPED_TRACE(c.name);
      // Every case moves the view.
      EXPECT_TRUE(viewState.topLine != lastTop || viewState.viewRect.xLeft != lastLeft);
      lastTop = viewState.topLine;
      lastLeft = viewState.viewRect.xLeft;
      std::string where;
      EXPECT_EQ(DiffersFromFullRepaint(p, &where), 0) << where;
      Nudge(p);
    });
  }
  Run({file}, std::move(steps));
}

// In a window wider than its lines, a vertical scroll moves and repaints
// the lines' part of the dump area alone: a mark drawn on the background
// beside the lines outlives it, and the lines' part is what a repaint of
// the whole client draws there.
TEST_F(ProgramTest, AVerticalScrollLeavesTheBackgroundBesideTheLines) {
  const std::string file = MakeFile("wide.bin", CountingBytes(16 * 600));
  const ScrollCase cases[] = {
      {"bar line down", [](driver::Probe&) { PostScroll(WM_VSCROLL, SB_LINEDOWN); }},
      {"bar page down", [](driver::Probe&) { PostScroll(WM_VSCROLL, SB_PAGEDOWN); }},
      {"keys down past the bottom", [](driver::Probe& p) { Keys(p, VK_DOWN, 40); }},
      {"page down key", [](driver::Probe& p) { p.Key(VK_PAGEDOWN); }},
      {"page up key", [](driver::Probe& p) { p.Key(VK_PAGEUP); }},
  };
  // The mark: two cells wide, a few lines high, three cells past the lines.
  auto markRect = [] {
    const LONG left = (kNarrowLayout.lineCells + 3) * viewState.charWidth;
    return RECTL{left, viewState.areaHeight / 3, left + 2 * viewState.charWidth,
                 viewState.areaHeight / 3 + 3 * viewState.lineHeight};
  };
  for (const int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    std::vector<driver::Step> steps;
    steps.push_back([](driver::Probe& p) {
      p.ResizeHost(shell.hwndFrame, 120 * viewState.charWidth, 30 * viewState.lineHeight);
    });
    for (const ScrollCase& c : cases) {
      steps.push_back([&c, &markRect](driver::Probe& p) {
        ASSERT_EQ(viewState.horzMax, 0);
        ASSERT_GT(viewState.clientWidth, markRect().xRight);
        const HPS hps = WinGetPS(shell.hwndClient);
        RECTL mark = markRect();
        WinFillRect(hps, &mark, CLR_RED);
        WinReleasePS(hps);
        c.action(p);
      });
      steps.push_back([&c, &markRect](driver::Probe& p) {
        SCOPED_TRACE(c.name);
        const RECTL mark = markRect();
        const display::Surface shown = p.Pixels(shell.hwndClient);
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        WinUpdateWindow(shell.hwndClient);
        const display::Surface full = p.Pixels(shell.hwndClient);
        ASSERT_EQ(shown.Height(), full.Height());
        const int band = (kNarrowLayout.lineCells + 1) * viewState.charWidth;
        int differ = 0, marked = 0;
        for (int y = 0; y < full.Height(); ++y) {
          for (int x = 0; x < band; ++x) differ += shown.At(x, y) != full.At(x, y);
        }
        // Window rows run top down, the client's y bottom up.
        for (LONG y = mark.yBottom; y < mark.yTop; ++y)
          for (LONG x = mark.xLeft; x < mark.xRight; ++x)
            marked += shown.At(x, shown.Height() - 1 - y) == Rgb(CLR_RED);
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(marked, (mark.xRight - mark.xLeft) * (mark.yTop - mark.yBottom));
        Nudge(p);
      });
    }
    const size_t count = steps.size();
    const driver::RunResult result = driver::RunMain(VexlorMain, {file}, std::move(steps),
                                                     {.width = 1600, .height = 1200, .dpiX = dpi, .dpiY = dpi});
    EXPECT_EQ(result.stepsRun, count) << result.failure;
  }
}

}  // namespace
