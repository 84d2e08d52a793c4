/*
 * Blanks the whole line first, since the digits fill just one cell per byte position, then marks
 * every cell with the address class.
 */
#include "engine/column_line.h"

#include <algorithm>

#include "engine/hex_writer.h"

void FormatColumnLine(char* out, const DumpLayout& layout) {
  std::fill_n(out, layout.lineCells, ' ');
  for (int i = 0; i < kLineBytes; ++i) WriteHexDigits(out + layout.HexCell(i), i, 1);
}

void BuildColumnLine(const DumpLayout& layout, ScreenLine* line) {
  line->cells = layout.lineCells;
  FormatColumnLine(line->chars, layout);
  std::fill_n(line->classes, layout.lineCells, CellClass::kAddress);
}
