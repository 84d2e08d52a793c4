/*
 * Zeroes a block of memory on a worker thread that the constructor starts and the destructor
 * joins, so the memory must outlive the object.
 */
#include "platform/display/sdl/framebuffer_fill.h"

#include <cstring>
#include <system_error>

namespace display::sdl {

namespace {

size_t BytesOf(const SDL_Surface* framebuffer) {
  if (framebuffer == nullptr || framebuffer->pixels == nullptr || framebuffer->h <= 0) return 0;
  // The pitch is a row's full length in bytes, padding included.
  return static_cast<size_t>(framebuffer->pitch) * static_cast<size_t>(framebuffer->h);
}

}  // namespace

FramebufferFill::FramebufferFill(SDL_Surface* framebuffer)
    : FramebufferFill(framebuffer != nullptr ? framebuffer->pixels : nullptr, BytesOf(framebuffer)) {}

FramebufferFill::FramebufferFill(void* pixels, size_t bytes) {
  if (pixels == nullptr || bytes == 0) return;
  try {
    worker_ = std::thread([pixels, bytes] { std::memset(pixels, 0, bytes); });
  } catch (const std::system_error&) {
    // No thread: the present touches the pages itself.
  }
}

FramebufferFill::~FramebufferFill() {
  // Destroying a std::thread that is still joinable would end the program.
  if (worker_.joinable()) worker_.join();
}

}  // namespace display::sdl
