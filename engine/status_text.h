// The three lines of the status line.  The first gives the cursor's offset
// in hexadecimal and decimal, the file's size and the byte under the cursor
// (hex, unsigned and signed decimal, character), or says that the cursor
// stands past the end of the file; the second the 16-, 32- and 64-bit
// values that start there, little- and big-endian (those the file has room
// for; none when fewer than two bytes are left); the third the selection
// and a note (the search wrapped).
//
// The fields of a line are separated by '\t'.  Each begins at a fixed
// place: after the widest text the fields before it can have for the file
// (StatusTemplates), so no field moves as the cursor moves.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/selection.h"

struct StatusLines {
  std::string first;
  std::string second;
  std::string third;
};

// `bytes` holds what the file has from the cursor on, up to 8 bytes.
StatusLines DescribeCursor(uint64_t cursor, uint64_t fileSize, std::span<const uint8_t> bytes);

// "21 bytes selected, 0x10 to 0x24".
std::string DescribeSelection(const ByteRange& range);

// The third line: the selection (when there is one) and the note.
std::string SelectionAndNote(const std::string& selection, const std::string& note);

// The window text of the status line: the three lines joined by "\n".
std::string StatusText(const StatusLines& lines);

// For the first two lines, the widest text of each field but the last for
// a file of `fileSize` bytes: kHexPlace where any hex digit may stand (the
// painter puts its font's widest of 0-9 and A-F there) and kDecimalPlace
// where a decimal digit may (its widest of 0-9).  The next field begins
// after it, or after the field's own text should that be wider.  The
// values of the second line are given digits' room: their letters may
// push the big-endian values a little right, so that both fit the
// window's first width.
inline constexpr char kHexPlace = '%';
inline constexpr char kDecimalPlace = '#';
struct StatusTemplates {
  std::vector<std::string> first;
  std::vector<std::string> second;
};
StatusTemplates TemplatesFor(uint64_t fileSize);

// The words for a file that could not be read from `offset` on, as the
// messages of the search, the copy and the printout give them: "the file
// could not be read at offset 0001F000 (126976)".
std::string UnreadableAt(uint64_t offset);

// text with all but `keep` of its bytes taken out of its middle and "..."
// in their place (the first half of what is kept before it, the rest
// after), cut only between whole UTF-8 characters; text itself when it has
// no more than `keep` bytes.
std::string CutInMiddle(const std::string& text, size_t keep);
