// Where the value inspector's rows go in a pane of a given width: in as
// many columns as fit side by side (one beside the dump, several below
// it), filled top to bottom, each a label column of fixed width and a
// value column that never moves.
#pragma once

#include <cstddef>

struct InspectorGrid {
  long columns = 1;
  long rowsPerColumn = 1;
};

// `width` of the pane, `columnWidth` of one label and value column with
// its gap; at least one column.
InspectorGrid GridFor(long width, long columnWidth, size_t rows);

struct GridCell {
  long column = 0;
  long line = 0;  // from the top
};
GridCell CellOfRow(const InspectorGrid& grid, size_t row);
