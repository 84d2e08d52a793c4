// Texts of the window manager are byte strings: valid UTF-8 is taken as
// such, other bytes as code page 850, exactly as drawing decodes them
// (gpi::DecodeText).  These are the conversions the window manager needs
// besides drawing: host text typed in, host titles sent out.
#pragma once

#include <string>

#include "pm/types.h"

namespace win {
// The code page 850 byte of a character, or 0 when it has none.
unsigned char UnicodeToCp850(char32_t c);
// A window text as UTF-8 for the host (titles), decoded as it is drawn.
std::string TextToUtf8(const std::string& text);
}  // namespace win
