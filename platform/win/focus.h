// Keyboard focus, activation of top-level frame windows, and capture.
//
// WinSetFocus sends WM_SETFOCUS (FALSE) to the window losing the focus,
// WM_ACTIVATE to the frames whose activation changes, then WM_SETFOCUS
// (TRUE) to the new focus window.  Only frame windows (WC_FRAME) become
// active; focus in a popup (an open pull-down) leaves the active frame as
// it is.
#pragma once

#include "platform/win/window.h"

namespace win {
bool SetFocusWindow(HWND hwnd);
// Called when a window is hidden or destroyed: moves the focus, the
// activation and the capture out of its subtree.
void FocusLeaving(Window& w);
bool IsFrame(const Window& w);
}  // namespace win
