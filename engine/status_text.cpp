/*
 * Words the status line from the cursor's offset, the file size and the bytes at the cursor, along
 * with some related messages. DescribeCursor fills the first two lines and leaves the third empty
 * for its caller, and StatusText joins all three. TemplatesFor has to keep to the wording and
 * digit counts of DescribeCursor, because its texts reserve the room for those fields. No state is
 * kept between calls.
 */
#include "engine/status_text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

constexpr int kOffsetDigits = 8;  // hex digits of an offset at least

std::string Hex(uint64_t value, int digits) {
  // The largest uint64_t takes 16 hex digits, so 24 bytes are enough for the digit counts asked
  // for here.
  char out[24];
  std::snprintf(out, sizeof out, "%0*" PRIX64, digits, value);
  return out;
}

int HexDigits(uint64_t value) { return static_cast<int>(Hex(value, 1).size()); }
int DecimalDigits(uint64_t value) { return static_cast<int>(std::to_string(value).size()); }

// The value of `width` bytes from the cursor.
std::string Value(std::span<const uint8_t> bytes, size_t width, bool bigEndian) {
  uint64_t v = 0;
  // Builds the number from its most significant byte down: 41 42 gives 4142 big-endian and, read
  // from the far end, 4241 little-endian.
  for (size_t i = 0; i < width; ++i) v = (v << 8) | bytes[bigEndian ? i : width - 1 - i];
  return Hex(v, static_cast<int>(width * 2));
}

// "LE 4241 44434241 ..." with the values the bytes have room for.
std::string Values(const char* name, std::span<const uint8_t> bytes, bool bigEndian) {
  std::string out = name;
  for (size_t width : {2, 4, 8})
    if (bytes.size() >= width) out += " " + Value(bytes, width, bigEndian);
  return out;
}

std::string ByteField(uint8_t b) {
  const char shown = b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.';
  // The same bits read as signed, so 0x80 shows as 128 and -128, while 0 is written +0.
  const int8_t s = static_cast<int8_t>(b);
  return "Byte " + Hex(b, 2) + " = " + std::to_string(b) + " = " + (s >= 0 ? "+" : "") + std::to_string(s) + " '" +
         shown + "'";
}

std::string Places(char place, int count) { return std::string(static_cast<size_t>(count), place); }

}  // namespace

StatusLines DescribeCursor(uint64_t cursor, uint64_t fileSize, std::span<const uint8_t> bytes) {
  StatusLines out;
  if (fileSize == 0) {
    out.first = "The file is empty";
    return out;
  }
  if (cursor >= fileSize) {
    out.first = "Cursor past the end of the " + std::to_string(fileSize) + "-byte file";
    return out;
  }
  out.first = "Offset " + Hex(cursor, kOffsetDigits) + " = " + std::to_string(cursor) + "\tof " +
              std::to_string(fileSize) + " bytes";
  if (bytes.empty()) return out;
  out.first += "\t" + ByteField(bytes[0]);
  if (bytes.size() >= 2) out.second = Values("LE", bytes, false) + "\t" + Values("BE", bytes, true);
  return out;
}

std::string DescribeSelection(const ByteRange& range) {
  char out[96];
  const uint64_t size = range.Size();
  std::snprintf(out, sizeof out, "%" PRIu64 " byte%s selected, 0x%" PRIX64 " to 0x%" PRIX64, size,
                size == 1 ? "" : "s", range.first, range.last);
  return out;
}

std::string SelectionAndNote(const std::string& selection, const std::string& note) {
  if (selection.empty() || note.empty()) return selection + note;
  return selection + "\t" + note;
}

std::string StatusText(const StatusLines& lines) { return lines.first + "\n" + lines.second + "\n" + lines.third; }

StatusTemplates TemplatesFor(uint64_t fileSize) {
  // The last offset is the widest one to make room for; an empty file takes 0, as the subtraction
  // would wrap.
  const uint64_t last = fileSize > 0 ? fileSize - 1 : 0;
  const int hex = std::max(kOffsetDigits, HexDigits(last));
  StatusTemplates t;
  t.first = {"Offset " + Places(kHexPlace, hex) + " = " + Places(kDecimalPlace, DecimalDigits(last)),
             "of " + std::to_string(fileSize) + " bytes"};
  // The big-endian field is the last of its line, so it needs no template.
  t.second = {"LE " + Places(kDecimalPlace, 4) + " " + Places(kDecimalPlace, 8) + " " + Places(kDecimalPlace, 16)};
  return t;
}

std::string UnreadableAt(uint64_t offset) {
  return "the file could not be read at offset " + Hex(offset, 8) + " (" + std::to_string(offset) + ")";
}

namespace {

// A UTF-8 continuation byte: a cut before it would split a character.
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string CutInMiddle(const std::string& text, size_t keep) {
  if (text.size() <= keep) return text;
  // An odd byte goes to the head: "abcdefghij" with keep 5 becomes "abc...ij". The head's end then
  // moves back and the tail's start forward to whole characters, so fewer than keep bytes may
  // remain.
  size_t headEnd = (keep + 1) / 2, tailBegin = text.size() - keep / 2;
  while (headEnd > 0 && ContinuesCharacter(text[headEnd])) --headEnd;
  while (tailBegin < text.size() && ContinuesCharacter(text[tailBegin])) ++tailBegin;
  return text.substr(0, headEnd) + "..." + text.substr(tailBegin);
}
