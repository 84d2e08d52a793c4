// The window of a message box: a dialog-bordered frame centred on the
// screen whose client (class kMessageBoxClientClass) shows the icon and the
// wrapped text above a centred row of push buttons.  WinMessageBox (in
// message_box.cpp) builds it, runs the modal loop and returns the answer.
#pragma once

#include "pm/win.h"

namespace controls {

inline constexpr const char* kMessageBoxClientClass = "PM_MessageBoxClient";

MRESULT MessageBoxClientWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
