// The two small writers every dump text is made of: hex digits and the
// address field.  Digits are upper case, most significant first.
#pragma once

#include <cstdint>

#include "engine/dump_layout.h"

// Writes the lowest `digits` hex digits of value (1 to 16) at out and
// returns the position behind them.
char* WriteHexDigits(char* out, uint64_t value, int digits);

// Writes the address field of the line at `offset` and returns the position
// behind it.  The narrow field is "HHHH:LLL-" (bits 16-31, ":", bits 4-15,
// "-"); the wide field is "HHHHHHHH:LLL-" with bits 16-47 in front.  The
// lowest digit is always 0 at a line start, so "-" stands in its place.
char* WriteAddress(char* out, uint64_t offset, const DumpLayout& layout);
inline char* WriteAddress(char* out, uint32_t offset) { return WriteAddress(out, offset, kNarrowLayout); }
