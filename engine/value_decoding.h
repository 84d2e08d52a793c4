// The decoders behind the value inspector's rows that are more than an
// integer: half-precision floats, LEB128, UTF-8 and UTF-16, and the
// calendar.  Each works on the bytes it is given and never reads past them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// IEEE 754 binary16 widened to a double (exact).
double HalfToDouble(uint16_t half);

// The shortest text that reads back as the same value; NaN and the
// infinities by name.
std::string FloatText(float value);
std::string FloatText(double value);

struct Leb128 {
  uint64_t value = 0;  // signed values in two's complement
  size_t length = 0;   // bytes taken
};
// Nothing when no byte ends the number within `bytes` or it needs more
// than 64 bits.
std::optional<Leb128> ReadULeb128(std::span<const uint8_t> bytes);
std::optional<Leb128> ReadSLeb128(std::span<const uint8_t> bytes);

struct Utf8Char {
  char32_t codePoint = 0;
  size_t length = 0;
};
// The UTF-8 sequence at the start of `bytes`: nothing for a sequence that
// is overlong, a surrogate, past U+10FFFF, malformed or cut short.
std::optional<Utf8Char> DecodeUtf8(std::span<const uint8_t> bytes);
// The code point in UTF-8: into out (room for 4 bytes), the bytes written;
// or as a string.
size_t EncodeUtf8(char32_t codePoint, char* out);
std::string Utf8Of(char32_t codePoint);

struct CivilTime {
  int64_t year = 1970;
  unsigned month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
CivilTime CivilOfUnixSeconds(int64_t seconds);
