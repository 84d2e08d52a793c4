#include "engine/offset_entry.h"

#include <algorithm>

namespace {

using Result = OffsetEntry::Result;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int DigitValue(char c, unsigned base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  // A digit too large for the base is refused here, so "#1F" fails as decimal.
  return v >= 0 && static_cast<unsigned>(v) < base ? v : -1;
}

// A number read from text: its value, or that it is one but too large for
// 64 bits, or that the text is no number.
struct Read {
  enum class Kind { kNone, kValue, kTooLarge };
  Kind kind = Kind::kNone;
  uint64_t value = 0;
};

Read Value(uint64_t v) { return {Read::Kind::kValue, v}; }
constexpr Read kNone{};
constexpr Read kTooLarge{Read::Kind::kTooLarge, 0};

// The whole of s as a number in base; none when s is empty or holds
// another character.
Read Number(std::string_view s, unsigned base) {
  if (s.empty()) return kNone;
  uint64_t value = 0;
  bool tooLarge = false;
  for (char c : s) {
    const int d = DigitValue(c, base);
    if (d < 0) return kNone;
    if (value > (UINT64_MAX - static_cast<uint64_t>(d)) / base) tooLarge = true;
    value = value * base + static_cast<uint64_t>(d);
  }
  return tooLarge ? kTooLarge : Value(value);
}

// A bare "0x" does not count as a prefix; it is then read as plain hex and refused at the "x".
bool StartsWithHexPrefix(std::string_view s) { return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'); }

// "HHHH:LLL-" or "HHHH:LLLD": bits 16 and up, then 4-15, then 0-3.
Read ScreenAddress(std::string_view s) {
  const size_t colon = s.find(':');
  const std::string_view high = s.substr(0, colon);
  std::string_view low = s.substr(colon + 1);
  if (low.size() != 4) return kNone;
  const bool lineStart = low.back() == '-';
  if (lineStart) low.remove_suffix(1);
  const Read h = Number(high, 16), l = Number(low, 16);
  if (h.kind == Read::Kind::kNone || l.kind == Read::Kind::kNone) return kNone;
  if (h.kind == Read::Kind::kTooLarge || h.value > (UINT64_MAX >> 16)) return kTooLarge;
  return Value((h.value << 16) | (lineStart ? l.value << 4 : l.value));
}

// Hexadecimal, with or without "0x", or an address as the screen writes it.
Read HexOffset(std::string_view s) {
  if (s.find(':') != std::string_view::npos) return ScreenAddress(s);
  if (StartsWithHexPrefix(s)) return Number(s.substr(2), 16);
  if (s.size() > 1 && s.back() == '-') {
    const Read line = Number(s.substr(0, s.size() - 1), 16);
    if (line.kind != Read::Kind::kValue) return line;
    if (line.value > (UINT64_MAX >> 4)) return kTooLarge;
    return Value(line.value << 4);
  }
  return Number(s, 16);
}

// A plain distance: "#" decimal, otherwise hexadecimal.
Read Distance(std::string_view s) {
  if (!s.empty() && s.front() == '#') return Number(s.substr(1), 10);
  return HexOffset(s);
}

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// floor(size x 0.DDD...) for the decimal digits of `fraction`, exactly,
// however many: from the last digit to the first, q = floor((size x d + q)
// / 10), since the floor of a sum with an integer part is that of the sum
// with the floor of the rest.
uint64_t FractionOf(uint64_t size, std::string_view fraction) {
  unsigned __int128 q = 0;
  for (auto d = fraction.rbegin(); d != fraction.rend(); ++d)
    q = (static_cast<unsigned __int128>(size) * static_cast<unsigned>(*d - '0') + q) / 10;
  return static_cast<uint64_t>(q);
}

// "P%" or "P.F%": that share of the file, exactly (rounded down to a
// byte), the last byte for 100.
OffsetEntry Share(std::string_view s, uint64_t fileSize) {
  const size_t dot = s.find('.');
  const Read whole = Number(s.substr(0, dot), 10);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  if (whole.kind == Read::Kind::kNone || !AllDigits(fraction) || (dot != std::string_view::npos && fraction.empty()))
    return {Result::kUnreadable, 0};
  const bool fractionZero = fraction.find_first_not_of('0') == std::string_view::npos;
  if (whole.kind == Read::Kind::kTooLarge || whole.value > 100 || (whole.value == 100 && !fractionZero))
    return {Result::kPastEnd, 0};
  // floor(size x (P + 0.F) / 100) = floor((size x P + floor(size x 0.F)) / 100).
  const unsigned __int128 hundredths =
      static_cast<unsigned __int128>(fileSize) * whole.value + FractionOf(fileSize, fraction);
  const uint64_t offset = static_cast<uint64_t>(hundredths / 100);
  return {Result::kOk, offset < fileSize ? offset : fileSize - 1};
}

OffsetEntry Checked(const Read& offset, uint64_t fileSize) {
  if (offset.kind == Read::Kind::kNone) return {Result::kUnreadable, 0};
  if (offset.kind == Read::Kind::kTooLarge || offset.value >= fileSize) return {Result::kPastEnd, 0};
  return {Result::kOk, offset.value};
}

}  // namespace

OffsetEntry ParseOffsetEntry(std::string_view text, uint64_t cursor, uint64_t fileSize) {
  const std::string_view s = Trim(text);
  if (s.empty()) return {Result::kUnreadable, 0};
  if (fileSize == 0) return {Result::kEmptyFile, 0};
  if (s.back() == '%') return Share(Trim(s.substr(0, s.size() - 1)), fileSize);
  if (s.front() == '+' || s.front() == '-') {
    const Read d = Distance(Trim(s.substr(1)));
    if (d.kind == Read::Kind::kNone) return {Result::kUnreadable, 0};
    if (s.front() == '-') {
      if (d.kind == Read::Kind::kTooLarge || d.value > cursor) return {Result::kBeforeStart, 0};
      return {Result::kOk, cursor - d.value};
    }
    if (d.kind == Read::Kind::kTooLarge || d.value > UINT64_MAX - cursor) return {Result::kPastEnd, 0};
    return Checked(Value(cursor + d.value), fileSize);
  }
  return Checked(Distance(s), fileSize);
}

const char* OffsetEntryMessage(OffsetEntry::Result result) {
  switch (result) {
    case Result::kOk: return "";
    case Result::kPastEnd: return "The offset is past the end of the file.";
    case Result::kBeforeStart: return "The offset is before the start of the file.";
    case Result::kEmptyFile: return "The file is empty: there is no offset to go to.";
    case Result::kUnreadable: break;
  }
  return "The offset cannot be read. Write it in hexadecimal (1F3E0, 0x1F3E0, 0001:F3E-), "
         "in decimal after # (#127968), as a move from the cursor (+10, -#16) or as a share of the file (50%).";
}
