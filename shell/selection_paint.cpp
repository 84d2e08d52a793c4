/*
 * Converts selected byte offsets into window rectangles, either to fill them with the highlight
 * colour or to mark them for repainting. Document y is 0 at the top of the first line and negative
 * below it, so subtracting viewRect.yBottom gives window y, counted up from the bottom. Painting
 * and invalidating both cut their lines to those in view first, so a huge selection costs no more
 * than a screenful.
 */
#include "shell/selection_paint.h"

#include <algorithm>

#include "engine/dump_line.h"
#include "engine/view_state.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "prefs/color_prefs.h"
#include "shell/edit_state.h"

namespace {

LONG WindowX(const ViewState& v, int64_t cell) { return static_cast<LONG>(cell * v.charWidth - v.viewRect.xLeft); }

// The lines in view: from the one at the view's top edge to the one at its
// bottom edge.
LineSpan LinesInView(const ViewState& v) {
  const int64_t lh = v.lineHeight;
  return {-v.viewRect.yTop / lh, (-v.viewRect.yBottom) / lh};
}

}  // namespace

COLOR HighlightColor() { return BackgroundColor() == CLR_YELLOW ? CLR_CYAN : CLR_YELLOW; }

LineHighlight HighlightOfLine(const ViewState& v, const ByteRange& selected, int64_t line) {
  LineHighlight out;
  const uint64_t lineStart = static_cast<uint64_t>(line) * kLineBytes;
  // Past this test the selection meets the line, so the unsigned subtractions below cannot wrap.
  if (selected.last < lineStart || selected.first >= lineStart + kLineBytes) return out;
  const int b0 = selected.first > lineStart ? static_cast<int>(selected.first - lineStart) : 0;
  const int b1 = static_cast<int>(std::min<uint64_t>(selected.last - lineStart, kLineBytes - 1));
  const LONG top = static_cast<LONG>(-line * v.lineHeight - v.viewRect.yBottom);
  const LONG bottom = top - v.lineHeight;
  // A hex pair is two cells wide, a character one; a single box from first to last byte also
  // colours whatever lies between the pairs.
  out.hex = {WindowX(v, v.layout.HexCell(b0)), bottom, WindowX(v, v.layout.HexCell(b1) + 2), top};
  out.chr = {WindowX(v, v.layout.CharCell(b0)), bottom, WindowX(v, v.layout.CharCell(b1) + 1), top};
  out.any = true;
  return out;
}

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
      if (WinIntersectRect(NULLHANDLE, &inArea, &box, &area) && WinIntersectRect(NULLHANDLE, &part, &inArea, &r))
        WinFillRect(hps, &part, HighlightColor());
    }
  }
}

void InvalidateDumpLines(HWND hwnd, const LineSpan& lines) {
  const LineSpan view = LinesInView(viewState);
  const int64_t first = std::max(lines.first, view.first);
  const int64_t last = std::min(lines.last, view.last);
  if (first > last) return;
  const int64_t lh = viewState.lineHeight;
  RECTL r{0, static_cast<LONG>(-(last + 1) * lh - viewState.viewRect.yBottom), viewState.clientWidth,
          static_cast<LONG>(-first * lh - viewState.viewRect.yBottom)};
  r.yTop = std::min<LONG>(r.yTop, viewState.areaHeight);
  r.yBottom = std::max<LONG>(r.yBottom, 0);
  if (r.yTop > r.yBottom) WinInvalidateRect(hwnd, &r, FALSE);
}
