// What the Go to Offset dialog's entry field says, turned into a byte offset.
//
// Hexadecimal by default ("1F3E0", "0x1F3E0"), as every address on the
// screen is written, and the screen's own address forms: "0001:F3E-" (the
// digits before ":" are bits 16 and up, the three after it bits 4-15, "-"
// the line's first byte or one more digit for bits 0-3) and "0001F3E-" (a
// trailing "-" stands for the line's first byte).  "#" before the number
// makes it decimal; "+" or "-" before it moves from the cursor; "%" after a
// decimal number (with any number of decimal places) is that share of the
// file, exactly, rounded down to a byte.  A number too large for 64 bits
// is past the end (before the start when moving back).  Blanks around the
// text are ignored.
#pragma once

#include <cstdint>
#include <string_view>

struct OffsetEntry {
  enum class Result { kOk, kPastEnd, kBeforeStart, kUnreadable, kEmptyFile };
  Result result = Result::kUnreadable;
  uint64_t offset = 0;  // kOk: the byte to put the cursor on
};

OffsetEntry ParseOffsetEntry(std::string_view text, uint64_t cursor, uint64_t fileSize);

// The message the dialog shows for a refused entry.
const char* OffsetEntryMessage(OffsetEntry::Result result);
