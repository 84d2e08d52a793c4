#include "shell/compare_pane.h"

#include <algorithm>

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/line_run.h"
#include "engine/viewport_math.h"
#include "engine/view_state.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "pm/win.h"
#include "prefs/color_prefs.h"
#include "resources/compare_ids.h"
#include "shell/charset_paint.h"
#include "shell/compare_state.h"
#include "shell/comparison.h"
#include "shell/file_shown.h"
#include "shell/font_setup.h"
#include "shell/frame_geometry.h"
#include "shell/frame_panes.h"
#include "shell/painting.h"
#include "support/shell_handles.h"

namespace {

constexpr char kPaneClass[] = "VexlorComparePane";
constexpr LONG kDumpFontId = 201;
// Posted to itself after a change of its size: the client is repainted.
constexpr USHORT kRepaintClient = WM_USER + 1;

// What the pane shows of the view, to repaint only when it moved.
struct PaneFacts {
  int64_t topLine = -1;
  int64_t xLeft = 0;
  int64_t cursorLine = 0;
  int32_t cursorColumn = 0;
  uint64_t fileSize = 0;
  bool operator==(const PaneFacts&) const = default;
};

struct PaneRecord {
  HPS hps = NULLHANDLE;
  bool shown = false;
  PaneFacts facts;
  // The frame's size when the pane widened it, and its width before.
  SIZEL widened{0, 0};
  LONG widthBefore = 0;
};

PaneRecord& Pane() {
  static PaneRecord pane;
  return pane;
}

LONG DumpLineWidth() { return viewState.layout.lineCells * std::max<LONG>(viewState.charWidth, 1); }
// Beside the dump: the whole dump line and a cell's gap.
LONG PaneWidth() { return DumpLineWidth() + std::max<LONG>(viewState.charWidth, 1); }

// The pane as the frame laid it out last: below the dump (its top at or
// under the client's bottom edge), else beside it.
bool LiesBelow() {
  SWP pane{};
  SWP client{};
  WinQueryWindowPos(compareState.pane, &pane);
  WinQueryWindowPos(shell.hwndClient, &client);
  return pane.cy > 0 && pane.y + pane.cy <= client.y;
}

// Below the dump: half of the height the client and the pane share, so
// that the pane shows the lines the client shows, the cursor's among them.
LONG HeightBelow(HWND, LONG) {
  RECTL client{};
  WinQueryWindowRect(shell.hwndClient, &client);
  RECTL pane{};
  WinQueryWindowRect(compareState.pane, &pane);
  const bool below = Pane().shown && LiesBelow();
  return (client.yTop - client.yBottom + (below ? pane.yTop - pane.yBottom : 0)) / 2;
}

FramePane Record();

// Below the dump, the pane's height was worked out from the sizes before
// the frame's last change of size: laid out once more, the two halves
// match the frame as it is.
void EvenOutBelow() {
  if (!Pane().shown) return;
  RECTL client{};
  WinQueryWindowRect(shell.hwndClient, &client);
  RECTL pane{};
  WinQueryWindowRect(compareState.pane, &pane);
  if (!LiesBelow()) return;
  const LONG difference = (pane.yTop - pane.yBottom) - (client.yTop - client.yBottom);
  if (difference > -2 * viewState.lineHeight && difference < 2 * viewState.lineHeight) return;
  ChangeFramePane(WinQueryWindow(compareState.pane, QW_PARENT, FALSE), Record());
  PostCurrentSize(shell.hwndClient);
}

FramePane Record() { return FramePane{compareState.pane, PaneSide::Right, Pane().shown ? PaneWidth() : 0, DumpLineWidth, HeightBelow}; }

// The strip at the top, as high as the client's column-number line.
LONG HeaderHeight() {
  RECTL client{};
  WinQueryWindowRect(shell.hwndClient, &client);
  return std::max<LONG>(client.yTop - client.yBottom - viewState.areaHeight, 0);
}

// The shift from the client's window y to the pane's.
LONG ShiftFromClient(const RECTL& box) {
  const LONG area = box.yTop - box.yBottom - HeaderHeight();
  return area - static_cast<LONG>(viewState.viewRect.yTop - viewState.viewRect.yBottom);
}

// The window y of a line's baseline in the client's terms.
int64_t LineY(int64_t line) { return -(line + 1) * viewState.lineHeight + viewState.descender; }

void PaintLines(HPS hps, const RECTL& box) {
  const LONG shift = ShiftFromClient(box);
  size_t lines = 0;
  for (int64_t line = viewState.topLine;; ++line, ++lines) {
    if (LineY(line) - viewState.viewRect.yBottom + shift + viewState.lineHeight < 0) break;
    if (static_cast<uint64_t>(line) * kLineBytes >= compareState.size) break;
  }
  // The lines in view, with the second file's own bytes around them for
  // the set, in one read; the run ends where the file ends as it is now.
  LineRun run;
  run.Read(comparedBytes, static_cast<uint64_t>(viewState.topLine), lines, LinesNeedContext());
  for (size_t i = 0; i < run.Lines(); ++i) {
    DrawDumpLine(hps, run.Line(i), viewState.viewRect.xLeft, LineY(viewState.topLine + static_cast<int64_t>(i)) + shift,
                 LineInk::kWithBackground, DumpSide::kCompared);
  }
}

void PaintCursor(HPS hps, const RECTL& box) {
  const LONG shift = ShiftFromClient(box);
  CursorInversion inv = CursorInversionRects(viewState);
  for (RECTL* r : {&inv.hex, &inv.chr}) {
    r->yBottom += shift;
    r->yTop += shift;
  }
  if (inv.hexVisible) WinInvertRect(hps, &inv.hex);
  if (inv.chrVisible) WinInvertRect(hps, &inv.chr);
}

void PaintHeader(HPS hps, const RECTL& box) {
  RECTL strip{box.xLeft, box.yTop - HeaderHeight(), box.xRight, box.yTop};
  WinFillRect(hps, &strip, BackgroundColor());
  strip.xLeft += viewState.charWidth / 2;
  WinDrawText(hps, -1, compareState.name.c_str(), &strip, AddressColor(), BackgroundColor(), DT_LEFT | DT_VCENTER);
  RECTL edge{box.xLeft, box.yBottom, box.xLeft + 1, box.yTop};
  if (LiesBelow()) edge = RECTL{box.xLeft, box.yTop - 1, box.xRight, box.yTop};
  WinFillRect(hps, &edge, CLR_DARKGRAY);
}

void Paint(HWND hwnd) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, Pane().hps, &update);
  RECTL box{};
  WinQueryWindowRect(hwnd, &box);
  WinFillRect(hps, &box, BackgroundColor());
  GpiSetBackColor(hps, BackgroundColor());
  if (Comparing()) {
    PaintLines(hps, box);
    PaintCursor(hps, box);
    PaintHeader(hps, box);
  }
  WinEndPaint(hps);
}

