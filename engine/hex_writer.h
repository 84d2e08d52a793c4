// The two small writers every dump text is made of: hex digits and the
// address field.  Digits are upper case, most significant first.  Both work
// from a table of the 256 two-digit pairs, so a byte costs one load and one
// two-byte store.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/dump_layout.h"

namespace hex_tables {

inline constexpr char kDigits[] = "0123456789ABCDEF";

// The two digits of every byte value, high digit first.
inline constexpr std::array<std::array<char, 2>, 256> kPairs = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  for (int b = 0; b < 256; ++b) pairs[b] = {kDigits[b >> 4], kDigits[b & 0xF]};
  return pairs;
}();

}  // namespace hex_tables

// Writes the two hex digits of byte b at out.
inline void WriteHexPair(char* out, uint8_t b) { std::memcpy(out, hex_tables::kPairs[b].data(), 2); }

// Writes the lowest `digits` hex digits of value (1 to 16) at out and
// returns the position behind them.
char* WriteHexDigits(char* out, uint64_t value, int digits);

// Writes the address field of the line at `offset` and returns the position
// behind it.  The narrow field is "HHHH:LLL-" (bits 16-31, ":", bits 4-15,
// "-"); the wide field is "HHHHHHHH:LLL-" with bits 16-47 in front.  The
// lowest digit is always 0 at a line start, so "-" stands in its place.
char* WriteAddress(char* out, uint64_t offset, const DumpLayout& layout);
inline char* WriteAddress(char* out, uint32_t offset) { return WriteAddress(out, offset, kNarrowLayout); }
