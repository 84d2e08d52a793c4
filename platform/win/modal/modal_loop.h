// The modal loop: the nested message loop of modal windows (message boxes
// and dialogs): it runs on the caller's queue with WinGetMsg and WinDispatchMsg
// while the owner chain's top-level windows are disabled for input (all
// other top-level windows too when system modal), and enables them again
// when it ends.  A WM_QUIT taken inside the loop ends it and is posted
// again, so that the outer loop ends as well.
#pragma once

#include <functional>
#include <vector>

#include "pm/win.h"

namespace win {

// Disables a set of top-level windows for as long as it lives.
class DisabledWindows {
 public:
  // The top-level windows of hwndOwner's owner chain, or every top-level
  // window when systemModal; `except` (the modal window) stays enabled.
  DisabledWindows(HWND hwndOwner, bool systemModal, HWND except);
  ~DisabledWindows();
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  void Disable(HWND hwnd, HWND except);
  std::vector<HWND> disabled_;
};

struct ModalLoopResult {
  bool quit = false;  // WM_QUIT ended the loop (and was posted again)
};

// Where a modal window of size cx x cy wanted at (x, y) (desktop
// coordinates) lies on the screen: moved in so that it is whole on the
// screen, and when it is larger, with its top-left corner on it.
POINTL KeepOnScreen(LONG x, LONG y, LONG cx, LONG cy);

// The desktop position that centres a window of size cx x cy over the
// top-level window of `owner` (over the screen without one), kept on the
// screen.
POINTL CentreOver(HWND owner, LONG cx, LONG cy);

// Runs until `done` returns true.  `preview` sees each message before it
// is dispatched and returns true when it has handled it.
ModalLoopResult RunModalLoop(HAB hab, const std::function<bool()>& done,
                             const std::function<bool(QMSG&)>& preview);

}  // namespace win
