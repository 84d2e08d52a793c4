// Window device contexts (WinOpenWindowDC): one per window, alive as long
// as the window.
#pragma once

#include "pm/win.h"

namespace win {
// The window of a device context, or NULLHANDLE for a stale handle.
HWND WindowOfDc(HDC hdc);
// Forgets the device context of a window being destroyed.
void CloseWindowDc(HDC hdc);
}  // namespace win
