// Translation of SDL key events into the PM terms of display::Event: the
// virtual key (VK_*), the PC scan code, the unshifted character and the
// modifiers.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace display::sdl {

struct KeyTranslation {
  uint16_t virtualKey = 0;  // 0 when the key has none
  uint8_t scanCode = 0;
  uint8_t character = 0;    // the key's character without Shift, 0 for none
  uint16_t modifiers = 0;   // kModShift | kModCtrl | kModAlt
};

KeyTranslation TranslateKey(const SDL_Keysym& key);

// The modifiers held now (kModShift | kModCtrl | kModAlt), for events that
// carry none of their own.
uint16_t ModifiersHeld();

}  // namespace display::sdl
