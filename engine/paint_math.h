// The arithmetic of painting the dump: which part of a region to repaint
// shows dump lines, the first line to read, the cells a line and the
// column-number line draw, the lines in view and the window rectangles of
// the selection's highlight.  No window is asked anything: the view's
// record is all it reads.
#pragma once

#include <cstdint>

#include "engine/selection.h"
#include "engine/view_state.h"
#include "pm/types.h"

// The part of window rectangle r that shows dump lines, in document
// coordinates: cut to the view and to the end of the dump.
DocRect DumpPartToPaint(const ViewState& v, const RECTL& r);

// The first dump line that doc rectangle d meets (d.yTop <= 0).
int64_t FirstLineToPaint(const ViewState& v, const DocRect& d);

// The cells a line draws: from the cell at doc x to the view's right edge.
struct CellSpan {
  int64_t first = 0;
  int64_t count = 0;
};
CellSpan DumpCellsToDraw(const ViewState& v, int64_t docX);
CellSpan HeaderCellsToDraw(const ViewState& v, LONG windowLeft);

// The lines in view: from the one at the view's top edge to the one at its
// bottom edge.
LineSpan LinesInView(const ViewState& v);

// The window rows of those of `lines` that are in view, cut to the dump
// area: empty (yTop <= yBottom) when none of them is.
RECTL RowsOfLines(const ViewState& v, const LineSpan& lines);

// The window rectangles of the highlight of line `line`: the hex cells and
// the character cells of its selected bytes (nothing when `line` has none).
struct LineHighlight {
  RECTL hex{};
  RECTL chr{};
  bool any = false;
};
LineHighlight HighlightOfLine(const ViewState& v, const ByteRange& selected, int64_t line);
// The window rectangle of line `line`'s address (its "-" left out).
RECTL AddressOfLine(const ViewState& v, int64_t line);
