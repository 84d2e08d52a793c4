// Queries of the window tree by handle, for the window procedures of the
// system classes.
#pragma once

#include "pm/win.h"

namespace win {

// The top-level window (child of the desktop, or an object window) that
// holds hwnd; NULLHANDLE for no window.
HWND TopLevelOf(HWND hwnd);

// The window's owner, which hears its scroll, command and help
// notifications.
HWND OwnerOf(HWND hwnd);

}  // namespace win
