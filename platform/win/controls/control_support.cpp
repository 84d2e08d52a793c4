#include "platform/win/controls/control_support.h"

namespace controls {

namespace {
// The system classes belong to the one anchor block of the process.
HAB registeredAnchor = NULLHANDLE;
}  // namespace

HAB AnchorBlock() { return registeredAnchor; }
void SetAnchorBlock(HAB hab) { registeredAnchor = hab; }

HWND TopLevelOf(HWND hwnd) {
  HWND current = hwnd;
  while (current != NULLHANDLE) {
    const HWND parent = WinQueryWindow(current, QW_PARENT, FALSE);
    if (parent == NULLHANDLE || parent == HWND_DESKTOP || parent == HWND_OBJECT) return current;
    current = parent;
  }
  return NULLHANDLE;
}

HWND OwnerOf(HWND hwnd) { return WinQueryWindow(hwnd, QW_OWNER, FALSE); }

}  // namespace controls
