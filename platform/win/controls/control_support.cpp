/*
 * Gives the controls their owner notification, group search and text reading, all through window
 * handles and with no state kept here.
 */
#include "platform/win/controls/control_support.h"

#include <algorithm>

#include "platform/win/accessible_windows.h"
namespace controls {

bool NotifyOwner(HWND control, USHORT code) {
  // Comes before the send, because the owner's handler may destroy the control.
  win::AccessibleChanged(control);
  const HWND owner = OwnerOf(control);
  if (owner != NULLHANDLE)
    WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(WindowId(control), code), MPFROMHWND(control));
  return WinIsWindow(AnchorBlock(), control) != FALSE;
}

std::vector<HWND> ControlGroup(HWND control) {
  HWND first = control;
  while ((WindowStyle(first) & WS_GROUP) == 0) {
    const HWND prev = WinQueryWindow(first, QW_PREV, FALSE);
    if (prev == NULLHANDLE) break;
    first = prev;
  }
  std::vector<HWND> group{first};
  for (HWND next = WinQueryWindow(first, QW_NEXT, FALSE); next != NULLHANDLE && (WindowStyle(next) & WS_GROUP) == 0;
       next = WinQueryWindow(next, QW_NEXT, FALSE))
    group.push_back(next);
  return group;
}

std::string WindowTextOf(HWND hwnd) {
  const SHORT length = WinQueryWindowTextLength(hwnd);
  if (length <= 0) return {};
  // One byte more than the length, for the terminating null; the resize below drops it and
  // whatever the call did not fill.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const SHORT got = WinQueryWindowText(hwnd, static_cast<SHORT>(std::min<size_t>(text.size(), 0x7FFF)), text.data());
  text.resize(static_cast<size_t>(std::max<SHORT>(got, 0)));
  return text;
}

}  // namespace controls
