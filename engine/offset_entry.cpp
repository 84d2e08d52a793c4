/*
 * Turns the text of an offset entry into a byte offset inside the file, or into a result that
 * OffsetEntryMessage puts into words. ParseOffsetEntry picks the form from the first or last
 * character: a share of the file, a move from the cursor or an absolute offset. The number readers
 * return nothing for bad text, which becomes kUnreadable, and Checked compares offsets with the
 * file size.
 */
#include "engine/offset_entry.h"

#include <optional>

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

// The whole of s as a number in base; nothing when s is empty, holds
// another character or does not fit 64 bits.
std::optional<uint64_t> Number(std::string_view s, unsigned base) {
  if (s.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : s) {
    const int d = DigitValue(c, base);
    if (d < 0) return std::nullopt;
    // Tests before multiplying, because value * base + d would wrap silently once it passed 64
    // bits.
    if (value > (UINT64_MAX - static_cast<uint64_t>(d)) / base) return std::nullopt;
    value = value * base + static_cast<uint64_t>(d);
  }
  return value;
}

// A bare "0x" does not count as a prefix; it is then read as plain hex and refused at the "x".
bool StartsWithHexPrefix(std::string_view s) { return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'); }

// "HHHH:LLL-" or "HHHH:LLLD": bits 16 and up, then 4-15, then 0-3.
std::optional<uint64_t> ScreenAddress(std::string_view s) {
  const size_t colon = s.find(':');
  const std::string_view high = s.substr(0, colon);
  std::string_view low = s.substr(colon + 1);
  // Twelve high digits are 48 bits, the most that survive the shift by 16.
  if (high.empty() || high.size() > 12 || low.size() != 4) return std::nullopt;
  const bool lineStart = low.back() == '-';
  if (lineStart) low.remove_suffix(1);
  const auto h = Number(high, 16);
  const auto l = Number(low, 16);
  if (!h || !l) return std::nullopt;
  // "0001:F3E-" gives 0x10000 | 0xF3E0 = 0x1F3E0; with a last digit, as in "0001:F3E4", the low
  // part is used unshifted.
  return (*h << 16) | (lineStart ? *l << 4 : *l);
}

// Hexadecimal, with or without "0x", or an address as the screen writes it.
std::optional<uint64_t> HexOffset(std::string_view s) {
  // The colon is looked for first, since a screen address may also end in "-" and would otherwise
  // be taken for a line number.
  if (s.find(':') != std::string_view::npos) return ScreenAddress(s);
  if (StartsWithHexPrefix(s)) return Number(s.substr(2), 16);
  // A trailing "-" stands for the last digit 0, so "1F3E-" is 0x1F3E0.
  if (s.size() > 1 && s.back() == '-') {
    const auto line = Number(s.substr(0, s.size() - 1), 16);
    if (!line || *line > (UINT64_MAX >> 4)) return std::nullopt;
    return *line << 4;
  }
  return Number(s, 16);
}

// A plain distance: "#" decimal, otherwise hexadecimal.
std::optional<uint64_t> Distance(std::string_view s) {
  if (!s.empty() && s.front() == '#') return Number(s.substr(1), 10);
  return HexOffset(s);
}

// "P%" or "P.F%": that share of the file, the last byte for 100.
OffsetEntry Share(std::string_view s, uint64_t fileSize) {
  const size_t dot = s.find('.');
  const auto whole = Number(s.substr(0, dot), 10);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  // Digits after the sixth are dropped, which keeps scale a divisor of 1000000.
  if (fraction.size() > 6) fraction = fraction.substr(0, 6);
  const auto part = fraction.empty() ? std::optional<uint64_t>(0) : Number(fraction, 10);
  if (!whole || !part || (dot != std::string_view::npos && s.size() == dot + 1)) return {Result::kUnreadable, 0};
  uint64_t scale = 1;
  for (size_t i = 0; i < fraction.size(); ++i) scale *= 10;
  if (*whole > 100 || (*whole == 100 && *part != 0)) return {Result::kPastEnd, 0};
  // millionths of the file, exact for any size below 2^64 / 10^8 x 10^8
  const unsigned __int128 millionths = static_cast<unsigned __int128>(*whole) * 1000000 + *part * (1000000 / scale);
  // 12.5% of 1000 bytes: 12 * 1000000 + 5 * 100000 = 12500000, times 1000, divided by 100000000,
  // is 125. The product needs 128 bits for large files.
  const uint64_t offset = static_cast<uint64_t>(static_cast<unsigned __int128>(fileSize) * millionths / 100000000);
  // 100% computes to fileSize itself, one past the last byte, so it is pulled back. This needs a
  // file that is not empty, which ParseOffsetEntry ensures.
  return {Result::kOk, offset < fileSize ? offset : fileSize - 1};
}

OffsetEntry Checked(std::optional<uint64_t> offset, uint64_t fileSize) {
  if (!offset) return {Result::kUnreadable, 0};
  if (*offset >= fileSize) return {Result::kPastEnd, 0};
  return {Result::kOk, *offset};
}

}  // namespace

OffsetEntry ParseOffsetEntry(std::string_view text, uint64_t cursor, uint64_t fileSize) {
  const std::string_view s = Trim(text);
  if (s.empty()) return {Result::kUnreadable, 0};
  // Must come before the forms below, as no offset exists in an empty file.
  if (fileSize == 0) return {Result::kEmptyFile, 0};
  if (s.back() == '%') return Share(Trim(s.substr(0, s.size() - 1)), fileSize);
  if (s.front() == '+' || s.front() == '-') {
    const auto d = Distance(Trim(s.substr(1)));
    if (!d) return {Result::kUnreadable, 0};
    if (s.front() == '-') {
      // A move back by exactly the cursor's offset is allowed and lands on byte 0; anything larger
      // would wrap below zero.
      if (*d > cursor) return {Result::kBeforeStart, 0};
      return {Result::kOk, cursor - *d};
    }
    // A sum that would wrap past 64 bits could look like a small valid offset, so it is refused
    // before Checked sees it.
    if (*d > UINT64_MAX - cursor) return {Result::kPastEnd, 0};
    return Checked(cursor + *d, fileSize);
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
