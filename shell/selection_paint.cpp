/*
 * Paints the selection's highlight and marks dump lines for repainting, working out the rectangles
 * from the current view state.
 */
#include "shell/selection_paint.h"

#include <algorithm>

#include "engine/dump_line.h"
#include "engine/paint_math.h"
#include "engine/view_state.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "prefs/color_prefs.h"
#include "shell/edit_state.h"

COLOR HighlightColor() { return BackgroundColor() == CLR_YELLOW ? CLR_CYAN : CLR_YELLOW; }

void PaintSelection(HPS hps, const RECTL& r) {
  if (!editState.selection.active) return;
  const ByteRange selected = SelectedBytes(editState.selection, CursorOffset(viewState));
  const LineSpan view = LinesInView(viewState);
  const int64_t first = std::max<int64_t>(view.first, static_cast<int64_t>(selected.first / kLineBytes));
  const int64_t last = std::min<int64_t>(view.last, static_cast<int64_t>(selected.last / kLineBytes));
  const RECTL area{0, 0, viewState.clientWidth, viewState.areaHeight};
  for (int64_t line = first; line <= last; ++line) {
    const LineHighlight h = HighlightOfLine(viewState, selected, line);
    for (const RECTL& box : {h.hex, h.chr}) {
      RECTL part{}, inArea{};
      // Each box is cut to the dump's area first, then to the part being repainted, and is skipped
      // when either leaves nothing.
      if (WinIntersectRect(NULLHANDLE, &inArea, &box, &area) && WinIntersectRect(NULLHANDLE, &part, &inArea, &r))
        WinFillRect(hps, &part, HighlightColor());
    }
  }
}

void InvalidateDumpLines(HWND hwnd, const LineSpan& lines) {
  RECTL r = RowsOfLines(viewState, lines);
  if (r.yTop > r.yBottom) WinInvalidateRect(hwnd, &r, FALSE);
}
