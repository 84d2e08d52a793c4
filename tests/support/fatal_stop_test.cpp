// FatalStop's two paths: the confirmed box, and the tune when no box can be
// shown (no window system here) or FatalStop is entered a second time.
#include "support/fatal_stop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/kernel/sound.h"

namespace {

// Prints the recorded tones as the child process ends, so the parent can
// match them against the tune.
void PrintTones() {
  for (const vexlor::kernel::Tone& t : vexlor::kernel::RecordedTones()) {
    std::fprintf(stderr, "%d/%d ", t.frequency, t.duration);
  }
  std::fprintf(stderr, "end\n");
}

constexpr char kTune[] = "261/100 330/100 392/100 523/500 523/100 392/100 330/100 261/500 end";

TEST(FatalStopDeathTest, WithoutABoxPlaysTheTuneAndExitsWithOne) {
  EXPECT_EXIT(
      {
        vexlor::kernel::ClearRecordedTones();
        std::atexit(PrintTones);
        FatalStop();
      },
      testing::ExitedWithCode(1), kTune);
}

TEST(FatalStopDeathTest, SecondEntryPlaysTheTune) {
  EXPECT_EXIT(
      {
        vexlor::kernel::ClearRecordedTones();
        std::atexit(PrintTones);
        fatalShown = 1;  // as while the first FatalStop's box is up
        FatalStop();
      },
      testing::ExitedWithCode(1), kTune);
}

TEST(FatalStopDeathTest, MarksTheBoxAsShownBeforeShowingIt) {
  EXPECT_EXIT(
      {
        std::atexit([] { std::fprintf(stderr, "fatalShown=%d\n", fatalShown); });
        FatalStop();
      },
      testing::ExitedWithCode(1), "fatalShown=1");
}

}  // namespace
