// The frame window (WC_FRAME): the top-level window that holds a client and
// the frame controls FID_MENU (action bar), FID_VERTSCROLL, FID_HORZSCROLL
// and FID_CLIENT.  The host decorates it (title, close, minimise, maximise,
// sizing border); the frame lays out its controls at every WM_SIZE: the
// action bar along the top, SV_CYMENU high, the vertical bar at the right,
// SV_CXVSCROLL wide, the horizontal bar along the bottom, SV_CYHSCROLL high,
// and the client in the rest.  It lays them out the published way
// (WM_QUERYFRAMECTLCOUNT, WM_FORMATFRAME, WinSetMultWindowPos), so a
// program that subclasses the frame lays out controls of its own among
// them; WM_UPDATEFRAME lays the controls out again after one is added, and
// WM_CALCFRAMERECT (WinCalcFrameRect) answers from the same formatting.
//
// Messages that controls send to their owner, the frame, go on to the client
// as in PM: WM_COMMAND, WM_HELP, WM_INITMENU, WM_MENUSELECT, WM_MENUEND,
// WM_CONTROL, WM_VSCROLL and WM_HSCROLL.  WM_CLOSE to the frame is sent to
// the client (whose default procedure posts WM_QUIT); a frame without a
// client passes it to the default procedure.
#pragma once

#include <vector>

#include "pm/templates.h"
#include "pm/win.h"

namespace controls {

struct FrameState {
  ULONG createFlags = 0;          // the FCF_ flags it was made with
  std::vector<ACCEL> accelerators;  // from RT_ACCELTABLE (FCF_ACCELTABLE, FS_ACCELTABLE)
  bool hasAccelerators = false;
};

MRESULT FrameWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The state of a WC_FRAME window, or null for any other window.
FrameState* FrameStateOf(HWND hwnd);

// Whether hwnd is a window of class WC_FRAME.
bool IsFrame(HWND hwnd);

// Lays out the frame controls in the frame's current rectangle.
void LayOutFrame(HWND frame);

}  // namespace controls
