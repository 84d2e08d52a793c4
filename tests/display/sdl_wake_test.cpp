// The descriptor waker: SDL's event wait wakes when a watched descriptor
// becomes readable, once until it has been read and the waker rearmed, and
// not at all while it stays quiet.  SDL's event subsystem alone; no display.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/display/sdl/sdl_wake.h"
#include "tests/fixtures/without_threads.h"

namespace display::sdl {
namespace {

class DescriptorWakerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_EQ(::pipe(ends_), 0);
    type_ = SDL_RegisterEvents(1);
    ASSERT_NE(type_, static_cast<Uint32>(-1));
  }
  void TearDown() override {
    ::close(ends_[0]);
    ::close(ends_[1]);
    SDL_Quit();
  }
  // How many wake-ups arrive within ms, each taken as the display takes
  // them.
  int WakesWithin(DescriptorWaker& waker, int ms) {
    int wakes = 0;
    SDL_Event e;
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(ms);
    while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
      if (SDL_WaitEventTimeout(&e, 20) && waker.IsWake(e)) {
        waker.Taken();
        ++wakes;
      }
    }
    return wakes;
  }
  void Write() { ASSERT_EQ(::write(ends_[1], "x", 1), 1); }
  void Drain() {
    char c;
    ASSERT_EQ(::read(ends_[0], &c, 1), 1);
  }
  int ends_[2] = {-1, -1};
  Uint32 type_ = 0;
};

TEST_F(DescriptorWakerTest, WakesOncePerReadinessAndNeverWhileQuiet) {
  DescriptorWaker waker(ends_[0], type_);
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
  auto waker = std::make_unique<DescriptorWaker>(ends_[0], type_);
  Write();
  EXPECT_EQ(WakesWithin(*waker, 300), 1);
  waker.reset();  // joins its thread, which waits to be rearmed: no hang
}

// Where no thread can be started the waker never wakes, and ends cleanly.
TEST_F(DescriptorWakerTest, WithoutAThreadItNeverWakes) {
  EXPECT_TRUE(vexlor::testing::HoldsWithoutThreads([this] {
    bool quiet = false;
    {
      DescriptorWaker waker(ends_[0], type_);
      Write();
      quiet = WakesWithin(waker, 100) == 0;
    }
    return quiet;
  }));
}

// A wake-up that SDL's queue lost is given again, and nothing more comes
// once one has been taken.
TEST_F(DescriptorWakerTest, AWakeUpLostIsGivenAgain) {
  DescriptorWaker waker(ends_[0], type_);
  Write();
  const Uint32 end = SDL_GetTicks() + 2000;
  while (!SDL_TICKS_PASSED(SDL_GetTicks(), end) && !SDL_HasEvent(type_)) SDL_Delay(1);
  ASSERT_TRUE(SDL_HasEvent(type_));
  SDL_FlushEvent(type_);  // lost: never taken
  EXPECT_GE(WakesWithin(waker, 400), 1);
  Drain();
  waker.Rearm();
  EXPECT_EQ(WakesWithin(waker, 300), 0);
}

// A poll() that fails: the first `failures` calls fail with `error`, the
// rest are the real poll(); every call is counted.
struct FailingPoll {
  static inline std::atomic<int> calls{0};
  static inline std::atomic<int> failures{0};
  static inline int error = 0;
  static int Call(pollfd* fds, nfds_t count, int timeoutMs) {
    if (calls++ < failures) {
      errno = error;
      return -1;
    }
    return ::poll(fds, count, timeoutMs);
  }
};

// A signal only interrupts the wait; any other error ends the thread at
// once, instead of asking poll() again and again at full speed.
TEST_F(DescriptorWakerTest, APollErrorEndsItAndASignalDoesNot) {
  struct Case {
    const char* name;
    int error;
    int failures;
    int wakes;  // after a write
  };
  const Case cases[] = {
      {"interrupted twice", EINTR, 2, 1},
      {"out of memory", ENOMEM, 1'000'000, 0},
      {"bad descriptor", EBADF, 1'000'000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingPoll::calls = 0;
    FailingPoll::failures = c.failures;
    FailingPoll::error = c.error;
    DescriptorWaker waker(ends_[0], type_, FailingPoll::Call);
    Write();
    EXPECT_EQ(WakesWithin(waker, 200), c.wakes);
    if (c.wakes == 0) {
      EXPECT_EQ(FailingPoll::calls.load(), 1);  // asked once, then ended
    }
    Drain();
    waker.Rearm();
  }
}

}  // namespace
}  // namespace display::sdl
