// PC scan codes and characters of keys, for the input the driver queues.
#pragma once

#include <cstdint>

#include "pm/types.h"

namespace driver {

struct KeyInfo {
  uint8_t scanCode = 0;
  uint8_t character = 0;  // the character the key gives without Shift, 0 for none
  USHORT virtualKey = 0;  // for character keys that have one (space)
  bool shifted = false;   // the character needs Shift on a US layout
};

KeyInfo KeyForVirtualKey(USHORT vk);
KeyInfo KeyForChar(char c);

}  // namespace driver
