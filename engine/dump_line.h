// The dump line: the cells of one 16-byte line of the file, as text for the
// printer and as text plus colour classes for the screen.  Both come from one
// builder, so screen and printout always agree.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/dump_layout.h"
#include "pm/types.h"

inline constexpr int kLineBytes = 16;

// What a cell shows, which decides its colour on the screen.
enum class CellClass : uint8_t {
  kNone,          // blanks between and after the fields: no colour of its own
  kAddress,       // the address field, and every cell of the column-number line
  kPrintable,     // hex pair and character of a byte from 0x20 to 0x7E
  kNonPrintable,  // hex pair and character of any other byte
};

// One line as the screen draws it: `cells` characters, each with its class.
struct ScreenLine {
  int cells = 0;
  char chars[kMaxLineCells];
  CellClass classes[kMaxLineCells];
};

constexpr bool IsPrintableByte(BYTE b) { return b >= 0x20 && b <= 0x7E; }

// Builds the 76-cell narrow dump line of `count` bytes (0 to 16) at `offset`
// into out[0..75].  A count of 0 leaves out untouched.  No terminator.
void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, ULONG offset);

// The same for any layout: writes layout.lineCells characters.
void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, uint64_t offset,
                    const DumpLayout& layout);

// The characters of one line of the printer's text: its cells, LF and CR.
constexpr size_t PrinterLineSize(const DumpLayout& layout) { return static_cast<size_t>(layout.lineCells) + 2; }

// The printer's text of `count` bytes (any number) of the file from `offset`
// on (a multiple of 16): a line per 16 bytes, the last one shorter when
// count is not a multiple of 16, each the dump line of FormatDumpLine
// followed by LF and CR.  Returns the characters written,
// PrinterLineSize(layout) per line.
size_t FormatPrinterLines(const BYTE* buffer, size_t count, uint64_t offset, const DumpLayout& layout, char* out);

// Builds the screen cells of a dump line.  Returns false, leaving line
// untouched, when count is 0: an empty line has no cells.
bool BuildScreenLine(const BYTE* buffer, USHORT count, uint64_t offset, const DumpLayout& layout,
                     ScreenLine* line);
