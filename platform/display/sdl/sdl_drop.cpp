// Files dropped on a window: SDL hands over the host path, which we free.
#include "platform/display/sdl/sdl_display.h"

namespace display::sdl {

bool SdlDisplay::TranslateDrop(const SDL_DropEvent& in, Event& out) {
  if (in.file == nullptr) return false;
  out.type = Event::Type::DropFile;
  out.window = in.windowID;
  out.text = in.file;
  SDL_free(in.file);
  return !out.text.empty();
}

}  // namespace display::sdl
