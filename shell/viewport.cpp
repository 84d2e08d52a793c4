#include "shell/viewport.h"

#include <algorithm>

#include "engine/file_window.h"
#include "engine/view_state.h"
#include "engine/viewport_math.h"
#include "pm/host.h"
#include "pm/win.h"
#include "support/shell_handles.h"

namespace {

void SetScrollBar(HWND bar, SHORT pos, SHORT max, bool enable) {
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<USHORT>(pos)), MPFROM2SHORT(0, static_cast<USHORT>(max)));
  WinEnableWindow(bar, enable ? TRUE : FALSE);
}

void SetScrollPos(HWND bar, SHORT pos) { WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(pos)), nullptr); }

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

// The part of the dump area the lines are drawn on, from the window's left
// edge to a cell past their last cell.  Beside it a wide window shows the
// background alone, which a vertical scroll leaves as it is: neither moved
// nor repainted, nor shown on the host again (at 3840 pixels across, six
// sevenths of the window).
RECTL LinesBand() {
  const int64_t right = int64_t{viewState.layout.lineCells + 1} * viewState.charWidth - viewState.viewRect.xLeft;
  RECTL band;
  WinSetRect(shell.hab, &band, 0, 0, static_cast<LONG>(std::clamp<int64_t>(right, 0, viewState.clientWidth)),
             viewState.areaHeight);
  return band;
}

}  // namespace

bool InputWaiting() {
  const USHORT waiting = LOUSHORT(WinQueryQueueStatus(HWND_DESKTOP));
  return (waiting & (QS_KEY | QS_MOUSEBUTTON | QS_POSTMSG)) != 0;
}

bool PaintWaits() { return InputWaiting() || WinPaintsHeld(shell.hab) != FALSE; }

void MarkDumpArea(HWND hwnd) {
  RECTL area = LinesBand();
  WinInvalidateRect(hwnd, &area, FALSE);
}

void ShiftDumpArea(HWND hwnd, int64_t dy) {
  if (dy == 0 || viewState.areaHeight <= 0 || viewState.clientWidth <= 0) return;
  RECTL area = LinesBand();
  if (area.xRight <= 0) return;
  if (Magnitude(dy) >= viewState.areaHeight) {
    WinInvalidateRect(hwnd, &area, FALSE);
    return;
  }
  WinScrollWindow(hwnd, 0, static_cast<SHORT>(dy), &area, &area, NULLHANDLE, nullptr, SW_INVALIDATERGN);
}

void ShiftClient(HWND hwnd, int64_t dx) {
  if (dx == 0 || viewState.clientWidth <= 0) return;
  if (Magnitude(dx) >= viewState.clientWidth) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  WinScrollWindow(hwnd, static_cast<SHORT>(dx), 0, nullptr, nullptr, NULLHANDLE, nullptr, SW_INVALIDATERGN);
}

void ResizeView(HWND /*hwnd*/, SHORT cx, SHORT cy) {
  FitViewToClient(viewState, cx, cy);
  UpdateScrollBars();
}

void UpdateScrollBars() {
  // A view that had to follow a clamped position shows other lines now.
  if (ComputeScrollRanges(viewState) && IsFileOpen()) WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  const bool open = IsFileOpen() != FALSE;
  SetScrollBar(shell.hwndHorzScroll, viewState.horzPos, viewState.horzMax, open && viewState.horzMax != 0);
  SetScrollBar(shell.hwndVertScroll, viewState.vertPos, viewState.vertMax, open && viewState.vertMax != 0);
}

void ScrollVert(HWND hwnd, USHORT command, SHORT sliderPos) {
  const int64_t d = VertShift(viewState, command, sliderPos);
  if (d == 0) return;
  MoveViewLines(viewState, d);
  // With more input waiting, the view moves and the paint waits until the
  // input has been taken: one paint for a burst of keys.
  const bool paintNow = !PaintWaits();
  if (paintNow) {
    ShiftDumpArea(hwnd, d * viewState.lineHeight);
  } else {
    MarkDumpArea(hwnd);
  }
  SetScrollPos(shell.hwndVertScroll, viewState.vertPos);
  if (paintNow) WinUpdateWindow(hwnd);
  if (CursorOutsideHeight(viewState)) {
    ToggleCursor();
    viewState.cursorLine = CursorLineAfterVertScroll(viewState, d);
    ToggleCursor();
  }
}

void ScrollHorz(HWND hwnd, USHORT command, SHORT sliderPos) {
  const int64_t d = HorzShift(viewState, command, sliderPos);
  if (d == 0) return;
  MoveViewColumns(viewState, d);
  const bool paintNow = !PaintWaits();
  if (paintNow) {
    ShiftClient(hwnd, -d * viewState.charWidth);
  } else {
    WinInvalidateRect(hwnd, nullptr, FALSE);
  }
  SetScrollPos(shell.hwndHorzScroll, viewState.horzPos);
  if (paintNow) WinUpdateWindow(hwnd);
  if (CursorOutsideWidth(viewState)) {
    ToggleCursor();
    viewState.cursorColumn = CursorColumnAfterHorzScroll(viewState);
    ToggleCursor();
  }
}

void ToggleCursor() {
  viewState.cursorRect = CursorHexRect(viewState);
  CursorInversion inv = CursorInversionRects(viewState);
  if (inv.hexVisible) WinInvertRect(shell.hpsClient, &inv.hex);
  if (inv.chrVisible) WinInvertRect(shell.hpsClient, &inv.chr);
}
