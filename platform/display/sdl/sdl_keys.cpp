/*
 * Turns one SDL keysym into four separate answers. The virtual key and the character start from
 * the keycode, which follows the keyboard layout, while the scan code follows the key's position
 * and the modifiers come from the keysym's state bits. The lookups keep no state and answer 0 for
 * no match, so a key may fill some fields and leave others at 0.
 */
#include "platform/display/sdl/sdl_keys.h"

#include "platform/display/display.h"
#include "pm/win.h"

namespace display::sdl {

namespace {

uint16_t Modifiers(Uint16 mod) {
  uint16_t m = 0;
  // Each KMOD mask covers the left and the right key. Right Alt therefore counts as kModAlt here,
  // although its own virtual key is VK_ALTGRAF.
  if (mod & KMOD_SHIFT) m |= kModShift;
  if (mod & KMOD_CTRL) m |= kModCtrl;
  if (mod & KMOD_ALT) m |= kModAlt;
  return m;
}

// Keys that are virtual keys whatever the keyboard layout.
uint16_t VirtualKeyOf(SDL_Keycode sym, Uint16 mod) {
  // SDL gives a keypad key the same keycode whether Num Lock is on or off, so this bit has to
  // decide whether it acts as a cursor key.
  const bool numLock = (mod & KMOD_NUM) != 0;
  switch (sym) {
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PAGEUP;
    case SDLK_PAGEDOWN: return VK_PAGEDOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_ESCAPE: return VK_ESC;
    case SDLK_RETURN: return VK_NEWLINE;
    case SDLK_RETURN2: return VK_NEWLINE;
    case SDLK_KP_ENTER: return VK_ENTER;
    // Shift selects a different virtual key but also stays in the modifiers: Shift+Tab arrives as
    // VK_BACKTAB with kModShift, scan code 0x0F and character 0x09.
    case SDLK_TAB: return (mod & KMOD_SHIFT) ? VK_BACKTAB : VK_TAB;
    case SDLK_BACKSPACE: return VK_BACKSPACE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CTRL;
    case SDLK_LALT: return VK_ALT;
    case SDLK_RALT: return VK_ALTGRAF;
    case SDLK_CAPSLOCK: return VK_CAPSLOCK;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCRLLOCK;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_PRINTSCREEN: return VK_PRINTSCRN;
    case SDLK_SYSREQ: return VK_SYSRQ;
    case SDLK_F1: return VK_F1;
    case SDLK_F2: return VK_F2;
    case SDLK_F3: return VK_F3;
    case SDLK_F4: return VK_F4;
    case SDLK_F5: return VK_F5;
    case SDLK_F6: return VK_F6;
    case SDLK_F7: return VK_F7;
    case SDLK_F8: return VK_F8;
    case SDLK_F9: return VK_F9;
    case SDLK_F10: return VK_F10;
    case SDLK_F11: return VK_F11;
    case SDLK_F12: return VK_F12;
    default: break;
  }
  // The keypad's cursor keys while Num Lock is off.
  if (!numLock) {
    switch (sym) {
      case SDLK_KP_8: return VK_UP;
      case SDLK_KP_2: return VK_DOWN;
      case SDLK_KP_4: return VK_LEFT;
      case SDLK_KP_6: return VK_RIGHT;
      case SDLK_KP_7: return VK_HOME;
      case SDLK_KP_1: return VK_END;
      case SDLK_KP_9: return VK_PAGEUP;
      case SDLK_KP_3: return VK_PAGEDOWN;
      case SDLK_KP_0: return VK_INSERT;
      case SDLK_KP_PERIOD: return VK_DELETE;
      default: break;
    }
  }
  // Letters and digits end here, as does keypad 5 in either Num Lock state. Keypad 8 gives VK_UP
  // with Num Lock off and 0 with it on.
  return 0;
}

// PC keyboard scan codes (set 1) by key position; the grey keys of the
// enhanced keyboard take the codes 0x5A to 0x69 that PM gives them.
uint8_t ScanCodeOf(SDL_Scancode sc) {
  // Indexed alphabetically from SDL_SCANCODE_A, because set 1 numbers the keys along the rows and
  // no formula fits: Q is index 16 and gives 0x10, its neighbour W is index 22 and gives 0x11.
  static const uint8_t letters[26] = {
      0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A-M
      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N-Z
  };
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return letters[sc - SDL_SCANCODE_A];
  // SDL orders these scancodes 1 to 9 and then 0, as set 1 does, so an offset is enough: 1 gives
  // 0x02, and 0, nine places on, gives 0x0B.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return static_cast<uint8_t>(0x02 + (sc - SDL_SCANCODE_1));
  // This run ends at 0x44 for F10; F11 and F12 do not continue it and have their own cases below.
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return static_cast<uint8_t>(0x3B + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_ESCAPE: return 0x01;
    case SDL_SCANCODE_MINUS: return 0x0C;
    case SDL_SCANCODE_EQUALS: return 0x0D;
    case SDL_SCANCODE_BACKSPACE: return 0x0E;
    case SDL_SCANCODE_TAB: return 0x0F;
    case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
    case SDL_SCANCODE_RETURN: return 0x1C;
    case SDL_SCANCODE_LCTRL: return 0x1D;
    case SDL_SCANCODE_SEMICOLON: return 0x27;
    case SDL_SCANCODE_APOSTROPHE: return 0x28;
    case SDL_SCANCODE_GRAVE: return 0x29;
    case SDL_SCANCODE_LSHIFT: return 0x2A;
    case SDL_SCANCODE_BACKSLASH: return 0x2B;
    case SDL_SCANCODE_COMMA: return 0x33;
    case SDL_SCANCODE_PERIOD: return 0x34;
    case SDL_SCANCODE_SLASH: return 0x35;
    case SDL_SCANCODE_RSHIFT: return 0x36;
    case SDL_SCANCODE_KP_MULTIPLY: return 0x37;
    case SDL_SCANCODE_LALT: return 0x38;
    case SDL_SCANCODE_SPACE: return 0x39;
    case SDL_SCANCODE_CAPSLOCK: return 0x3A;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 0x45;
    case SDL_SCANCODE_SCROLLLOCK: return 0x46;
    case SDL_SCANCODE_KP_7: return 0x47;
    case SDL_SCANCODE_KP_8: return 0x48;
    case SDL_SCANCODE_KP_9: return 0x49;
    case SDL_SCANCODE_KP_MINUS: return 0x4A;
    case SDL_SCANCODE_KP_4: return 0x4B;
    case SDL_SCANCODE_KP_5: return 0x4C;
    case SDL_SCANCODE_KP_6: return 0x4D;
    case SDL_SCANCODE_KP_PLUS: return 0x4E;
    case SDL_SCANCODE_KP_1: return 0x4F;
    case SDL_SCANCODE_KP_2: return 0x50;
    case SDL_SCANCODE_KP_3: return 0x51;
    case SDL_SCANCODE_KP_0: return 0x52;
    case SDL_SCANCODE_KP_PERIOD: return 0x53;
    case SDL_SCANCODE_NONUSBACKSLASH: return 0x56;
    case SDL_SCANCODE_F11: return 0x57;
    case SDL_SCANCODE_F12: return 0x58;
    case SDL_SCANCODE_KP_ENTER: return 0x5A;
    case SDL_SCANCODE_RCTRL: return 0x5B;
    case SDL_SCANCODE_KP_DIVIDE: return 0x5C;
    case SDL_SCANCODE_PRINTSCREEN: return 0x5D;
    case SDL_SCANCODE_RALT: return 0x5E;
    case SDL_SCANCODE_PAUSE: return 0x5F;
    // Keypad 7 with Num Lock off is VK_HOME too; the scan codes, 0x47 there and 0x60 here, keep
    // the two keys apart.
    case SDL_SCANCODE_HOME: return 0x60;
    case SDL_SCANCODE_UP: return 0x61;
    case SDL_SCANCODE_PAGEUP: return 0x62;
    case SDL_SCANCODE_LEFT: return 0x63;
    case SDL_SCANCODE_RIGHT: return 0x64;
    case SDL_SCANCODE_END: return 0x65;
    case SDL_SCANCODE_DOWN: return 0x66;
    case SDL_SCANCODE_PAGEDOWN: return 0x67;
    case SDL_SCANCODE_INSERT: return 0x68;
    case SDL_SCANCODE_DELETE: return 0x69;
    default: return 0;
  }
}

// SDL names the keys that give a character by the character they give
// without Shift in the current layout (letters lower case); Enter, Tab,
// Backspace and Esc give their control characters.
uint8_t CharacterOf(SDL_Keycode sym) {
  // The keypad Enter keycode lies far above 0x7F, so it must be caught before the range test,
  // which would give 0.
  if (sym == SDLK_KP_ENTER) return '\r';
  // Delete is 0x7F itself and drops out here, as do cursor keys, function keys and layout letters
  // beyond ASCII such as é (0xE9).
  if (sym <= 0 || sym >= 0x7F) return 0;
  return static_cast<uint8_t>(sym);
}

}  // namespace

uint16_t ModifiersHeld() { return Modifiers(static_cast<Uint16>(SDL_GetModState())); }

KeyTranslation TranslateKey(const SDL_Keysym& key) {
  KeyTranslation t;
  t.virtualKey = VirtualKeyOf(key.sym, key.mod);
  t.scanCode = ScanCodeOf(key.scancode);
  t.character = CharacterOf(key.sym);
  t.modifiers = Modifiers(key.mod);
  return t;
}

}  // namespace display::sdl
