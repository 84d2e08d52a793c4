#include "engine/dump_line.h"

#include <algorithm>

#include "engine/hex_writer.h"

namespace {

CellClass ByteClass(BYTE b) { return IsPrintableByte(b) ? CellClass::kPrintable : CellClass::kNonPrintable; }

// Writes the characters of a dump line; classes, when given, receive the
// class of every cell.  count is 1 to 16.
void WriteCells(const BYTE* buffer, int count, uint64_t offset, const DumpLayout& layout, char* out,
                CellClass* classes) {
  std::fill_n(out, layout.lineCells, ' ');
  WriteAddress(out, offset, layout);
  for (int i = 0; i < count; ++i) {
    WriteHexDigits(out + layout.HexCell(i), buffer[i], 2);
    out[layout.CharCell(i)] = IsPrintableByte(buffer[i]) ? static_cast<char>(buffer[i]) : '.';
  }
  if (classes == nullptr) return;
  std::fill_n(classes, layout.lineCells, CellClass::kNone);
  std::fill_n(classes, layout.addressCells, CellClass::kAddress);
  for (int i = 0; i < count; ++i) {
    const CellClass c = ByteClass(buffer[i]);
    classes[layout.HexCell(i)] = c;
    classes[layout.HexCell(i) + 1] = c;
    classes[layout.CharCell(i)] = c;
  }
}

int ClampCount(USHORT count) { return std::min<int>(count, kLineBytes); }

}  // namespace

void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, ULONG offset) {
  FormatDumpLine(buffer, count, out, offset, kNarrowLayout);
}

void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, uint64_t offset,
                    const DumpLayout& layout) {
  if (count == 0) return;
  WriteCells(buffer, ClampCount(count), offset, layout, out, nullptr);
}

bool BuildScreenLine(const BYTE* buffer, USHORT count, uint64_t offset, const DumpLayout& layout,
                     ScreenLine* line) {
  if (count == 0) return false;
  line->cells = layout.lineCells;
  WriteCells(buffer, ClampCount(count), offset, layout, line->chars, line->classes);
  return true;
}
