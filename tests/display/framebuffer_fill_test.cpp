// A framebuffer readied on a thread of its own while the caller waits: every
// byte of every row (the padding at the end of each row too) is written by
// the time the object is gone, and a surface without pixels starts nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/display/sdl/framebuffer_fill.h"

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

TEST(FramebufferFill, WritesEveryByteOfTheFramebufferBeforeItGoes) {
  // A pitch wider than the rows, as a host framebuffer may have.
  constexpr int kWidth = 37, kHeight = 23, kPitch = kWidth * 4 + 12;
  std::vector<unsigned char> memory(static_cast<size_t>(kPitch) * kHeight, 0xA5);
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), kWidth, kHeight, 32, kPitch, SDL_PIXELFORMAT_RGB888));
  ASSERT_TRUE(surface);
  {
    const display::sdl::FramebufferFill fill(surface.get());
    EXPECT_TRUE(fill.Running());
  }
  EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](unsigned char b) { return b == 0; }));
}

TEST(FramebufferFill, WritesEveryByteOfPlainMemoryBeforeItGoes) {
  std::vector<unsigned char> memory(4099, 0x5A);
  {
    const display::sdl::FramebufferFill fill(memory.data(), memory.size());
    EXPECT_TRUE(fill.Running());
  }
  EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](unsigned char b) { return b == 0; }));
}

TEST(FramebufferFill, NothingToFillStartsNothing) {
  unsigned char byte = 0x5A;
  EXPECT_FALSE(display::sdl::FramebufferFill(nullptr).Running());
  EXPECT_FALSE(display::sdl::FramebufferFill(nullptr, 64).Running());
  EXPECT_FALSE(display::sdl::FramebufferFill(&byte, 0).Running());
  EXPECT_EQ(byte, 0x5A);
}

}  // namespace
