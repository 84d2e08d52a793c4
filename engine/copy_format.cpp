/*
 * Turns a run of bytes into clipboard text, as hex pairs or as characters; empty input gives an
 * empty string.
 */
#include "engine/copy_format.h"

std::string BytesAsHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The separator goes before a byte, so none trails the last.
    if (i > 0) out += i % 16 == 0 ? '\n' : ' ';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

std::string BytesAsText(std::span<const uint8_t> bytes) {
  std::string out(bytes.size(), '.');
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] >= 0x20 && bytes[i] <= 0x7E) out[i] = static_cast<char>(bytes[i]);
  return out;
}
