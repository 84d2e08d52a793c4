// A host framebuffer's pages touched on a thread of its own while the
// caller waits for something else (the window manager mapping the window,
// the compositor configuring it):
// a new framebuffer's memory is mapped page by page as it is first
// written, which is most of the time a first present takes.  The thread
// writes zeros, which the present then covers; it is joined as the object
// goes, before anything else looks at the pixels.  Where no thread can be
// had the pages are touched by the present, as before.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <thread>

namespace display::sdl {

class FramebufferFill {
 public:
  // Nothing for a null surface.
  explicit FramebufferFill(SDL_Surface* framebuffer);
  // The same for `bytes` of memory at `pixels`; nothing for none.
  FramebufferFill(void* pixels, size_t bytes);
  ~FramebufferFill();
  FramebufferFill(const FramebufferFill&) = delete;
  FramebufferFill& operator=(const FramebufferFill&) = delete;

  // Whether a thread is at work (tests).
  bool Running() const { return worker_.joinable(); }

 private:
  std::thread worker_;
};

}  // namespace display::sdl
