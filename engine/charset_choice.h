// The character set the dump's character column is read in: the one
// record of the choice (View > Character Set, `--charset`), with what the
// dump face was found to draw of it.  The dump's own column (Charset::Dump)
// is the default; any other set changes the window, and the printout's
// character column, which it then prints in UTF-8.
#pragma once

#include <unordered_map>

#include "engine/charsets.h"

struct CharsetChoice {
  Charset set = Charset::Dump;
  // Whether the dump face has a glyph of its own for a code point, as the
  // window found out.
  std::unordered_map<char32_t, bool> drawable;
};

extern CharsetChoice charsetChoice;
