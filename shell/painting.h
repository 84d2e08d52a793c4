// Painting the client window: the background, the column-number line, the
// dump lines that meet the region to repaint in their colour runs, and the
// cursor.  Every paint redraws its region from the file as it is now.
#pragma once

#include <cstdint>

#include "engine/view_state.h"
#include "engine/line_run.h"
#include "shell/comparison.h"
#include "pm/types.h"

// WM_PAINT.
void PaintClient(HWND hwnd);

// How dump lines are drawn: each cell whole with the background (and the
// background filled beside them), or only their text over a background
// already painted (the selection's highlight).
enum class LineInk { kWithBackground, kOverBackground };

// The dump lines and the column-number line inside window rectangle r, with
// the background unless it is already painted.
void PaintDump(HPS hps, const RECTL& r, LineInk ink);

// The window x range of the cells a dump line drew (empty when none).
struct LineCells {
  LONG xLeft = 0;
  LONG xRight = 0;
};

// One dump line (its bytes, with their context in the file when the
// character set needs it), from the first cell that doc
// point p.x touches to the right edge of the view, on the baseline p.y
// (document coordinates); with the background, each cell is drawn whole
// over the line's height.  `side` names the file the bytes are of: while
// two files are compared, the bytes that differ from the other file's are
// drawn in the comparison's colour.
LineCells DrawDumpLine(HPS hps, const LineBytes& bytes, int64_t px, int64_t py, LineInk ink,
                       DumpSide side = DumpSide::kShown);

// The column-number line, half a cell to the right of the dump's cells.
void DrawColumnHeader(HPS hps, const RECTL& r);
