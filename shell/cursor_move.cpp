/*
 * Turns keys and clicks into moves of the cursor and scrolls of the view. MoveForKey decides what
 * a key means; a cursor move then goes through MoveCursor and ScrollToCursor, while paging is sent
 * to the window as a scroll message. Scroll changes viewState first and then brings the window and
 * both scroll bars into line with it.
 */
#include "shell/cursor_move.h"

#include "engine/cursor_math.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "engine/viewport_math.h"
#include "pm/win.h"
#include "shell/viewport.h"
#include "support/shell_handles.h"

namespace {

void MoveCursor(const CursorPos& to) {
  // The first toggle must run while viewState still holds the old position and the second once it
  // holds the new one.
  ToggleCursor();
  viewState.cursorLine = to.line;
  viewState.cursorColumn = to.column;
  ToggleCursor();
}

void Page(HWND hwnd, USHORT command) {
  WinSendMsg(hwnd, WM_VSCROLL, nullptr, MPFROM2SHORT(static_cast<USHORT>(viewState.vertPos), command));
}

void Scroll(HWND hwnd, const ViewShift& s) {
  if (s.dx == 0 && s.dy == 0) return;
  ApplyViewShift(viewState, s);
  // With more input waiting, the area is only marked for repainting, so that a held key does not
  // pay for a shift and a paint at each step.
  const bool paintNow = !InputWaiting();
  if (paintNow) {
    ShiftClient(hwnd, s.dx);
    ShiftDumpArea(hwnd, s.dy);
  } else if (s.dx != 0) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
  } else {
    MarkDumpArea(hwnd);
  }
  WinSendMsg(shell.hwndVertScroll, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(viewState.vertPos)), nullptr);
  WinSendMsg(shell.hwndHorzScroll, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(viewState.horzPos)), nullptr);
  if (paintNow) WinUpdateWindow(hwnd);
}

}  // namespace

void ScrollToCursor(HWND hwnd) { Scroll(hwnd, ShiftToShowCursor(viewState)); }

// One scroll: the cursor's shift, then the lines' from where it leaves the
// view.
void ScrollToCursorAndLine(HWND hwnd, int64_t lastLine) {
  ViewShift s = ShiftToShowCursor(viewState);
  // The second shift is worked out on a copy, so that viewState is changed once, by Scroll, with
  // the sum of both.
  ViewState after = viewState;
  ApplyViewShift(after, s);
  s.dy += ShiftToShowLines(after, after.cursorLine, lastLine).dy;
  Scroll(hwnd, s);
}


BOOL HandleKey(HWND hwnd, USHORT flags, USHORT vk) {
  if (flags & KC_KEYUP) return FALSE;
  if (!(flags & KC_VIRTUALKEY)) return TRUE;
  const KeyMove move = MoveForKey(viewState, vk);
  switch (move.kind) {
    case KeyMove::Kind::kPageUp: Page(hwnd, SB_PAGEUP); break;
    case KeyMove::Kind::kPageDown: Page(hwnd, SB_PAGEDOWN); break;
    case KeyMove::Kind::kMoveCursor:
      MoveCursor(move.to);
      ScrollToCursor(hwnd);
      break;
    case KeyMove::Kind::kNothing: break;
  }
  return TRUE;
}

void HandleClick(HWND /*hwnd*/, SHORT x, SHORT y) {
  WinSetFocus(HWND_DESKTOP, shell.hwndClient);
  if (!IsFileOpen()) return;
  const CursorPos to = CursorForClick(viewState, x, y);
  // A click on the cursor's own cell needs no redrawing.
  if (to == CursorPos{viewState.cursorLine, viewState.cursorColumn}) return;
  MoveCursor(to);
}
