// Cutting a stretch of a screen line into runs of one colour, so that each
// run is drawn with one colour setting and one text call.  Colours are PM
// colour values; the neutral colour (CLR_NEUTRAL, 7) marks a cell without a
// colour of its own and joins whatever run it falls into.
#pragma once

#include <array>
#include <span>

#include "engine/dump_line.h"
#include "pm/types.h"

// CLR_NEUTRAL's value; the colour of a cell of class none.
inline constexpr COLOR kNeutralCellColor = 7;

// The colours that the three coloured classes take.
struct ClassColors {
  COLOR address;
  COLOR printable;
  COLOR nonPrintable;
};

struct ColorRun {
  int first;  // first cell of the run
  int count;  // cells in the run
  COLOR color;
};

struct ColorRuns {
  int count = 0;
  std::array<ColorRun, kMaxLineCells> run;
};

COLOR ClassColor(CellClass cls, const ClassColors& colors);

// The colour of each cell of line into out (line.cells entries).
void ColorCells(const ScreenLine& line, const ClassColors& colors, COLOR* out);

// Runs over cells first to first + count - 1 of colors, left to right.  A
// run takes the colour of its first cell and extends over every following
// cell of the neutral colour or of its own colour.  The stretch is clipped to
// the cells that exist.
ColorRuns CutColorRuns(std::span<const COLOR> colors, int first, int count);
