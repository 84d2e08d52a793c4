// SDL key events become PM virtual keys, PC scan codes and unshifted
// characters.  Pure translation: no display needed.
#include "platform/display/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "pm/win.h"

namespace display::sdl {
namespace {

// One row: sym, scancode and mod are what SDL reports, the fields after them what the translation
// must give. Mind the two spellings: scancode is SDL's key position, scanCode the expected PC
// code.
struct KeyCase {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  uint16_t virtualKey;
  uint8_t scanCode;
  uint8_t character;
  uint16_t modifiers;
};

TEST(SdlKeys, TranslatesToPmTerms) {
  // Rows that differ in one respect pin down a rule. The up key and keypad 8 without num lock both
  // give VK_UP, but with scan codes 0x61 and 0x48; num lock then takes the virtual key away, keeps
  // 0x48 and adds no modifier. Tab keeps 0x0F and '\t' under shift while VK_TAB becomes
  // VK_BACKTAB. Left and right ctrl end in the same kModCtrl.
  const KeyCase cases[] = {
      {"letter", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 0, 0x1E, 'a', 0},
      {"shifted letter keeps its unshifted character", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 0,
       0x1E, 'a', kModShift},
      {"ctrl letter", SDLK_o, SDL_SCANCODE_O, KMOD_LCTRL, 0, 0x18, 'o', kModCtrl},
      {"digit", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, 0, 0x02, '1', 0},
      {"up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, VK_UP, 0x61, 0, 0},
      {"home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, VK_HOME, 0x60, 0, 0},
      {"end", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, VK_END, 0x65, 0, 0},
      {"page down with ctrl", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_RCTRL, VK_PAGEDOWN,
       0x67, 0, kModCtrl},
      {"f1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, VK_F1, 0x3B, 0, 0},
      {"f10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, VK_F10, 0x44, 0, 0},
      {"f12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, VK_F12, 0x58, 0, 0},
      {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, VK_ESC, 0x01, 0x1B, 0},
      {"return is newline", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, VK_NEWLINE, 0x1C, '\r',
       0},
      {"keypad enter is enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, VK_ENTER, 0x5A,
       '\r', 0},
      {"tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, VK_TAB, 0x0F, '\t', 0},
      {"shift tab is backtab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, VK_BACKTAB, 0x0F, '\t',
       kModShift},
      {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, VK_BACKSPACE, 0x0E, '\b',
       0},
      {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, VK_DELETE, 0x69, 0, 0},
      {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, VK_INSERT, 0x68, 0, 0},
      {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, VK_SPACE, 0x39, ' ', 0},
      {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, VK_SHIFT, 0x2A, 0, kModShift},
      {"right ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL, VK_CTRL, 0x5B, 0, kModCtrl},
      {"left alt", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, VK_ALT, 0x38, 0, kModAlt},
      {"alt f4", SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, VK_F4, 0x3E, 0, kModAlt},
      {"keypad 8 without num lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, VK_UP, 0x48, 0, 0},
      {"keypad 8 with num lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, 0, 0x48, 0, 0},
  };
  for (const auto& c : cases) {
    // Zeroed first, so the field of the structure that no row sets has a fixed value.
    SDL_Keysym key{};
    key.sym = c.sym;
    key.scancode = c.scancode;
    key.mod = c.mod;
    KeyTranslation t = TranslateKey(key);
    // EXPECT rather than ASSERT: a wrong row reports each field that differs, and the rows after
    // it still run. The name tells which row failed, as the loop shares these lines among them.
    EXPECT_EQ(t.virtualKey, c.virtualKey) << c.name;
    EXPECT_EQ(t.scanCode, c.scanCode) << c.name;
    EXPECT_EQ(t.character, c.character) << c.name;
    EXPECT_EQ(t.modifiers, c.modifiers) << c.name;
  }
}

}  // namespace
}  // namespace display::sdl
