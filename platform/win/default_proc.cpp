// The default window procedure.
#include "platform/win/window_system.h"

namespace {

// Passes a message up to the owner, which is where PM sends what a control
// leaves unhandled (help requests, keys).
MRESULT ToOwner(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w || !win::FindWindow(w->owner)) return nullptr;
  return WinSendMsg(w->owner, msg, mp1, mp2);
}

}  // namespace

MRESULT WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT: {
      // Validates what was to be painted, so WM_PAINT does not come again.
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
      WinEndPaint(hps);
      return nullptr;
    }
    case WM_CLOSE: WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr); return nullptr;
    case WM_SYSCOMMAND:
      if (SHORT1FROMMP(mp1) == SC_CLOSE) WinPostMsg(hwnd, WM_CLOSE, nullptr, nullptr);
      return nullptr;
    case WM_CHAR:
    case WM_HELP: return ToOwner(hwnd, msg, mp1, mp2);
    case WM_MOUSEMOVE:
      WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
      return MRFROMSHORT(TRUE);
    default: return nullptr;
  }
}
