// The client procedure of the tests' owner windows: it paints its update
// region white and leaves every other message to WinDefWindowProc.
#pragma once

#include "pm/gpi.h"
#include "pm/win.h"

namespace wintest {

inline MRESULT PlainClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    RECTL r;
    const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
    WinFillRect(hps, &r, CLR_WHITE);
    WinEndPaint(hps);
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace wintest
