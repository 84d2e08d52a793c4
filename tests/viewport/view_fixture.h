// A ViewState as the client window would have it: a file of lineCount lines
// open, a cell of cw x lh pixels and a client of cx x cy pixels, with the
// view at the top-left and the scroll ranges computed.
#pragma once

#include <cstdint>

#include "engine/view_state.h"
#include "engine/viewport_math.h"

inline ViewState OpenView(uint64_t lineCount, SHORT cw, SHORT lh, SHORT cx, SHORT cy) {
  ViewState v;
  v.fileHandle = 5;
  v.lineCount = lineCount;
  v.fileSize = lineCount * 16;
  v.layout = LayoutForFileSize(v.fileSize);
  v.charWidth = cw;
  v.lineHeight = lh;
  v.descender = 2;
  FitViewToClient(v, cx, cy);
  ComputeScrollRanges(v);
  v.cursorRect = CursorHexRect(v);
  return v;
}

// Puts the cursor somewhere and records its rectangle as drawn.
inline void PlaceCursor(ViewState& v, int64_t line, int32_t column) {
  v.cursorLine = line;
  v.cursorColumn = column;
  v.cursorRect = CursorHexRect(v);
}
