/*
 * Turns a number typed as text into the bytes to look for, or into a message that says why it
 * cannot. ParseValuePattern trims the text and picks the integer or the float parser by kind. Each
 * parser takes the sign and the hex prefix off itself, because std::from_chars reads neither a
 * plus nor 0x, then reads the magnitude, checks its range and hands the bit pattern to Stored.
 * Refusals go through Refused, which leaves the pattern empty and fills the message. Nothing is
 * kept between calls.
 */
#include "engine/value_pattern.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <stdlib.h>

#include "engine/grouped_decimal.h"

namespace {

ParsedPattern Refused(std::string message) { return {{}, std::move(message)}; }

// A text of blanks alone comes back empty, which ParseValuePattern refuses before either parser
// runs. The result is a view into the caller's text, not a copy.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Takes a leading sign off text; true when it was a minus.
bool TakeSign(std::string_view& text) {
  // One sign at most is taken: of "--5" the text "-5" is left, and both parsers refuse it.
  if (text.empty() || (text.front() != '-' && text.front() != '+')) return false;
  const bool minus = text.front() == '-';
  text.remove_prefix(1);
  return minus;
}

// A bare "0x" leaves an empty text, which both parsers refuse as not a number.
bool TakeHexPrefix(std::string_view& text) {
  if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  text.remove_prefix(2);
  return true;
}

unsigned Bits(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int8: return 8;
    case ValueKind::Int16: return 16;
    case ValueKind::Int32:
    case ValueKind::Float32: return 32;
    case ValueKind::Int64:
    case ValueKind::Float64: return 64;
  }
  return 64;
}

// The low `bytes` bytes of value, in the order asked for.
SearchPattern Stored(uint64_t value, unsigned bytes, ByteOrder order) {
  SearchPattern p;
  for (unsigned i = 0; i < bytes; ++i) {
    // For 0x4D2 in two bytes, little-endian shifts by 0 and then 8 and gives D2 04; big-endian
    // shifts by 8 and then 0 and gives 04 D2.
    const unsigned shift = 8 * (order == ByteOrder::Little ? i : bytes - 1 - i);
    p.bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
  p.any.assign(bytes, false);
  return p;
}

// Whether a number from_chars found out of a double's range lies past its
// largest (rather than below its least) magnitude.
bool Overflows(std::string_view text, bool hex) {
  // The copy gives strtod_l the closing NUL that a string_view lacks, and puts back the prefix
  // that FloatPattern took off.
  const std::string number = (hex ? "0x" : "") + std::string(text);
  // With the C locale the decimal point is a dot, as it is for from_chars, whatever locale the
  // process runs in.
  const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  // Overflow gives infinity here, while underflow gives zero or a tiny number.
  const double read = strtod_l(number.c_str(), nullptr, c);
  freelocale(c);
  return std::isinf(read);
}

std::string NotANumber(std::string_view typed) { return "\"" + std::string(typed) + "\" is not a number."; }

ParsedPattern IntegerPattern(std::string_view typed, ValueKind kind, ByteOrder order) {
  std::string_view text = typed;
  const bool minus = TakeSign(text);
  const int base = TakeHexPrefix(text) ? 16 : 10;
  uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // An out-of-range result passes this test as long as all of the text was read, so that a number
  // of too many digits gets the range message below instead of "not a number".
  if (text.empty() || end != text.data() + text.size() || (ec != std::errc{} && ec != std::errc::result_out_of_range))
    return Refused(NotANumber(typed));
  const unsigned bits = Bits(kind);
  // Shifting a 64-bit one by 64 is undefined, so that width has its own case. For 8 bits the
  // limits are 255 and 128: -128 and 255 fit, -129 and 256 do not.
  const uint64_t maxUnsigned = bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
  const uint64_t maxNegative = uint64_t{1} << (bits - 1);  // the magnitude of the least
  const bool fits = ec == std::errc{} && (minus ? magnitude <= maxNegative : magnitude <= maxUnsigned);
  if (!fits) {
    return Refused("The value does not fit " + std::string(ValueKindName(kind)) + ": it must lie from -" +
                   GroupedDecimal(maxNegative) + " to " + GroupedDecimal(maxUnsigned) + ".");
  }
  // Two's complement in 64 bits, of which Stored keeps the low bytes: -1234 in 16 bits becomes
  // 0xFB2E.
  const uint64_t value = minus ? ~magnitude + 1 : magnitude;
  return {Stored(value, bits / 8, order), {}};
}

ParsedPattern FloatPattern(std::string_view typed, ValueKind kind, ByteOrder order) {
  std::string_view text = typed;
  const bool minus = TakeSign(text);
  const bool hex = TakeHexPrefix(text);
  double magnitude = 0;
  // When the number is out of range, from_chars leaves magnitude at its initial 0. Unlike the
  // unsigned read of IntegerPattern, this one accepts a minus of its own, so a second sign has to
  // be refused separately.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                         hex ? std::chars_format::hex : std::chars_format::general);
  // A number too small for a double reads as zero; too large, as refused below.
  if (text.empty() || end != text.data() + text.size() || (ec != std::errc{} && ec != std::errc::result_out_of_range) ||
      (!text.empty() && (text.front() == '-' || text.front() == '+')))
    return Refused(NotANumber(typed));
  if (std::isnan(magnitude)) return Refused("NaN is stored in many ways and cannot be looked for: type its bytes as hex.");
  // Must be settled before value is used: magnitude is 0 for a huge number too, which would
  // otherwise be stored as zero.
  const bool huge = ec == std::errc::result_out_of_range && Overflows(text, hex);
  const double value = minus ? -magnitude : magnitude;
  if (kind == ValueKind::Float64) {
    if (huge) return Refused("The value does not fit float64: it must lie from -1.7976931348623157e+308 to 1.7976931348623157e+308.");
    uint64_t stored = 0;
    std::memcpy(&stored, &value, sizeof stored);
    return {Stored(stored, 8, order), {}};
  }
  // Up to half a step past the largest float rounds down to it.
  const double past = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  // The largest float is 2^128 - 2^104, so the limit is 2^128 - 2^103; that exact tie would round
  // up to infinity, hence >=. A typed "inf" is not finite, passes, and is stored as infinity.
  if (huge || (std::isfinite(value) && std::fabs(value) >= past))
    return Refused("The value does not fit float32: it must lie from -3.4028235e+38 to 3.4028235e+38.");
  const float single = static_cast<float>(value);
  uint32_t stored = 0;
  std::memcpy(&stored, &single, sizeof stored);
  return {Stored(stored, 4, order), {}};
}

}  // namespace

const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int8: return "8 bits";
    case ValueKind::Int16: return "16 bits";
    case ValueKind::Int32: return "32 bits";
    case ValueKind::Int64: return "64 bits";
    case ValueKind::Float32: return "float32";
    case ValueKind::Float64: return "float64";
  }
  return "";
}

const char* ByteOrderName(ByteOrder order) { return order == ByteOrder::Little ? "little-endian" : "big-endian"; }

ParsedPattern ParseValuePattern(std::string_view typed, ValueKind kind, ByteOrder order) {
  const std::string_view text = Trimmed(typed);
  if (text.empty()) return Refused("Type the number to find.");
  if (kind == ValueKind::Float32 || kind == ValueKind::Float64) return FloatPattern(text, kind, order);
  return IntegerPattern(text, kind, order);
}
