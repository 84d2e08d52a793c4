#include "engine/dump_line.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/hex_writer.h"

namespace {

// What each byte value shows in the character area, and its class.
constexpr std::array<char, 256> kShown = [] {
  std::array<char, 256> shown{};
  for (int b = 0; b < 256; ++b) shown[b] = IsPrintableByte(static_cast<BYTE>(b)) ? static_cast<char>(b) : '.';
  return shown;
}();

constexpr std::array<CellClass, 256> kByteClass = [] {
  std::array<CellClass, 256> classes{};
  for (int b = 0; b < 256; ++b)
    classes[b] = IsPrintableByte(static_cast<BYTE>(b)) ? CellClass::kPrintable : CellClass::kNonPrintable;
  return classes;
}();

// The character area of a whole line at once: printable bytes as
// themselves, every other byte as ".".  b - 0x20 < 0x5F, unsigned, is the
// printable test without a branch.
void WriteCharsOfFullLine(const BYTE* buffer, char* out) {
  using Bytes = unsigned char __attribute__((vector_size(16)));
  Bytes v;
  std::memcpy(&v, buffer, sizeof v);
  const Bytes printable = (v - 0x20) < 0x5F;  // all ones where printable
  const Bytes shown = (v & printable) | ((Bytes{} + '.') & ~printable);
  std::memcpy(out, &shown, sizeof shown);
}

// Writes the characters of a dump line; count is 1 to 16.
void WriteCells(const BYTE* buffer, int count, uint64_t offset, const DumpLayout& layout, char* out) {
  std::memset(out, ' ', static_cast<size_t>(layout.lineCells));
  WriteAddress(out, offset, layout);
  char* hex = out + layout.hexStart;
  for (int i = 0; i < count; ++i) WriteHexPair(hex + 3 * i, buffer[i]);
  char* chars = out + layout.charStart;
  if (count == kLineBytes) {
    WriteCharsOfFullLine(buffer, chars);
  } else {
    for (int i = 0; i < count; ++i) chars[i] = kShown[buffer[i]];
  }
}

void WriteClasses(const BYTE* buffer, int count, const DumpLayout& layout, CellClass* classes) {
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

int ClampCount(USHORT count) { return std::min<int>(count, kLineBytes); }

}  // namespace

void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, ULONG offset) {
  if (count == 0) return;
  WriteCells(buffer, ClampCount(count), offset, kNarrowLayout, out);
}

void FormatDumpLine(const BYTE* buffer, USHORT count, char* out, uint64_t offset,
                    const DumpLayout& layout) {
  if (count == 0) return;
  WriteCells(buffer, ClampCount(count), offset, layout, out);
}

bool BuildScreenLine(const BYTE* buffer, USHORT count, uint64_t offset, const DumpLayout& layout,
                     ScreenLine* line) {
  if (count == 0) return false;
  line->cells = layout.lineCells;
  WriteCells(buffer, ClampCount(count), offset, layout, line->chars);
  WriteClasses(buffer, ClampCount(count), layout, line->classes);
  return true;
}
