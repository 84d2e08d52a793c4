// The descriptor waker: SDL's event wait wakes when a watched descriptor
// becomes readable, once until it has been read and the waker rearmed, and
// not at all while it stays quiet.  SDL's event subsystem alone; no display.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/display/sdl/sdl_wake.h"
#include "tests/fixtures/without_threads.h"

namespace display::sdl {
namespace {

class DescriptorWakerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_EQ(::pipe(ends_), 0);
  }
  void TearDown() override {
    ::close(ends_[0]);
    ::close(ends_[1]);
    SDL_Quit();
  }
  // How many wake-ups arrive within ms.
  int WakesWithin(const DescriptorWaker& waker, int ms) {
    int wakes = 0;
    SDL_Event e;
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(ms);
    while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
      if (SDL_WaitEventTimeout(&e, 20) && waker.IsWake(e)) ++wakes;
    }
    return wakes;
  }
  void Write() { ASSERT_EQ(::write(ends_[1], "x", 1), 1); }
  void Drain() {
    char c;
    ASSERT_EQ(::read(ends_[0], &c, 1), 1);
  }
  int ends_[2] = {-1, -1};
};

TEST_F(DescriptorWakerTest, WakesOncePerReadinessAndNeverWhileQuiet) {
  DescriptorWaker waker(ends_[0]);
  EXPECT_EQ(WakesWithin(waker, 150), 0);
  Write();
  EXPECT_EQ(WakesWithin(waker, 300), 1);  // left readable, but taken once
  Drain();
  waker.Rearm();
  EXPECT_EQ(WakesWithin(waker, 150), 0);
  Write();
  EXPECT_EQ(WakesWithin(waker, 300), 1);
}

TEST_F(DescriptorWakerTest, EndsWhileAWakeUpIsOut) {
  auto waker = std::make_unique<DescriptorWaker>(ends_[0]);
  Write();
  EXPECT_EQ(WakesWithin(*waker, 300), 1);
  waker.reset();  // joins its thread, which waits to be rearmed: no hang
}

// Where no thread can be started the waker never wakes, and ends cleanly.
TEST_F(DescriptorWakerTest, WithoutAThreadItNeverWakes) {
  EXPECT_TRUE(vexlor::testing::HoldsWithoutThreads([this] {
    bool quiet = false;
    {
      DescriptorWaker waker(ends_[0]);
      Write();
      quiet = WakesWithin(waker, 100) == 0;
    }
    return quiet;
  }));
}

}  // namespace
}  // namespace display::sdl
