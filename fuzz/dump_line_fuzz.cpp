// The dump line on any bytes at any offset, in both layouts: the text line
// and the screen line agree cell for cell, every cell is what the layout
// puts there (address digits, hex pairs of the bytes, their characters,
// blanks), and the colour runs cover the stretch asked for exactly.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/cell_runs.h"
#include "engine/dump_line.h"
#include "fuzz/fuzz_target.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void CheckLayout(const BYTE* bytes, USHORT count, uint64_t offset, const DumpLayout& layout, int first, int span) {
  char text[kMaxLineCells];
  std::memset(text, '#', sizeof text);
  FormatDumpLine(bytes, count, text, offset, layout);
  ScreenLine screen;
  const bool built = BuildScreenLine(bytes, count, offset, layout, &screen);
  if (count == 0) {
    FUZZ_CHECK(!built);
    FUZZ_CHECK(std::all_of(text, text + kMaxLineCells, [](char c) { return c == '#'; }));
    return;
  }
  FUZZ_CHECK(built);
  FUZZ_CHECK(screen.cells == layout.lineCells);
  FUZZ_CHECK(std::memcmp(screen.chars, text, static_cast<size_t>(layout.lineCells)) == 0);
  if (layout.lineCells < kMaxLineCells) FUZZ_CHECK(text[layout.lineCells] == '#');  // nothing beyond

  for (int i = 0; i < kLineBytes; ++i) {
    const int hex = layout.HexCell(i), chr = layout.CharCell(i);
    if (i < count) {
      FUZZ_CHECK(text[hex] == kHex[bytes[i] >> 4] && text[hex + 1] == kHex[bytes[i] & 0xF]);
      FUZZ_CHECK(text[chr] == (IsPrintableByte(bytes[i]) ? static_cast<char>(bytes[i]) : '.'));
      const CellClass cls = IsPrintableByte(bytes[i]) ? CellClass::kPrintable : CellClass::kNonPrintable;
      FUZZ_CHECK(screen.classes[hex] == cls && screen.classes[hex + 1] == cls && screen.classes[chr] == cls);
    } else {
      FUZZ_CHECK(text[hex] == ' ' && text[hex + 1] == ' ' && text[chr] == ' ');
      FUZZ_CHECK(screen.classes[chr] == CellClass::kNone);
    }
    FUZZ_CHECK(text[hex + 2] == ' ');
  }
  FUZZ_CHECK(text[layout.addressCells - 1] == '-' && text[layout.addressCells - 5] == ':');
  FUZZ_CHECK(text[layout.lineCells - 1] == ' ');
  // The address digits: bits 4 and up of the offset, most significant first.
  uint64_t value = offset >> 4;
  for (int cell = layout.addressCells - 2; cell >= 0; --cell) {
    if (text[cell] == ':') continue;
    FUZZ_CHECK(text[cell] == kHex[value & 0xF]);
    value >>= 4;
  }

  // Colour runs over a stretch: contiguous, inside the line, covering it.
  std::array<COLOR, kMaxLineCells> colors{};
  ColorCells(screen, ClassColors{1, 2, 4}, colors.data());
  const ColorRuns runs = CutColorRuns(std::span<const COLOR>(colors.data(), static_cast<size_t>(screen.cells)),
                                      first, span);
  const int from = std::clamp(first, 0, screen.cells);
  const int to = std::clamp(first + span, from, screen.cells);
  int at = from;
  for (int r = 0; r < runs.count; ++r) {
    const ColorRun& run = runs.run[static_cast<size_t>(r)];
    FUZZ_CHECK(run.first == at && run.count > 0);
    for (int c = run.first; c < run.first + run.count; ++c) {
      FUZZ_CHECK(colors[static_cast<size_t>(c)] == run.color || colors[static_cast<size_t>(c)] == kNeutralCellColor);
    }
    at += run.count;
  }
  FUZZ_CHECK(at == to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 11) return 0;
  uint64_t offset = 0;
  std::memcpy(&offset, data, 8);
  offset &= ~uint64_t{15};  // lines start at multiples of 16
  const USHORT count = static_cast<USHORT>(data[8] % 17);
  const int first = static_cast<int8_t>(data[9]);
  const int span = data[10];
  BYTE bytes[kLineBytes] = {};
  std::memcpy(bytes, data + 11, std::min<size_t>(size - 11, kLineBytes));
  if ((offset >> 32) == 0) {
    CheckLayout(bytes, count, offset, kNarrowLayout, first, span);
    char narrow[kMaxLineCells];
    FormatDumpLine(bytes, count, narrow, static_cast<ULONG>(offset));  // the printer's form
  }
  CheckLayout(bytes, count, offset, kWideLayout, first, span);
  return 0;
}
