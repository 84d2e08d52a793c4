// The parameters of WM_CHAR for a host key: KC_ flags, repeat count, scan
// code, character and virtual key.
#pragma once

#include <string>

#include "platform/display/display.h"
#include "pm/win.h"

namespace win {

struct CharMessage {
  USHORT flags = 0;
  UCHAR repeat = 1;
  UCHAR scan = 0;
  USHORT character = 0;
  USHORT virtualKey = 0;
  MPARAM Mp1() const { return MPFROMSH2CH(flags, repeat, scan); }
  MPARAM Mp2() const { return MPFROM2SHORT(character, virtualKey); }
};

// The message for a key event; `typed` is the character of a text event
// that the host gave for this key press (0 when none).
CharMessage CharFromKey(const display::Event& key, USHORT typed);
// The characters of a text event (UTF-8), each as the code that WM_CHAR
// carries: ASCII as itself, other characters as their code page 850 byte
// when it has one, else their Unicode value when below 0x10000.
std::u16string CharsFromText(const std::string& utf8);

// A key event and a text event: WM_CHAR for the focus window.
void HandleKeyEvent(const display::Event& event);
void HandleTextEvent(const display::Event& event);

}  // namespace win
