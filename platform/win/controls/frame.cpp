#include "platform/win/controls/frame.h"

#include <algorithm>
#include <vector>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/region.h"

namespace controls {

namespace {

// The state record of a frame window.
struct FrameRecord {
  FrameState state;
  std::vector<USHORT> forwarding;  // messages being passed on to the client now
};

FrameRecord* RecordOf(HWND hwnd) { return StateOf<FrameRecord>(hwnd); }

// The frame controls a frame lays out itself, in the order it formats them.
constexpr USHORT kStandardControls[] = {FID_MENU, FID_VERTSCROLL, FID_HORZSCROLL, FID_CLIENT};

USHORT StandardControlCount(HWND frame) {
  USHORT count = 0;
  for (USHORT id : kStandardControls) count += WinWindowFromID(frame, id) != NULLHANDLE ? 1 : 0;
  return count;
}

SWP Placed(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy) {
  return SWP{SWP_MOVE | SWP_SIZE, static_cast<SHORT>(std::max<LONG>(cy, 0)), static_cast<SHORT>(std::max<LONG>(cx, 0)),
             static_cast<SHORT>(y), static_cast<SHORT>(x), NULLHANDLE, hwnd};
}

// WM_FORMATFRAME: the action bar along the top, the vertical bar at the
// right, the horizontal bar along the bottom and the client in the rest of
// `area`; the client's rectangle goes back in `area`.
USHORT FormatControls(HWND frame, SWP* swps, RECTL& area) {
  const HWND menu = WinWindowFromID(frame, FID_MENU);
  const HWND vert = WinWindowFromID(frame, FID_VERTSCROLL);
  const HWND horz = WinWindowFromID(frame, FID_HORZSCROLL);
  const HWND client = WinWindowFromID(frame, FID_CLIENT);
  const LONG menuHeight = menu != NULLHANDLE ? WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) : 0;
  const LONG vertWidth = vert != NULLHANDLE ? WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) : 0;
  const LONG horzHeight = horz != NULLHANDLE ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;
  const RECTL r = area;
  const LONG width = r.xRight - r.xLeft;
  const LONG top = r.yTop - menuHeight;
  const LONG bottom = r.yBottom + horzHeight;
  USHORT n = 0;
  if (menu != NULLHANDLE) swps[n++] = Placed(menu, r.xLeft, top, width, menuHeight);
  if (vert != NULLHANDLE) swps[n++] = Placed(vert, r.xRight - vertWidth, bottom, vertWidth, top - bottom);
  if (horz != NULLHANDLE) swps[n++] = Placed(horz, r.xLeft, r.yBottom, width - vertWidth, horzHeight);
  area = RECTL{r.xLeft, bottom, std::max(r.xLeft, r.xRight - vertWidth), std::max(bottom, top)};
  if (client != NULLHANDLE)
    swps[n++] = Placed(client, area.xLeft, area.yBottom, area.xRight - area.xLeft, area.yTop - area.yBottom);
  return n;
}

// The frame's controls as the frame (and whatever subclasses it) formats
// them in `area`; the client's rectangle goes back in `area`.
std::vector<SWP> FormatFrame(HWND frame, RECTL& area) {
  const USHORT count = SHORT1FROMMR(WinSendMsg(frame, WM_QUERYFRAMECTLCOUNT, nullptr, nullptr));
  std::vector<SWP> swps(count);
  if (count == 0) return swps;
  const USHORT filled = SHORT1FROMMR(WinSendMsg(frame, WM_FORMATFRAME, MPFROMP(swps.data()), MPFROMP(&area)));
  swps.resize(std::min(filled, count));
  return swps;
}

// WM_CALCFRAMERECT: the frame controls take the same room whatever the
// frame's size, so the difference between a large frame and the client
// it gets turns one rectangle into the other.
BOOL CalcFrameRect(HWND frame, RECTL* rect, bool fromFrame) {
  if (rect == nullptr) return FALSE;
  constexpr LONG kTrial = 0x4000;
  RECTL client{0, 0, kTrial, kTrial};
  FormatFrame(frame, client);
  const LONG left = client.xLeft, bottom = client.yBottom;
  const LONG right = kTrial - client.xRight, top = kTrial - client.yTop;
  const LONG sign = fromFrame ? 1 : -1;
  rect->xLeft += sign * left;
  rect->yBottom += sign * bottom;
  rect->xRight -= sign * right;
  rect->yTop -= sign * top;
  return TRUE;
}

// Only what no frame control covers (the corner between the two scroll
// bars, the client's place when there is no client).
void PaintFrame(HWND frame) {
  RECTL update{};
  const HPS hps = WinBeginPaint(frame, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  win::Region uncovered(update);
  for (HWND child = WinQueryWindow(frame, QW_TOP, FALSE); child != NULLHANDLE;
       child = WinQueryWindow(child, QW_NEXT, FALSE)) {
    if (!WinIsWindowVisible(child)) continue;
    SWP place{};
    WinQueryWindowPos(child, &place);
    uncovered.Subtract(RECTL{place.x, place.y, place.x + place.cx, place.y + place.cy});
  }
  for (const RECTL& part : uncovered.Rects()) FillBox(hps, part, kFaceColor);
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

namespace {

// The frame's controls and client choose their sizes and fonts again, then
// the frame lays them out.
void FollowSystemValues(HWND frame, MPARAM mp1, MPARAM mp2) {
  const win::Window* w = win::FindWindow(frame);
  if (w == nullptr) return;
  const std::vector<HWND> children = w->children;  // a child may change the list
  for (HWND child : children) WinSendMsg(child, WM_SYSVALUECHANGED, mp1, mp2);
  LayOutFrame(frame);
}

}  // namespace

void LayOutFrame(HWND frame) {
  RECTL area{};
  WinQueryWindowRect(frame, &area);
  std::vector<SWP> swps = FormatFrame(frame, area);
  WinSetMultWindowPos(AnchorBlock(), swps.data(), static_cast<USHORT>(swps.size()));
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
    case WM_SYSVALUECHANGED:
      FollowSystemValues(hwnd, mp1, mp2);
      return nullptr;
    case WM_QUERYFRAMECTLCOUNT:
      return MRFROMSHORT(StandardControlCount(hwnd));
    case WM_FORMATFRAME: {
      auto* area = static_cast<RECTL*>(PVOIDFROMMP(mp2));
      RECTL whole{};
      if (area == nullptr) WinQueryWindowRect(hwnd, &whole);
      return MRFROMSHORT(FormatControls(hwnd, static_cast<SWP*>(PVOIDFROMMP(mp1)), area != nullptr ? *area : whole));
    }
    case WM_CALCFRAMERECT:
      return MRFROMSHORT(CalcFrameRect(hwnd, static_cast<RECTL*>(PVOIDFROMMP(mp1)), SHORT1FROMMP(mp2) != FALSE));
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

BOOL WinCalcFrameRect(HWND hwndFrame, PRECTL prcl, BOOL fClient) {
  if (!controls::IsFrame(hwndFrame) || prcl == nullptr) return FALSE;
  return SHORT1FROMMR(WinSendMsg(hwndFrame, WM_CALCFRAMERECT, MPFROMP(prcl), MPFROMSHORT(fClient)));
}