// The pane's own presentation space with the dump's font.
void CreatePaneSpace(HWND hwnd) {
  const HDC hdc = WinOpenWindowDC(hwnd);
  SIZEL page{0, 0};
  Pane().hps = GpiCreatePS(shell.hab, hdc, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  FONTMETRICS font{};
  SelectDumpFont(Pane().hps, kDumpFontId, font);
}

// The dump's font at the new resolution, the pane as wide as its line.
void FollowResolution() {
  FONTMETRICS font{};
  SelectDumpFont(Pane().hps, kDumpFontId, font);
  ChangeFramePane(WinQueryWindow(compareState.pane, QW_PARENT, FALSE), Record());
  WinInvalidateRect(compareState.pane, nullptr, FALSE);
  PostCurrentSize(shell.hwndClient);
}

MRESULT PANE_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return nullptr;
    case WM_SIZE:
      // The pane came, went or moved: the client beside it was moved too,
      // and its picture with it, once the frame's layout is done.
      WinInvalidateRect(hwnd, nullptr, FALSE);
      if (Pane().shown) WinPostMsg(hwnd, kRepaintClient, nullptr, nullptr);
      return nullptr;
    case WM_FILECHANGED:
      FollowComparedFiles(true);
      return nullptr;
    case kRepaintClient:
      WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
      EvenOutBelow();
      return nullptr;
    case WM_SYSVALUECHANGED:
      FollowResolution();
      return nullptr;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      WinSetFocus(HWND_DESKTOP, shell.hwndClient);
      return MRFROMSHORT(TRUE);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

HWND CreateComparePane(HWND frame) {
  Pane() = PaneRecord{};
  compareState.pane = CreatePaneWindow(frame, kPaneClass, PANE_WND_PROC, 0, ID_COMPARE_PANE);
  CreatePaneSpace(compareState.pane);
  AddFramePane(frame, Record());
  return compareState.pane;
}

void ShowComparePane(bool shown) {
  if (compareState.pane == NULLHANDLE || Pane().shown == shown) return;
  const HWND frame = WinQueryWindow(compareState.pane, QW_PARENT, FALSE);
  // Both dumps side by side where the desktop is wide enough; the frame
  // gets its width back at the end unless it was sized meanwhile.
  if (shown) {
    SWP before{};
    WinQueryWindowPos(frame, &before);
    Pane().widthBefore = before.cx;
    Pane().widened = WidenFrameForPane(frame, DumpLineWidth(), PaneWidth());
  } else if (Pane().widened.cx > 0) {
    NarrowFrameAfterPane(frame, Pane().widened, Pane().widthBefore);
    Pane().widened = SIZEL{0, 0};
  }
  Pane().shown = shown;
  Pane().facts = PaneFacts{};
  WinShowWindow(compareState.pane, shown);
  ChangeFramePane(frame, Record());
  WinInvalidateRect(compareState.pane, nullptr, FALSE);
  // The client fits its view to the size the layout gave it once the queue
  // runs (the comparison may start before the frame first shows).
  PostCurrentSize(shell.hwndClient);
  WinPostMsg(compareState.pane, kRepaintClient, nullptr, nullptr);
}

void ComparePaneFollowsView(bool fileChanged) {
  if (compareState.pane == NULLHANDLE || !Pane().shown) return;
  const PaneFacts now{viewState.topLine, viewState.viewRect.xLeft, viewState.cursorLine, viewState.cursorColumn,
                      viewState.fileSize};
  if (now == Pane().facts && !fileChanged) return;
  Pane().facts = now;
  WinInvalidateRect(compareState.pane, nullptr, FALSE);
}
