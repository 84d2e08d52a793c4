#include "engine/dump_line.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/full_line.h"

namespace {

// The class of each byte value.
constexpr std::array<CellClass, 256> kByteClass = [] {
  std::array<CellClass, 256> classes{};
  for (int b = 0; b < 256; ++b)
    classes[b] = IsPrintableByte(static_cast<BYTE>(b)) ? CellClass::kPrintable : CellClass::kNonPrintable;
  return classes;
}();

// Writes the characters of a dump line; count is 1 to 16.  A shorter line
// is a full line of its bytes and zeros with the cells of the missing bytes
// blanked.
void WriteCells(const BYTE* buffer, int count, uint64_t offset, const DumpLayout& layout, char* out) {
  if (count == kLineBytes) {
    WriteFullLine(buffer, offset, layout, out);
    return;
  }
  // WriteFullLine takes 16 bytes whatever the count, so a short line is copied first; reading it
  // in place would run past the caller's data.
  BYTE full[kLineBytes] = {};
  std::memcpy(full, buffer, static_cast<size_t>(count));
  WriteFullLine(full, offset, layout, out);
  const int missing = kLineBytes - count;
  // With 5 bytes in the narrow layout, 11 are missing: cells 25 to 57 of the hex area and 64 to 74
  // of the characters become blanks.
  std::memset(out + layout.HexCell(count), ' ', static_cast<size_t>(3 * missing));
  std::memset(out + layout.CharCell(count), ' ', static_cast<size_t>(missing));
}

void WriteClasses(const BYTE* buffer, int count, const DumpLayout& layout, CellClass* classes) {
  // Everything starts as kNone, so gaps between fields, the blank after each hex pair and the
  // places of missing bytes keep that class.
  std::fill_n(classes, layout.lineCells, CellClass::kNone);
  std::fill_n(classes, layout.addressCells, CellClass::kAddress);
  CellClass* hex = classes + layout.hexStart;
  CellClass* chars = classes + layout.charStart;
  for (int i = 0; i < count; ++i) {
    const CellClass c = kByteClass[buffer[i]];
    hex[3 * i] = c;
    hex[3 * i + 1] = c;
    chars[i] = c;
  }
}

// A count above 16 is cut to one line, since the cells hold no more.
int ClampCount(USHORT count) { return std::min<int>(count, kLineBytes); }

// A line that is not full, out of line: FormatDumpLine's full line then
// costs no saved registers.
[[gnu::noinline]] void FormatNarrowPartLine(const BYTE* buffer, USHORT count, char* out, ULONG offset) {
  if (count == 0) return;
  WriteCells(buffer, ClampCount(count), offset, kNarrowLayout, out);
}

}  // namespace

// On a cache line of its own, as ReadLine (file_window.cpp).
[[gnu::aligned(64)]] void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, ULONG offset) {
  // A full line, the usual one, goes straight to the line's writer.
  if (count == kLineBytes) {
    WriteNarrowFullLine(buffer, offset, out);
  } else {
    FormatNarrowPartLine(buffer, count, out, offset);
  }
}

void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, uint64_t offset,
                    const DumpLayout& layout) {
  if (count == 0) return;
  WriteCells(buffer, ClampCount(count), offset, layout, out);
}

size_t FormatPrinterLines(const BYTE* buffer, size_t count, uint64_t offset, const DumpLayout& layout, char* out) {
  constexpr LineEnd kLfCr{0x0A, 0x0D};
  const size_t lineSize = PrinterLineSize(layout);
  const size_t full = count / kLineBytes;
  // For 40 bytes in the narrow layout this writes 2 lines of 78 characters; the remaining 8 bytes
  // go to out + 156, and 234 is returned.
  WriteFullLines(buffer, full, offset, layout, kLfCr, out);
  const int rest = static_cast<int>(count % kLineBytes);
  if (rest == 0) return full * lineSize;
  char* last = out + full * lineSize;
  WriteCells(buffer + full * kLineBytes, rest, offset + full * kLineBytes, layout, last);
  last[layout.lineCells] = kLfCr[0];
  last[layout.lineCells + 1] = kLfCr[1];
  return (full + 1) * lineSize;
}

bool BuildScreenLine(const BYTE* buffer, USHORT count, uint64_t offset, const DumpLayout& layout,
                     ScreenLine* line) {
  if (count == 0) return false;
  line->cells = layout.lineCells;
  WriteCells(buffer, ClampCount(count), offset, layout, line->chars);
  WriteClasses(buffer, ClampCount(count), layout, line->classes);
  return true;
}
