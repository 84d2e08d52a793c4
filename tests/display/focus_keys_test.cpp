// Key downs SDL sends for keys held as a window gains the focus are told
// apart from presses: they come in the focus's own pass.
#include "platform/display/sdl/focus_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace display::sdl {
namespace {

SDL_KeyboardEvent Key(Uint32 type, Uint32 timestamp, Uint8 repeat = 0) {
  SDL_KeyboardEvent key{};
  key.type = type;
  key.timestamp = timestamp;
  key.repeat = repeat;
  return key;
}

struct FocusCase {
  const char* name;
  std::vector<SDL_KeyboardEvent> keys;  // after a focus gained at 1000 ms
  std::vector<bool> held;
};

TEST(FocusHeldKeys, OnlyDownsInTheFocusPassAreHeld) {
  const FocusCase cases[] = {
      {"one key held", {Key(SDL_KEYDOWN, 1000)}, {true}},
      {"two keys held, a tick later", {Key(SDL_KEYDOWN, 1000), Key(SDL_KEYDOWN, 1001)}, {true, true}},
      {"a press after the pass", {Key(SDL_KEYDOWN, 1040)}, {false}},
      {"a press after a release", {Key(SDL_KEYDOWN, 1000), Key(SDL_KEYUP, 1000), Key(SDL_KEYDOWN, 1001)},
       {true, false, false}},
      {"a repeat is no held key", {Key(SDL_KEYDOWN, 1000, 1)}, {false}},
  };
  for (const FocusCase& c : cases) {
    FocusHeldKeys keys;
    keys.Focused(1000);
    std::vector<bool> held;
    for (const SDL_KeyboardEvent& k : c.keys) held.push_back(keys.HeldAtFocus(k));
    EXPECT_EQ(held, c.held) << c.name;
  }
}

TEST(FocusHeldKeys, InputOrNoFocusEndsThePass) {
  FocusHeldKeys keys;
  EXPECT_FALSE(keys.HeldAtFocus(Key(SDL_KEYDOWN, 5))) << "no focus yet";
  keys.Focused(1000);
  keys.Input();
  EXPECT_FALSE(keys.HeldAtFocus(Key(SDL_KEYDOWN, 1000))) << "a button came first";
}

}  // namespace
}  // namespace display::sdl
