// The mouse wheel over the dump scrolls it three lines a notch, and
// sideways with Shift: the window system turns it into scroll-bar steps.
#include "program_fixture.h"

namespace {

TEST_F(ProgramTest, WheelScrollsTheDumpThreeLinesANotch) {
  const std::string file = MakeFile("wheel.bin", CountingBytes(16 * 300));
  Run({file}, {
      [](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 40 * viewState.charWidth, 300); },
      [](driver::Probe& p) { p.Wheel(shell.hwndClient, 20, 20, -2); },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, 6);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 6);
        p.Wheel(shell.hwndClient, 20, 20, 1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, 3);
        p.Wheel(shell.hwndClient, 20, 20, -1, 0, KC_SHIFT);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.horzPos, 3);
        EXPECT_EQ(viewState.topLine, 3);
        p.Wheel(shell.hwndVertScroll, 2, 20, 5);  // over the bar, past the top: clamped
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, 0);
        Nudge(p);
      },
  });
}

}  // namespace
