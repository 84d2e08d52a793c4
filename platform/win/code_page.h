// Texts of the window manager are byte strings: valid UTF-8 is taken as
// such, other bytes as code page 850.
#pragma once

#include <string>

#include "pm/types.h"

namespace win {
// Decodes one UTF-8 sequence at s[i] and advances i; an invalid byte gives
// itself (and counts as not valid).
char32_t DecodeUtf8(const std::string& s, size_t& i, bool* valid = nullptr);
char32_t Cp850ToUnicode(unsigned char c);
// The code page 850 byte of a character, or 0 when it has none.
unsigned char UnicodeToCp850(char32_t c);
// A window text as UTF-8 for the host (titles).
std::string TextToUtf8(const std::string& text);
}  // namespace win
