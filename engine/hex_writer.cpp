#include "engine/hex_writer.h"

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";
}

char* WriteHexDigits(char* out, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = kHexDigits[value & 0xF];
    value >>= 4;
  }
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
