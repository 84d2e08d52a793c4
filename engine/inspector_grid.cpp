/*
 * Splits rows into columns by width; CellOfRow relies on GridFor never giving zero rowsPerColumn,
 * by which it divides.
 */
#include "engine/inspector_grid.h"

InspectorGrid GridFor(long width, long columnWidth, size_t rows) {
  InspectorGrid grid;
  if (columnWidth > 0 && width > columnWidth) grid.columns = width / columnWidth;
  const long count = static_cast<long>(rows);
  if (grid.columns > count) grid.columns = count > 0 ? count : 1;
  grid.rowsPerColumn = count > 0 ? (count + grid.columns - 1) / grid.columns : 1;
  return grid;
}

GridCell CellOfRow(const InspectorGrid& grid, size_t row) {
  const long r = static_cast<long>(row);
  return {r / grid.rowsPerColumn, r % grid.rowsPerColumn};
}
