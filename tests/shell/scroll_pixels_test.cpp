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

}  // namespace
