#include "shell/frame_geometry.h"

#include <cstdlib>

#include "engine/dump_layout.h"
#include "engine/view_state.h"
#include "pm/win.h"
#include "shell/font_setup.h"
#include "support/shell_handles.h"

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

// The resolution the dump font is chosen at.
LONG FontDpi(HPS hps) {
  FONTMETRICS font{};
  return QueryDumpFont(hps, font) ? font.sYDeviceRes : 0;
}

// Moved and sized at once, about the same centre; the size the program's own.
void Resize(HWND frame, HPS hps, const SWP& now, SIZEL size) {
  const LONG x = now.x + (now.cx - size.cx) / 2;
  const LONG y = now.y + (now.cy - size.cy) / 2;
  WinSetWindowPos(frame, NULLHANDLE, static_cast<SHORT>(x), static_cast<SHORT>(y), static_cast<SHORT>(size.cx),
                  static_cast<SHORT>(size.cy), SWP_MOVE | SWP_SIZE);
  SWP given{};
  WinQueryWindowPos(frame, &given);
  shell.frameFitted = {given.cx, given.cy};
  shell.frameFittedDpi = FontDpi(hps);
}

// The frame has the size the program gave it, counted at the resolution
// now (the host keeps a window's size on the desktop as the resolution
// changes, to a pixel of the old resolution).
bool AtFittedSize(const SWP& now, LONG dpi) {
  const LONG was = shell.frameFittedDpi;
  if (was <= 0 || dpi <= 0) return false;
  const LONG slack = (dpi + was - 1) / was;
  auto near = [&](LONG size, LONG fitted) { return std::abs(size - fitted * dpi / was) <= slack; };
  return near(now.cx, shell.frameFitted.cx) && near(now.cy, shell.frameFitted.cy);
}

}  // namespace

LONG DumpLineWidth(HPS hps) {
  SIZEL cell{};
  return DumpCell(hps, cell) ? ShownLineCells() * cell.cx : 0;
}

SIZEL DumpClientSize(SIZEL cell, LONG cells) {
  // The column-number line, the dump lines and 2 pixels below them.
  return {cells * cell.cx, (kShownLines + 1) * cell.cy + 2};
}

void SizeFrameForDump(HWND frame, HPS hps) {
  SIZEL cell{};
  if (!DumpCell(hps, cell)) return;
  SWP now{};
  WinQueryWindowPos(frame, &now);
  Resize(frame, hps, now, FrameSizeFor(frame, DumpClientSize(cell, ShownLineCells())));
}

void WidenFrameForFile(HWND frame, HPS hps) {
  SIZEL cell{};
  SWP now{};
  WinQueryWindowPos(frame, &now);
  if ((now.fs & (SWP_MAXIMIZE | SWP_MINIMIZE)) != 0 || !DumpCell(hps, cell)) return;
  const SIZEL wanted = FrameSizeFor(frame, DumpClientSize(cell, ShownLineCells()));
  if (now.cx >= wanted.cx) return;
  Resize(frame, hps, now, {wanted.cx, now.cy});
}

void RefitFrameForResolution(HWND frame, HPS hps) {
  SWP now{};
  WinQueryWindowPos(frame, &now);
  if ((now.fs & (SWP_MAXIMIZE | SWP_MINIMIZE)) == 0 && AtFittedSize(now, FontDpi(hps))) {
    SizeFrameForDump(frame, hps);
    return;
  }
  WidenFrameForFile(frame, hps);
}
