// Files dropped on a window: SDL hands over the host path, which we free.
#include "platform/display/sdl/sdl_display.h"

namespace display::sdl {

namespace {

// SDL's Wayland driver names no window for a drop (its id is 0): the drop
// went where the pointer is.
uint32_t DropWindow(const SDL_DropEvent& in) {
  if (in.windowID != 0) return in.windowID;
  SDL_Window* under = SDL_GetMouseFocus();
  return under != nullptr ? SDL_GetWindowID(under) : 0;
}

}  // namespace

bool SdlDisplay::TranslateDrop(const SDL_DropEvent& in, Event& out) {
  if (in.file == nullptr) return false;
  out.type = Event::Type::DropFile;
  out.window = DropWindow(in);
  out.text = in.file;
  SDL_free(in.file);
  return !out.text.empty();
}

}  // namespace display::sdl
