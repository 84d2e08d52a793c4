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

// The words for a file that could not be read from `offset` on, as the
// messages of the search, the copy and the printout give them: "the file
// could not be read at offset 0001F000 (126976)".
std::string UnreadableAt(uint64_t offset);
