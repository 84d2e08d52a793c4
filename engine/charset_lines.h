// The printer's text of the dump in a character set of the user's choice:
// each line as the dump line lays it out, its character cells in UTF-8 as
// the set reads them ("·" after a character's first byte, "." for what is
// no character), then LF and CR as every printer line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/charsets.h"
#include "engine/dump_layout.h"

// The longest a line's text grows past PrinterLineSize: 16 cells of up to
// four bytes each instead of one.
inline constexpr size_t kMaxCharsetLineGrowth = 16 * 3;

// Appends the lines of `count` bytes at `offset` (a multiple of 16) to
// out.  `bytes` holds `before` bytes of the file before them (up to 3),
// the count bytes, and up to 3 of the file after them.
void AppendPrinterLinesIn(Charset set, std::span<const uint8_t> bytes, size_t before, size_t count, uint64_t offset,
                          const DumpLayout& layout, std::string& out);
