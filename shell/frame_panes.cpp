#include "shell/frame_panes.h"

#include <algorithm>

#include "support/shell_handles.h"

FramePanes framePanes;

namespace {

SHORT Short(LONG value) { return static_cast<SHORT>(value); }

// Everything left of `right` at or below the client's bottom edge moves up
// by the pane's height; what reaches above that edge keeps its top (the
// client, the vertical bar, a right pane) and gives up the height.
void MakeRoomBelow(SWP* swps, USHORT count, LONG clientBottom, LONG height, LONG right) {
  for (USHORT i = 0; i < count; ++i) {
    SWP& s = swps[i];
    if (s.y > clientBottom || s.x >= right) continue;
    const LONG top = s.y + s.cy;
    if (top > clientBottom) {
      s.y = Short(std::min<LONG>(s.y + height, top));
      s.cy = Short(top - s.y);
    } else {
      s.y = Short(s.y + height);
    }
  }
}

// Everything below the client's top edge (the action bar lies above it)
// moves its edges at or right of the client's right edge left by the
// pane's width.
void MakeRoomRight(SWP* swps, USHORT count, LONG clientRight, LONG clientTop, LONG width) {
  for (USHORT i = 0; i < count; ++i) {
    SWP& s = swps[i];
    if (s.y >= clientTop) continue;
    LONG left = s.x, right = s.x + s.cx;
    if (left >= clientRight) left -= width;
    if (right >= clientRight) right -= width;
    s.x = Short(left);
    s.cx = Short(std::max<LONG>(right - left, 0));
  }
}

RECTL RectOf(const SWP& s) { return {s.x, s.y, s.x + s.cx, s.y + s.cy}; }

// A bottom pane, or a right one that would leave too narrow a client.
bool LiesBelow(const FramePane& pane, const RECTL& client) {
  if (pane.side == PaneSide::Bottom) return true;
  if (pane.clientWidthNeeded == nullptr || pane.heightBelow == nullptr || pane.extent == 0) return false;
  return client.xRight - client.xLeft - pane.extent < pane.clientWidthNeeded();
}

MRESULT FRAME_PANES_PROC(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const PFNWP frameProc = framePanes.frameProc;
  switch (msg) {
    case WM_QUERYFRAMECTLCOUNT: {
      const USHORT own = SHORT1FROMMR(frameProc(frame, msg, mp1, mp2));
      return MRFROMSHORT(static_cast<USHORT>(own + framePanes.panes.size()));
    }
    case WM_FORMATFRAME: {
      auto* area = static_cast<RECTL*>(PVOIDFROMMP(mp2));
      RECTL whole{};
      if (area == nullptr) WinQueryWindowRect(frame, &whole);
      const RECTL given = area != nullptr ? *area : whole;
      const USHORT count = SHORT1FROMMR(frameProc(frame, msg, mp1, mp2));
      RECTL client{};
      const USHORT all = FitPanes(framePanes.panes, given, WinWindowFromID(frame, FID_CLIENT),
                                  static_cast<SWP*>(PVOIDFROMMP(mp1)), count, client);
      if (area != nullptr) *area = client;
      return MRFROMSHORT(all);
    }
    default:
      return frameProc(frame, msg, mp1, mp2);
  }
}

}  // namespace

USHORT FitPanes(const std::vector<FramePane>& panes, const RECTL& area, HWND client, SWP* swps, USHORT count,
                RECTL& clientRect) {
  const SWP* own = std::find_if(swps, swps + count, [&](const SWP& s) { return s.hwnd == client; });
  // Without a client the panes lie along the frame's own edges.
  RECTL c = own != swps + count ? RectOf(*own) : area;
  // The left edge of the right panes laid beside so far: a right pane laid
  // below lies under the client and its bars alone, and leaves those
  // beside them their whole height.
  LONG besideLeft = area.xRight;
  for (const FramePane& pane : panes) {
    SWP placed{SWP_MOVE | SWP_SIZE, 0, 0, 0, 0, NULLHANDLE, pane.hwnd};
    if (LiesBelow(pane, c)) {
      const bool bottom = pane.side == PaneSide::Bottom;
      const LONG right = bottom ? area.xRight : besideLeft;
      // A right pane laid below leaves the client a third of its height.
      const LONG extent = bottom ? pane.extent
                                 : std::min(pane.heightBelow(pane.hwnd, right - area.xLeft), 2 * (c.yTop - c.yBottom) / 3);
      const LONG height = std::min(extent, c.yTop - area.yBottom);
      MakeRoomBelow(swps, count, c.yBottom, height, right);
      c.yBottom = std::min(c.yBottom + height, c.yTop);
      placed.x = Short(area.xLeft);
      placed.y = Short(area.yBottom);
      placed.cx = Short(right - area.xLeft);
      placed.cy = Short(height);
    } else {
      const LONG width = std::min(pane.extent, c.xRight - area.xLeft);
      MakeRoomRight(swps, count, c.xRight, c.yTop, width);
      c.xRight = std::max(c.xRight - width, c.xLeft);
      besideLeft -= width;
      placed.x = Short(area.xRight - width);
      placed.y = Short(area.yBottom);
      placed.cx = Short(width);
      placed.cy = Short(c.yTop - area.yBottom);
    }
    swps[count++] = placed;
  }
  clientRect = c;
  return count;
}

HWND CreatePaneWindow(HWND frame, PCSZ className, PFNWP proc, ULONG style, USHORT id) {
  WinRegisterClass(shell.hab, className, proc, 0, 0);
  return WinCreateWindow(frame, className, "", style, 0, 0, 0, 0, frame, HWND_TOP, id, nullptr, nullptr);
}

void AddFramePane(HWND frame, const FramePane& pane) {
  if (framePanes.frameProc == nullptr) framePanes.frameProc = WinSubclassWindow(frame, FRAME_PANES_PROC);
  if (framePanes.frameProc == nullptr) return;
  framePanes.panes.push_back(pane);
  WinSendMsg(frame, WM_UPDATEFRAME, nullptr, nullptr);
}

void ChangeFramePane(HWND frame, const FramePane& pane) {
  for (FramePane& known : framePanes.panes) {
    if (known.hwnd == pane.hwnd) known = pane;
  }
  WinSendMsg(frame, WM_UPDATEFRAME, nullptr, nullptr);
}
