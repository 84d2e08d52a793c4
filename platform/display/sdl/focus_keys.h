// Keys SDL reports as pressed when one of our windows gains the keyboard
// focus.  SDL then compares its key state with the host's and sends a key
// down for every key already held: Alt held through Alt+Tab, or through
// Alt+F when the pull-down it shows takes the host focus.  Those downs come
// in the same pass as the focus itself (the same SDL timestamp, give or
// take a tick); a key pressed after the focus came arrives later.
#pragma once

#include <SDL2/SDL.h>

namespace display::sdl {

class FocusHeldKeys {
 public:
  // A window gained the focus at this SDL timestamp.
  void Focused(Uint32 timestamp) {
    focusedAt_ = timestamp;
    open_ = true;
  }
  // Whether this key event is a key held as the focus came.  Any other key
  // event, and a mouse button or wheel (Input), ends the pass.
  bool HeldAtFocus(const SDL_KeyboardEvent& key) {
    const bool held = open_ && key.type == SDL_KEYDOWN && key.repeat == 0 &&
                      key.timestamp - focusedAt_ <= kSamePassMs;
    open_ = held;
    return held;
  }
  void Input() { open_ = false; }

 private:
  static constexpr Uint32 kSamePassMs = 2;
  Uint32 focusedAt_ = 0;
  bool open_ = false;
};

}  // namespace display::sdl
