#include "engine/cell_runs.h"

#include <algorithm>

COLOR ClassColor(CellClass cls, const ClassColors& colors) {
  switch (cls) {
    case CellClass::kAddress:
      return colors.address;
    case CellClass::kPrintable:
      return colors.printable;
    case CellClass::kNonPrintable:
      return colors.nonPrintable;
    case CellClass::kNone:
      break;
  }
  return kNeutralCellColor;
}

void ColorCells(const ScreenLine& line, const ClassColors& colors, COLOR* out) {
  for (int i = 0; i < line.cells; ++i) out[i] = ClassColor(line.classes[i], colors);
}

ColorRuns CutColorRuns(std::span<const COLOR> colors, int first, int count) {
  ColorRuns runs;
  const int size = static_cast<int>(std::min<size_t>(colors.size(), kMaxLineCells));
  int cell = std::max(first, 0);
  const int end = std::min(first + std::max(count, 0), size);
  while (cell < end) {
    ColorRun run{cell, 1, colors[cell]};
    for (++cell; cell < end && (colors[cell] == kNeutralCellColor || colors[cell] == run.color); ++cell) {
      ++run.count;
    }
    runs.run[runs.count++] = run;
  }
  return runs;
}
