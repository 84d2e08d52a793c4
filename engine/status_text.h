// The two lines of the status line: the cursor's offset in hexadecimal and
// decimal, the file's size, the byte under the cursor (hex, unsigned and
// signed decimal, character), and the 16-, 32- and 64-bit values that start
// there, little- and big-endian (blank where the file ends first).
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct StatusLines {
  std::string first;
  std::string second;
};

// `bytes` holds what the file has from the cursor on, up to 8 bytes.
StatusLines DescribeCursor(uint64_t cursor, uint64_t fileSize, std::span<const uint8_t> bytes);

// The window text of the status line: the two lines joined by "\n".
std::string StatusText(const StatusLines& lines);

// text with all but `keep` of its bytes taken out of its middle and "..."
// in their place (the first half of what is kept before it, the rest
// after), cut only between whole UTF-8 characters; text itself when it has
// no more than `keep` bytes.
std::string CutInMiddle(const std::string& text, size_t keep);
