// Presenting to the host: drawing goes into the window's surface in order,
// and the surface is shown when the queue has nothing waiting, so a burst of
// keys shows its last picture without presenting every step.
#include "program_fixture.h"

namespace {

TEST_F(ProgramTest, BurstOfKeysIsPresentedOnceTheQueueIsIdle) {
  const std::string file = MakeFile("burst.bin", CountingBytes(16 * 5000));
  int before = 0;
  Run({file}, {
      [&](driver::Probe& p) {
        p.Display().SetDeferredPresenting(true);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        before = p.Host(shell.hwndFrame)->PresentCount();
        for (int i = 0; i < 30; ++i) p.Key(VK_PAGEDOWN);
      },
      [&](driver::Probe& p) {
        // All 30 pages were scrolled and painted...
        EXPECT_EQ(viewState.topLine, 30 * (viewState.areaHeight / viewState.lineHeight));
        // ...and shown once, when the queue ran dry.
        const display::HeadlessWindow* host = p.Host(shell.hwndFrame);
        EXPECT_EQ(host->PresentCount(), before + 1);
        const display::Surface& shown = host->Shown();
        const display::Surface& drawn = host->Pixels();
        ASSERT_EQ(shown.Width(), drawn.Width());
        ASSERT_EQ(shown.Height(), drawn.Height());
        EXPECT_EQ(DifferingPixels(shown, drawn), 0) << "the screen shows the last picture";
      },
  });
}

}  // namespace
