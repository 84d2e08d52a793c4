/*
 * Works out sizes for the main frame from the dump font's cell and the open file's line length,
 * and applies them. A wanted client size is turned into a frame size by WinCalcFrameRect, then set
 * about the frame's present centre. The two pane functions work as a pair: the size the first
 * returns is what the second compares to decide whether it may undo the widening.
 */
#include "shell/frame_geometry.h"

#include "engine/dump_layout.h"
#include "engine/view_state.h"
#include "pm/win.h"
#include "shell/font_setup.h"

namespace {

// The dump's cell: the set-up font's, or before the set-up the one it
// will choose; nothing when no font fits.
bool DumpCell(HPS hps, SIZEL& cell) {
  if (viewState.charWidth > 1 && viewState.lineHeight > 1) {
    cell = {viewState.charWidth, viewState.lineHeight};
    return true;
  }
  FONTMETRICS font{};
  if (!QueryDumpFont(hps, font)) return false;
  cell = {font.lMaxCharInc, font.lMaxBaselineExt};
  return true;
}

LONG ShownLineCells() { return LayoutForFileSize(viewState.fileSize).lineCells; }

// The frame size that gives the client `client`.
SIZEL FrameSizeFor(HWND frame, SIZEL client) {
  RECTL r{0, 0, client.cx, client.cy};
  WinCalcFrameRect(frame, &r, FALSE);
  return {r.xRight - r.xLeft, r.yTop - r.yBottom};
}

// Moved and sized at once, about the same centre.
void Resize(HWND frame, const SWP& now, SIZEL size) {
  // Half the change goes to each side: a frame at x 100 growing from 600 to 700 wide moves to x
  // 50.
  const LONG x = now.x + (now.cx - size.cx) / 2;
  const LONG y = now.y + (now.cy - size.cy) / 2;
  WinSetWindowPos(frame, NULLHANDLE, static_cast<SHORT>(x), static_cast<SHORT>(y), static_cast<SHORT>(size.cx),
                  static_cast<SHORT>(size.cy), SWP_MOVE | SWP_SIZE);
}

}  // namespace

LONG DumpLineWidth(HPS hps) {
  SIZEL cell{};
  return DumpCell(hps, cell) ? ShownLineCells() * cell.cx : 0;
}

// With a cell of 8 by 10 and 76 cells this gives 608 by 412: 41 lines of 10, plus 2.
SIZEL DumpClientSize(SIZEL cell, LONG cells) {
  // The column-number line, the dump lines and 2 pixels below them.
  return {cells * cell.cx, (kShownLines + 1) * cell.cy + 2};
}

void SizeFrameForDump(HWND frame, HPS hps) {
  SIZEL cell{};
  if (!DumpCell(hps, cell)) return;
  SWP now{};
  WinQueryWindowPos(frame, &now);
  Resize(frame, now, FrameSizeFor(frame, DumpClientSize(cell, ShownLineCells())));
}

SIZEL WidenFrameForPane(HWND frame, LONG clientWidth, LONG paneWidth) {
  SWP now{};
  WinQueryWindowPos(frame, &now);
  RECTL client{};
  WinQueryWindowRect(WinWindowFromID(frame, FID_CLIENT), &client);
  RECTL desktop{};
  WinQueryWindowRect(HWND_DESKTOP, &desktop);
  // A client 700 wide that must keep 608 beside a pane of 200 lacks 108.
  const LONG lacking = clientWidth + paneWidth - (client.xRight - client.xLeft);
  const LONG wanted = now.cx + lacking;
  if ((now.fs & (SWP_MAXIMIZE | SWP_MINIMIZE)) != 0 || lacking <= 0 || wanted > desktop.xRight - desktop.xLeft)
    return {0, 0};
  Resize(frame, now, {wanted, now.cy});
  return {wanted, now.cy};
}

void NarrowFrameAfterPane(HWND frame, SIZEL widened, LONG cx) {
  SWP now{};
  WinQueryWindowPos(frame, &now);
  // A `widened` of {0, 0} equals no frame that has a size, so nothing is narrowed then. Position
  // is not compared: a frame merely moved still narrows, about its new centre.
  if ((now.fs & (SWP_MAXIMIZE | SWP_MINIMIZE)) != 0 || now.cx != widened.cx || now.cy != widened.cy) return;
  Resize(frame, now, {cx, now.cy});
}

void WidenFrameForFile(HWND frame, HPS hps) {
  SIZEL cell{};
  SWP now{};
  WinQueryWindowPos(frame, &now);
  if ((now.fs & (SWP_MAXIMIZE | SWP_MINIMIZE)) != 0 || !DumpCell(hps, cell)) return;
  const SIZEL wanted = FrameSizeFor(frame, DumpClientSize(cell, ShownLineCells()));
  if (now.cx >= wanted.cx) return;
  Resize(frame, now, {wanted.cx, now.cy});
}
