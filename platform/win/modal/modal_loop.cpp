#include "platform/win/modal/modal_loop.h"

#include <algorithm>

#include "platform/win/controls/control_support.h"

namespace win {

using controls::AnchorBlock;
using controls::TopLevelOf;

DisabledWindows::DisabledWindows(HWND hwndOwner, bool systemModal, HWND except) {
  // The owner chain: each owner's top-level window, then that window's owner.
  for (HWND owner = hwndOwner; owner != NULLHANDLE && owner != HWND_DESKTOP;) {
    const HWND top = TopLevelOf(owner);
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
  if (hwnd == except || !WinIsWindowEnabled(hwnd)) return;
  if (std::find(disabled_.begin(), disabled_.end(), hwnd) != disabled_.end()) return;
  WinEnableWindow(hwnd, FALSE);
  disabled_.push_back(hwnd);
}

DisabledWindows::~DisabledWindows() {
  for (auto it = disabled_.rbegin(); it != disabled_.rend(); ++it) {
    if (WinIsWindow(AnchorBlock(), *it)) WinEnableWindow(*it, TRUE);
  }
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
    if (preview && preview(qmsg)) continue;
    WinDispatchMsg(hab, &qmsg);
  }
  return {false};
}

}  // namespace win
