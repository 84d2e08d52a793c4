#include "engine/status_text.h"

#include <cinttypes>
#include <cstdio>

namespace {

std::string Hex(uint64_t value, int digits) {
  char out[24];
  std::snprintf(out, sizeof out, "%0*" PRIX64, digits, value);
  return out;
}

// The value of `width` bytes from the cursor, or blanks of its width when
// the file ends first.
std::string Value(std::span<const uint8_t> bytes, size_t width, bool bigEndian) {
  if (bytes.size() < width) return std::string(width * 2, ' ');
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) {
    const uint8_t b = bytes[bigEndian ? i : width - 1 - i];
    v = (v << 8) | b;
  }
  return Hex(v, static_cast<int>(width * 2));
}

}  // namespace

StatusLines DescribeCursor(uint64_t cursor, uint64_t fileSize, std::span<const uint8_t> bytes) {
  StatusLines out;
  out.first = "Offset " + Hex(cursor, 8) + " = " + std::to_string(cursor) + " of " + std::to_string(fileSize) +
              " bytes";
  if (bytes.empty()) return out;
  const uint8_t b = bytes[0];
  const char shown = b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.';
  const int8_t s = static_cast<int8_t>(b);
  out.first += "    Byte " + Hex(b, 2) + " = " + std::to_string(b) + " = " + (s >= 0 ? "+" : "") +
               std::to_string(s) + " '" + shown + "'";
  out.second = "LE " + Value(bytes, 2, false) + " " + Value(bytes, 4, false) + " " + Value(bytes, 8, false) +
               "    BE " + Value(bytes, 2, true) + " " + Value(bytes, 4, true) + " " + Value(bytes, 8, true);
  out.second.erase(out.second.find_last_not_of(' ') + 1);
  return out;
}

std::string StatusText(const StatusLines& lines) { return lines.first + "\n" + lines.second; }

namespace {

// A UTF-8 continuation byte: a cut before it would split a character.
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string CutInMiddle(const std::string& text, size_t keep) {
  if (text.size() <= keep) return text;
  size_t headEnd = (keep + 1) / 2, tailBegin = text.size() - keep / 2;
  while (headEnd > 0 && ContinuesCharacter(text[headEnd])) --headEnd;
  while (tailBegin < text.size() && ContinuesCharacter(text[tailBegin])) ++tailBegin;
  return text.substr(0, headEnd) + "..." + text.substr(tailBegin);
}
