#include "engine/hex_writer.h"

char* WriteHexDigits(char* out, uint64_t value, int digits) {
  int i = digits;
  // Whole pairs from the right, then a single digit in front when the
  // number of digits is odd.
  for (; i >= 2; i -= 2) {
    WriteHexPair(out + i - 2, static_cast<uint8_t>(value));
    value >>= 8;
  }
  if (i == 1) out[0] = hex_tables::kDigits[value & 0xF];
  return out + digits;
}

char* WriteAddress(char* out, uint64_t offset, const DumpLayout& layout) {
  const int highDigits = layout.addressCells - 5;  // 4 narrow, 8 wide
  out = WriteHexDigits(out, offset >> 16, highDigits);
  *out++ = ':';
  out = WriteHexDigits(out, (offset & 0xFFFF) >> 4, 3);
  *out++ = '-';
  return out;
}
