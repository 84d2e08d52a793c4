/*
 * Translates a search pattern into a mask and a value per position, so that matching needs no
 * special cases.
 */
#include "engine/byte_classes.h"

namespace {

bool IsLetter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

ByteClasses ClassesOf(const SearchPattern& pattern) {
  const size_t n = pattern.bytes.size();
  ByteClasses out;
  out.mask.resize(n);
  out.value.resize(n);
  for (size_t j = 0; j < n; ++j) {
    const uint8_t b = pattern.bytes[j];
    if (j < pattern.any.size() && pattern.any[j]) {
      out.mask[j] = 0x00;
    } else if (pattern.foldCase && IsLetter(b)) {
      out.mask[j] = 0xDF;
    } else {
      out.mask[j] = 0xFF;
    }
    out.value[j] = static_cast<uint8_t>(b & out.mask[j]);
  }
  return out;
}
