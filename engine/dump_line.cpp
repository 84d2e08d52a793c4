#include "engine/dump_line.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The blank line of a layout with the address field's ":" and "-" in place.
template <const DumpLayout& layout>
constexpr std::array<char, kMaxLineCells> kBlank = [] {
  std::array<char, kMaxLineCells> blank{};
  for (char& c : blank) c = ' ';
  blank[layout.addressCells - 5] = ':';
  blank[layout.addressCells - 1] = '-';
  return blank;
}();

// The address digits into a blank line: bits 16 and up as pairs, then bits
// 4-15 as one digit and a pair.
template <const DumpLayout& layout>
void WriteAddressDigits(char* out, uint64_t offset) {
  constexpr int highPairs = (layout.addressCells - 5) / 2;
  uint64_t high = offset >> 16;
  for (int p = highPairs - 1; p >= 0; --p) {
    WriteHexPair(out + 2 * p, static_cast<uint8_t>(high));
    high >>= 8;
  }
  const unsigned low = static_cast<unsigned>(offset & 0xFFFF) >> 4;
  char* field = out + 2 * highPairs + 1;
  field[0] = hex_tables::kDigits[low >> 8];
  WriteHexPair(field + 1, static_cast<uint8_t>(low));
}

// The hex area of a whole line: two bytes at a time as "HH HH " with its
// two following cells in one 8-byte store; the next store (or, after the
// last pair, the blank and the character area written next) overwrites
// those two cells.
void WriteHexOfFullLine(const BYTE* buffer, char* hex) {
  static_assert(std::endian::native == std::endian::little, "cells are packed low byte first");
  constexpr uint64_t kSpaces = (uint64_t{' '} << 16) | (uint64_t{' '} << 40) | (uint64_t{' '} << 48) |
                               (uint64_t{' '} << 56);
  for (int i = 0; i < kLineBytes; i += 2) {
    uint16_t first, second;
    std::memcpy(&first, hex_tables::kPairs[buffer[i]].data(), 2);
    std::memcpy(&second, hex_tables::kPairs[buffer[i + 1]].data(), 2);
    const uint64_t cells = kSpaces | first | (uint64_t{second} << 24);
    std::memcpy(hex + 3 * i, &cells, 8);
  }
}

// Writes the characters of a dump line; count is 1 to 16.
template <const DumpLayout& layout>
void WriteCells(const BYTE* buffer, int count, uint64_t offset, char* out) {
  std::memcpy(out, kBlank<layout>.data(), static_cast<size_t>(layout.lineCells));
  WriteAddressDigits<layout>(out, offset);
  char* hex = out + layout.hexStart;
  char* chars = out + layout.charStart;
  if (count == kLineBytes) {
    WriteHexOfFullLine(buffer, hex);
    WriteCharsOfFullLine(buffer, chars);
    return;
  }
  for (int i = 0; i < count; ++i) {
    WriteHexPair(hex + 3 * i, buffer[i]);
    chars[i] = kShown[buffer[i]];
  }
}

void WriteCells(const BYTE* buffer, int count, uint64_t offset, const DumpLayout& layout, char* out) {
  if (layout == kWideLayout) {
    WriteCells<kWideLayout>(buffer, count, offset, out);
  } else {
    WriteCells<kNarrowLayout>(buffer, count, offset, out);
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
  WriteCells<kNarrowLayout>(buffer, ClampCount(count), offset, out);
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
