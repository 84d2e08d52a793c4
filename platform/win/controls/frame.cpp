#include "platform/win/controls/frame.h"

#include <algorithm>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"

namespace controls {

namespace {

// The state record of a frame window.
struct FrameRecord {
  FrameState state;
  std::vector<USHORT> forwarding;  // messages being passed on to the client now
};

FrameRecord* RecordOf(HWND hwnd) { return StateOf<FrameRecord>(hwnd); }

void Place(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy) {
  if (hwnd == NULLHANDLE) return;
  WinSetWindowPos(hwnd, NULLHANDLE, static_cast<SHORT>(x), static_cast<SHORT>(y),
                  static_cast<SHORT>(std::max<LONG>(cx, 0)), static_cast<SHORT>(std::max<LONG>(cy, 0)),
                  SWP_MOVE | SWP_SIZE);
}

// The height of the status line (FID_STATUSLINE), which keeps the height
// it was given; 0 without one.
LONG StatusLineHeight(HWND frame) {
  const HWND status = WinWindowFromID(frame, FID_STATUSLINE);
  if (status == NULLHANDLE) return 0;
  RECTL r{};
  WinQueryWindowRect(status, &r);
  return r.yTop - r.yBottom;
}

// Only what no frame control covers: the corner between the two scroll
// bars, and the client's place when there is no client.
void PaintFrame(HWND frame) {
  RECTL update{};
  const HPS hps = WinBeginPaint(frame, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL r{};
  WinQueryWindowRect(frame, &r);
  const bool menu = WinWindowFromID(frame, FID_MENU) != NULLHANDLE;
  const bool vert = WinWindowFromID(frame, FID_VERTSCROLL) != NULLHANDLE;
  const bool horz = WinWindowFromID(frame, FID_HORZSCROLL) != NULLHANDLE;
  const LONG top = r.yTop - (menu ? WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) : 0);
  const LONG right = r.xRight - (vert ? WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) : 0);
  const LONG base = r.yBottom + StatusLineHeight(frame);
  const LONG bottom = base + (horz ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0);
  RECTL uncovered[2] = {{right, base, r.xRight, bottom}, {r.xLeft, bottom, right, top}};
  const int count = WinWindowFromID(frame, FID_CLIENT) != NULLHANDLE ? 1 : 2;
  for (int i = 0; i < count; ++i) {
    RECTL part{};
    if (WinIntersectRect(NULLHANDLE, &part, &uncovered[i], &update)) FillBox(hps, part, kFaceColor);
  }
  WinEndPaint(hps);
}

// A client that passes a forwarded message to its default procedure sends
// it up to its parent, this frame, again; the second arrival stops here.
MRESULT ForwardToClient(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const HWND client = WinWindowFromID(frame, FID_CLIENT);
  FrameRecord* record = RecordOf(frame);
  if (client == NULLHANDLE || record == nullptr) return WinDefWindowProc(frame, msg, mp1, mp2);
  auto& forwarding = record->forwarding;
  if (std::find(forwarding.begin(), forwarding.end(), msg) != forwarding.end()) return nullptr;
  forwarding.push_back(msg);
  const MRESULT result = WinSendMsg(client, msg, mp1, mp2);
  // The frame may have been destroyed by the client's handling.
  if (RecordOf(frame) == record) record->forwarding.pop_back();
  return result;
}

}  // namespace

FrameState* FrameStateOf(HWND hwnd) {
  FrameRecord* record = RecordOf(hwnd);
  return record != nullptr ? &record->state : nullptr;
}

bool IsFrame(HWND hwnd) { return RecordOf(hwnd) != nullptr; }

void LayOutFrame(HWND frame) {
  RECTL r{};
  WinQueryWindowRect(frame, &r);
  const HWND menu = WinWindowFromID(frame, FID_MENU);
  const HWND vert = WinWindowFromID(frame, FID_VERTSCROLL);
  const HWND horz = WinWindowFromID(frame, FID_HORZSCROLL);
  const LONG menuHeight = menu != NULLHANDLE ? WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) : 0;
  const LONG vertWidth = vert != NULLHANDLE ? WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) : 0;
  const LONG horzHeight = horz != NULLHANDLE ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;

  const LONG width = r.xRight - r.xLeft;
  const LONG top = r.yTop - menuHeight;
  const LONG statusHeight = StatusLineHeight(frame);
  Place(WinWindowFromID(frame, FID_STATUSLINE), r.xLeft, r.yBottom, width, statusHeight);
  r.yBottom += statusHeight;
  Place(menu, r.xLeft, top, width, menuHeight);
  Place(vert, r.xRight - vertWidth, r.yBottom + horzHeight, vertWidth, top - r.yBottom - horzHeight);
  Place(horz, r.xLeft, r.yBottom, width - vertWidth, horzHeight);
  Place(WinWindowFromID(frame, FID_CLIENT), r.xLeft, r.yBottom + horzHeight, width - vertWidth,
        top - r.yBottom - horzHeight);
}

MRESULT FrameWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      AttachState<FrameRecord>(hwnd);
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<FrameRecord>(hwnd);
      return nullptr;
    case WM_SIZE:
    case WM_UPDATEFRAME:
      LayOutFrame(hwnd);
      return nullptr;
    case WM_PAINT:
      PaintFrame(hwnd);
      return nullptr;
    case WM_SETFOCUS:
      // A frame given the focus hands it on to its client.
      if (SHORT1FROMMP(mp2) != FALSE) {
        const HWND client = WinWindowFromID(hwnd, FID_CLIENT);
        if (client != NULLHANDLE) WinSetFocus(HWND_DESKTOP, client);
      }
      return nullptr;
    case WM_CLOSE:
    case WM_COMMAND:
    case WM_HELP:
    case WM_INITMENU:
    case WM_MENUSELECT:
    case WM_MENUEND:
    case WM_CONTROL:
    case WM_VSCROLL:
    case WM_HSCROLL:
      return ForwardToClient(hwnd, msg, mp1, mp2);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
