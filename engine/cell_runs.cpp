/*
 * Looks up each cell's colour by its class in a four-entry palette, then merges neighbouring cells
 * into runs for drawing.
 */
#include "engine/cell_runs.h"

#include <algorithm>

namespace {

// The colour of each class, indexed by the class's value.
std::array<COLOR, 4> Palette(const ClassColors& colors) {
  std::array<COLOR, 4> palette{};
  palette[static_cast<int>(CellClass::kNone)] = kNeutralCellColor;
  palette[static_cast<int>(CellClass::kAddress)] = colors.address;
  palette[static_cast<int>(CellClass::kPrintable)] = colors.printable;
  palette[static_cast<int>(CellClass::kNonPrintable)] = colors.nonPrintable;
  return palette;
}

}  // namespace

COLOR ClassColor(CellClass cls, const ClassColors& colors) {
  const auto index = static_cast<size_t>(cls);
  return index < 4 ? Palette(colors)[index] : kNeutralCellColor;
}

void ColorCells(const ScreenLine& line, const ClassColors& colors, COLOR* out) {
  const std::array<COLOR, 4> palette = Palette(colors);
  // The mask keeps the index inside the palette whatever value the class byte holds.
  for (int i = 0; i < line.cells; ++i) out[i] = palette[static_cast<uint8_t>(line.classes[i]) & 3];
}

ColorRuns CutColorRuns(std::span<const COLOR> colors, int first, int count) {
  ColorRuns runs;
  // The cap also bounds the number of runs, since each takes at least one cell, so the fixed array
  // cannot overflow.
  const int size = static_cast<int>(std::min<size_t>(colors.size(), kMaxLineCells));
  int cell = std::max(first, 0);
  const int end = std::min(first + std::max(count, 0), size);
  while (cell < end) {
    ColorRun run{cell, 1, colors[cell]};
    // Colours 7 7 4 7 4 2 give runs of 2, 3 and 1 cells: a neutral run ends at the first real
    // colour, while a coloured run absorbs neutral cells.
    for (++cell; cell < end && (colors[cell] == kNeutralCellColor || colors[cell] == run.color); ++cell) {
      ++run.count;
    }
    runs.run[runs.count++] = run;
  }
  return runs;
}
