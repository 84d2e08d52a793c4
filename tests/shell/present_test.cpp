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

// What a run of `keys` Page Down keys leaves: the whole frame's pixels, the
// view and the cursor, and how many pixels the drawing presented (each
// drawing call presents at once, as set by default).
struct PagedPicture {
  display::Surface frame;
  int64_t topLine = 0;
  int64_t cursorLine = 0;
  SHORT barPos = 0;
  int64_t presented = 0;
};

class QueuedKeysTest : public ProgramTest {
 protected:
  // Page Down `keys` times, all queued at once or each in a step of its
  // own.
  PagedPicture PageDown(const std::string& file, int keys, bool queuedAtOnce);
};

PagedPicture QueuedKeysTest::PageDown(const std::string& file, int keys, bool queuedAtOnce) {
  PagedPicture out;
  int64_t before = 0;
  std::vector<driver::Step> steps;
  steps.push_back([&](driver::Probe& p) {
    before = p.Host(shell.hwndFrame)->PresentedPixels();
    if (queuedAtOnce)
      for (int i = 0; i < keys; ++i) p.Key(VK_PAGEDOWN);
    else
      p.Key(VK_PAGEDOWN);
  });
  for (int i = 1; i < (queuedAtOnce ? 1 : keys); ++i) steps.push_back([](driver::Probe& p) { p.Key(VK_PAGEDOWN); });
  steps.push_back([&](driver::Probe& p) {
    out.presented = p.Host(shell.hwndFrame)->PresentedPixels() - before;
    out.frame = p.Pixels(shell.hwndFrame);
    out.topLine = viewState.topLine;
    out.cursorLine = viewState.cursorLine;
    out.barPos = Bar(p, shell.hwndVertScroll).pos;
  });
  Run({file}, std::move(steps));
  return out;
}

TEST_F(QueuedKeysTest, PageDownKeysPaintOnceWithThePictureOfPaintingEach) {
  const std::string file = MakeFile("queued.bin", CountingBytes(16 * 5000));
  const PagedPicture each = PageDown(file, 20, false);
  const PagedPicture queued = PageDown(file, 20, true);
  EXPECT_EQ(DifferingPixels(queued.frame, each.frame), 0);
  EXPECT_EQ(queued.topLine, each.topLine);
  EXPECT_GT(queued.topLine, 0);
  EXPECT_EQ(queued.cursorLine, each.cursorLine);
  EXPECT_EQ(queued.barPos, each.barPos);
  // Each key painted its page; the queued keys painted once, at the end.
  EXPECT_LT(queued.presented * 5, each.presented);
}

// Keys that keep arriving, a millisecond apart (not queued at once), are
// painted and presented at most once a display frame (16 ms at the
// headless display's 60 Hz) and end on the picture of painting each key.
TEST_F(QueuedKeysTest, AStreamOfPageDownKeysIsPaintedOnceADisplayFrame) {
  constexpr int kKeys = 100;
  const std::string file = MakeFile("stream.bin", CountingBytes(16 * 20000));
  const PagedPicture each = PageDown(file, kKeys, false);
  PagedPicture streamed;
  int before = 0, presents = 0;
  uint64_t started = 0, ended = 0;
  Run({file}, {
      [&](driver::Probe& p) {
        p.Display().SetDeferredPresenting(true);
        p.Display().SetTimedPauses(true);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        before = p.Host(shell.hwndFrame)->PresentCount();
        started = p.Display().NowMs();
        for (int i = 0; i < kKeys; ++i) {
          p.Key(VK_PAGEDOWN);
          p.Display().QueueDelay(1);
        }
      },
      [&](driver::Probe& p) {
        ended = p.Display().NowMs();
        presents = p.Host(shell.hwndFrame)->PresentCount() - before;
        const display::HeadlessWindow* host = p.Host(shell.hwndFrame);
        EXPECT_EQ(DifferingPixels(host->Shown(), host->Pixels()), 0) << "the screen shows the last picture";
        streamed.frame = p.Pixels(shell.hwndFrame);
        streamed.topLine = viewState.topLine;
        streamed.cursorLine = viewState.cursorLine;
        streamed.barPos = Bar(p, shell.hwndVertScroll).pos;
      },
  });
  EXPECT_GT(each.topLine, 0);
  EXPECT_EQ(streamed.topLine, each.topLine);
  EXPECT_EQ(streamed.cursorLine, each.cursorLine);
  EXPECT_EQ(streamed.barPos, each.barPos);
  EXPECT_EQ(DifferingPixels(streamed.frame, each.frame), 0);
  // The keys took about 100 ms: one picture a frame, the first key's at
  // once and the last one's as the stream ends.
  const int frames = static_cast<int>((ended - started) / 16);
  EXPECT_GE(presents, 1);
  EXPECT_LE(presents, frames + 2) << "over " << (ended - started) << " ms";
  EXPECT_LT(presents, kKeys / 4);
  // The last key is painted as soon as the stream has stopped (a pause of
  // 2 ms), not a frame later.
  EXPECT_LE(ended - started, static_cast<uint64_t>(kKeys + 2 + 16));
}

}  // namespace
