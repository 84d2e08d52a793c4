/*
 * Supports modal windows in three ways: it disables other top-level windows for the lifetime of a
 * DisabledWindows object, works out where the modal window goes, and runs a nested message loop
 * until the caller's condition holds. The list in DisabledWindows records just the windows it
 * disabled itself, and its destructor works from that list.
 */
#include "platform/win/modal/modal_loop.h"

#include <algorithm>

#include "platform/win/controls/control_support.h"
#include "platform/win/window_tree.h"

namespace win {

using controls::AnchorBlock;

DisabledWindows::DisabledWindows(HWND hwndOwner, bool systemModal, HWND except) {
  // The owner chain: each owner's top-level window, then that window's owner.
  for (HWND owner = hwndOwner; owner != NULLHANDLE && owner != HWND_DESKTOP;) {
    const HWND top = TopLevelOf(owner);
    // Meeting a window already in the list means the owner chain has come back on itself.
    if (top == NULLHANDLE || std::find(disabled_.begin(), disabled_.end(), top) != disabled_.end()) break;
    Disable(top, except);
    owner = WinQueryWindow(top, QW_OWNER, FALSE);
  }
  if (!systemModal) return;
  for (HWND top = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE); top != NULLHANDLE;
       top = WinQueryWindow(top, QW_NEXT, FALSE)) {
    Disable(top, except);
  }
}

void DisabledWindows::Disable(HWND hwnd, HWND except) {
  // A window that was disabled beforehand is not recorded, so an inner modal window that ends does
  // not enable what an outer one still holds disabled.
  if (hwnd == except || !WinIsWindowEnabled(hwnd)) return;
  if (std::find(disabled_.begin(), disabled_.end(), hwnd) != disabled_.end()) return;
  WinEnableWindow(hwnd, FALSE);
  disabled_.push_back(hwnd);
}

DisabledWindows::~DisabledWindows() {
  for (auto it = disabled_.rbegin(); it != disabled_.rend(); ++it) {
    // Messages run while the object lives, so a recorded window may have been destroyed by now.
    if (WinIsWindow(AnchorBlock(), *it)) WinEnableWindow(*it, TRUE);
  }
}

POINTL KeepOnScreen(LONG x, LONG y, LONG cx, LONG cy) {
  RECTL screen{};
  WinQueryWindowRect(HWND_DESKTOP, &screen);
  // The order of the clamps decides which edge wins when the window is too big. On a screen from 0
  // to 1024, cx 1200 at x 50 gives -176, then 0, so the left edge stays on. For y the top limit is
  // applied last.
  x = std::max(std::min(x, screen.xRight - cx), screen.xLeft);
  y = std::min(std::max(y, screen.yBottom), screen.yTop - cy);
  return {x, y};
}

POINTL CentreOver(HWND owner, LONG cx, LONG cy) {
  RECTL area{};
  const HWND top = owner != NULLHANDLE && owner != HWND_DESKTOP ? TopLevelOf(owner) : NULLHANDLE;
  SWP swp{};
  if (top != NULLHANDLE && WinIsWindowVisible(top) && WinQueryWindowPos(top, &swp)) {
    area = {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  } else {
    WinQueryWindowRect(HWND_DESKTOP, &area);
  }
  // An owner from 100 to 500 and cx 200 give (600 - 200) / 2 = 200, which leaves 100 on either
  // side.
  return KeepOnScreen((area.xLeft + area.xRight - cx) / 2, (area.yBottom + area.yTop - cy) / 2, cx, cy);
}

ModalLoopResult RunModalLoop(HAB hab, const std::function<bool()>& done,
                             const std::function<bool(QMSG&)>& preview) {
  QMSG qmsg{};
  while (!done()) {
    if (!WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
      // FALSE without WM_QUIT means the queue is gone: end the loop all the same.
      // Posted to no window when the one it was for has gone, so it is not lost.
      if (qmsg.msg == WM_QUIT) {
        const HWND to = WinIsWindow(hab, qmsg.hwnd) ? qmsg.hwnd : NULLHANDLE;
        WinPostMsg(to, WM_QUIT, qmsg.mp1, qmsg.mp2);
      }
      return {true};
    }
    // A handled message skips the dispatch, but done() is still asked before the next wait.
    if (preview && preview(qmsg)) continue;
    WinDispatchMsg(hab, &qmsg);
  }
  return {false};
}

}  // namespace win
