/*
 * Decodes floats, LEB128 numbers, UTF-8 and Unix times from raw bits or bytes, and writes floats
 * and code points as text. The readers of variable length report failure as an empty optional and
 * success with the number of bytes taken. CivilOfUnixSeconds splits off the time of day and leaves
 * the date to CivilOfDays. The functions share no state and can be called in any order.
 */
#include "engine/value_decoding.h"

#include <charconv>
#include <cmath>

namespace {

template <typename Float>
std::string ShortestText(Float value) {
  // Named before to_chars is reached, which has spellings of its own for these; the sign of a NaN
  // is dropped.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating null, so the end comes from result.ptr.
  return std::string(text, result.ptr);
}

// Days since 1970-01-01 to a date of the proleptic Gregorian calendar, by
// whole eras of 400 years (146,097 days each).
void CivilOfDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
  days += 719468;  // from 0000-03-01, so that a leap day ends each year
  // Division truncates toward zero, so a negative count is moved down first to keep dayOfEra in
  // 0..146096: day -1 becomes day 146096 of era -1.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. For 1970-01-01, 719468 is day 135080 of era 4;
  // that is year 369 of the era and day 306 of a year begun in March, so month 10 from March,
  // January 1, and 369 + 1600 + 1 = 1970.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  day = static_cast<unsigned>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  month = static_cast<unsigned>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

double HalfToDouble(uint16_t half) {
  const bool negative = (half & 0x8000) != 0;
  const int exponent = (half >> 10) & 0x1F;
  const int fraction = half & 0x3FF;
  double magnitude;
  if (exponent == 0) {
    magnitude = std::ldexp(fraction, -24);  // subnormal: fraction x 2^-14 x 2^-10
  } else if (exponent == 0x1F) {
    magnitude = fraction != 0 ? NAN : INFINITY;
  } else {
    // 1024 is the implicit leading 1, and 25 is the bias 15 plus ten fraction bits: 0x3C00 has
    // exponent 15 and gives 1024 x 2^-10 = 1.
    magnitude = std::ldexp(fraction + 1024, exponent - 25);
  }
  return negative ? -magnitude : magnitude;
}

std::string FloatText(float value) { return ShortestText(value); }
std::string FloatText(double value) { return ShortestText(value); }

std::optional<Leb128> ReadULeb128(std::span<const uint8_t> bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes.size() && i < 10; ++i) {
    const uint64_t bits = bytes[i] & 0x7F;
    const unsigned shift = static_cast<unsigned>(7 * i);
    // The tenth byte begins at bit 63 and has room for one bit. A short number such as E5 8E 26
    // gives 101 + 14 x 128 + 38 x 16384 = 624485.
    if (shift == 63 && bits > 1) return std::nullopt;  // past 64 bits
    value |= bits << shift;
    if ((bytes[i] & 0x80) == 0) return Leb128{value, i + 1};
  }
  return std::nullopt;
}

std::optional<Leb128> ReadSLeb128(std::span<const uint8_t> bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes.size() && i < 10; ++i) {
    const uint64_t bits = bytes[i] & 0x7F;
    const unsigned shift = static_cast<unsigned>(7 * i);
    value |= shift < 64 ? bits << shift : 0;
    if ((bytes[i] & 0x80) != 0) continue;
    const unsigned used = shift + 7;
    // Bit 6 of the last byte is the sign: 7F alone fills bits 0 to 6, then all those above, and
    // gives -1. After ten bytes used is 70, and a shift that wide would be undefined.
    if (used < 64 && (bits & 0x40) != 0) value |= ~uint64_t{0} << used;  // extend the sign
    // Of the tenth byte just the lowest bit fits, so the other six must repeat it.
    if (shift == 63 && bits != 0 && bits != 0x7F) return std::nullopt;  // past 64 bits
    return Leb128{value, i + 1};
  }
  return std::nullopt;
}

std::optional<Utf8Char> DecodeUtf8(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  const uint8_t lead = bytes[0];
  size_t length;
  char32_t codePoint;
  char32_t least;
  if (lead < 0x80) return Utf8Char{lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (bytes.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
  }
  // least is the smallest code point that needs this length: C0 80 decodes to 0, below 0x80, and
  // is refused as overlong.
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
  return Utf8Char{codePoint, length};
}

size_t EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

std::string Utf8Of(char32_t c) {
  char bytes[4];
  // The argument is evaluated first, so bytes is filled before the string copies it.
  return std::string(bytes, EncodeUtf8(c, bytes));
}

CivilTime CivilOfUnixSeconds(int64_t seconds) {
  int64_t days = seconds / 86400;
  int64_t rest = seconds % 86400;
  // Moves to the earlier day for times before 1970: second -1 gives day 0 and rest -1, which
  // become day -1 and rest 86399, or 23:59:59.
  if (rest < 0) rest += 86400, --days;
  CivilTime t;
  CivilOfDays(days, t.year, t.month, t.day);
  t.hour = static_cast<unsigned>(rest / 3600);
  t.minute = static_cast<unsigned>(rest / 60 % 60);
  t.second = static_cast<unsigned>(rest % 60);
  return t;
}
