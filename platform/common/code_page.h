// Texts of the platform are byte strings: valid UTF-8 sequences are taken
// as such, every other byte as a character of code page 850.  Drawing, typed
// text and host titles all decode them here, in one way.
#pragma once

#include <string>
#include <vector>

#include "pm/types.h"

namespace common {

// One character of a decoded string: its Unicode value and the bytes of the
// string it came from.
struct DecodedChar {
  char32_t code = 0;
  LONG offset = 0;
  LONG length = 1;
};

// Decodes `count` bytes: valid UTF-8 sequences as such, every other byte as
// a character of code page 850.
std::vector<DecodedChar> DecodeText(const char* text, LONG count);
// The one character that starts at byte `at` (0 <= at < count), without
// building the whole list.
DecodedChar DecodeCharAt(const char* text, LONG count, LONG at);
char32_t Cp850ToUnicode(unsigned char byte);
// The code page 850 byte of a character, or 0 when it has none.
unsigned char UnicodeToCp850(char32_t c);
// Appends the UTF-8 bytes of one character.
void AppendUtf8(std::string& out, char32_t cp);
// A text as UTF-8 for the host (titles), decoded as it is drawn.
std::string TextToUtf8(const std::string& text);

}  // namespace common
