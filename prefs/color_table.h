// The fixed table of the 16 colours a user can pick.  A colour is always
// kept as its position in this table; its PM colour index is looked up only
// when drawing.
#pragma once

#include "pm/types.h"

struct ColorTableEntry {
  COLOR color;       // PM colour index
  const char* name;  // what the Preferences dialog shows
};

inline constexpr int kColorCount = 16;
extern const ColorTableEntry ColorTable[kColorCount];

// The PM colour of a table position.  Only the lower 16 bits of a position
// count; a position outside the table gives the colour at fallback.
COLOR TableColor(LONG position, LONG fallback);
