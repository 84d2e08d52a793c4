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
// The host gave a top-level window's host window the keyboard focus (the
// user activated it through the window manager): a shown, enabled frame
// becomes the active frame and the focus goes to the window it last had
// focused, as WinSetActiveWindow does; the host window is not raised again.
// A popup or a frame disabled under a modal dialog changes nothing.
void HostActivated(Window& top);
// Called when a window is hidden or destroyed: moves the focus, the
// activation and the capture out of its subtree.
void FocusLeaving(Window& w);
bool IsFrame(const Window& w);
}  // namespace win
