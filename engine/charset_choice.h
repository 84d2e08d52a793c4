// The character set the dump's character column is read in: the one
// record of the choice (View > Character Set, `--charset`), with what the
// dump face was found to draw of it.  The dump's own column (Charset::Dump)
// is the default; any other set changes the window, and the printout's
// character column, which it then prints in UTF-8.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/charsets.h"

struct CharsetChoice {
  Charset set = Charset::Dump;
  // Whether the dump face has a glyph of its own for a code point of the
  // basic plane, as the window found out: 0 not asked yet, 1 yes, 2 no
  // (made when first asked).
  std::vector<uint8_t> drawable;
};

extern CharsetChoice charsetChoice;
